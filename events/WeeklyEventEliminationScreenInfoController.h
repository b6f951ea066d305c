#pragma once

#include <memory>

#include "events/FlyingCollectiblesAnimator.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class TextLabel;
}  // namespace ui
}  // namespace engine

class WeeklyEventRaceScoreWidget;

// The weekend event's panel on the round's screen: the points of the finish place, flown as stars
// into the race's score widget.
class WeeklyEventEliminationScreenInfoController : public engine::Component {
public:
    // The round's screen: the flight this long after the panel shows, the panel gone after this.
    static constexpr float RaceAnimationDelay = 0.4f;
    static constexpr float HideDelay = 2.5f;
    static constexpr const char* StarTemplateName = "WeeklyEventStar";

    engine::Ref<engine::ui::TextLabel> bonusStarsText;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> vfxContainer;

    void Show();
    void Hide();
    void ShowRaceAnimation(WeeklyEventRaceScoreWidget* raceScoreWidget, const engine::Vector3& destinationPosition);

    int PointsForPosition() const { return _pointsForPosition; }
    int PositionInRace() const { return _positionInRace; }
    const FlyingCollectiblesAnimator& Animator() const { return *_flyingStarsAnimator; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPointsEarned(int position, int points);

    std::unique_ptr<FlyingCollectiblesAnimator> _flyingStarsAnimator;
    engine::Template _starTemplate;
    int _pointsForPosition = 0;
    int _positionInRace = 0;
    engine::Ref<WeeklyEventRaceScoreWidget> _raceScoreWidget;
    bool _listening = false;
};
