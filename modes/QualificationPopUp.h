#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/transitions/UISidePopUpTransition.h"
#include "ui/views/UIView.h"

namespace engine::ui {
class RectTransform;
class TextLabel;
}  // namespace engine::ui

// The qualified counter of the race screens: the racers counted at the finish against the round's
// target. With the hide switch of the UI record it slides in at each count and out a moment after
// the last one; without it the screens keep it in while they show.
class QualificationPopUp : public Trevant::UISystem::UIView {
public:
    engine::Ref<engine::ui::RectTransform> inPosition;
    engine::Ref<engine::ui::RectTransform> outPosition;
    engine::Ref<engine::ui::TextLabel> qualifiedText;
    engine::Ref<engine::ui::TextLabel> qualifiedCountText;
    engine::Ref<engine::ui::TextLabel> totalPlayersCountText;
    std::shared_ptr<const Trevant::UISystem::Transitions::UISidePopUpTransitionParams> uISidePopUpTransitionParams;
    bool isShowing = false;
    bool isInitialized = false;

    // Once per object: the transition and the two listeners (kept for the object's lifetime).
    void Init();
    // Only in the normal level mode.
    void Show();
    void Hide();
    void ResetView();
    void UpdateView(int value);

    // The counter's title: "QUALIFIED", or in the cup's last round "WINNER" (a target of 1) or
    // "WINNERS", translated, the built-in text when the translation is blank.
    static std::string Title(int target);

protected:
    void Start() override;

private:
    void SetParams();
    void RestartHideSequence();

    engine::PerInstance<engine::Subscription> _qualifiedUpdate, _mainMenu;
    engine::PerInstance<engine::tween::Sequence> hideSequence;
};
