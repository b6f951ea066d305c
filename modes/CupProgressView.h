#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
}  // namespace engine

// The row of race dots of one cup. A dot is an object with four children, one per look (inactive,
// active, completed, failed); it shows a look by activating that child alone.
class CupProgressView : public engine::Component {
public:
    enum class DotState { Inactive = 0, Active = 1, Completed = 2, Failed = 3 };

    // One dot with its four look children.
    engine::Template _dotTemplate;
    std::vector<engine::Ref<engine::GameObject>> _dots;

    // The look of the dot of race `raceIndex` (0-based) for a cup at `progress`: the races before
    // the current one completed, the current one active while the cup is unlocked, the rest
    // inactive. A locked cup is all inactive, a completed one (progress levels + 1) all completed.
    static DotState DotStateFor(int raceIndex, bool isUnlocked, int progress);

    // Remakes the row: `total` dots by the rule above, without animation.
    void Initialize(bool isUnlocked, int total, int progress);
    // Applies the rule to the dots made (the first min(total, made)); makes none.
    void UpdateProgress(bool isUnlocked, int total, int progress);
    // An index outside the row is ignored. With the tween the dot pops in for one real second.
    void SetCompletedDot(int raceIndex, bool tweenAnimation) { SetDot(raceIndex, DotState::Completed, tweenAnimation); }
    void SetFailedDot(int raceIndex, bool tweenAnimation) { SetDot(raceIndex, DotState::Failed, tweenAnimation); }
    // World position of the last dot; the view's own position without dots.
    engine::Vector3 GetLastDotPosition() const;
    // The look a dot shows (the first active child), for the views' own checks.
    static DotState ShownState(const engine::GameObject& dot);
    // After `frames` frames (the row's layout settles first) moves `target` to the last dot's world
    // position + `offset`; hosted on the UI manager, so it runs while the view is still hidden.
    void PlaceAfterLastDot(engine::Transform& target, int frames, const engine::Vector3& offset);

private:
    void SetDot(int raceIndex, DotState state, bool tweenAnimation);
    static void Show(engine::GameObject& dot, DotState state);
};
