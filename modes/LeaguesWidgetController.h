#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WorldLocal.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class TextLabel;
class Image;
}  // namespace engine::ui

namespace Trevant::Features::Leagues {

// The XP widget: league icon, bar towards the next league, XP count and, on a button widget, the
// dot of a pending reward.
class LeaguesWidgetView : public engine::Component {
public:
    static constexpr float CountSeconds = 1.0f;

    bool _isButtonWidget = false;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _leagueIcon;
    // Filled from 0 to 1 towards the next league.
    engine::Ref<engine::ui::Image> _currentLeagueProgress;
    engine::Ref<engine::ui::TextLabel> _playerXp;
    engine::Ref<engine::Transform> _xpIconTransform;
    engine::Ref<engine::GameObject> _notification;

    void Initialize() { UpdateProgress(); }
    void UpdateProgress();
    // From what the widget shows to the ladder's state: the bar fills (to the end and again from
    // empty when a league was passed), the icon pops to a new league and the XP counts up.
    void UpdateProgressAnimated();
    engine::Routine IncreaseXpSequence(int targetXp, float delay);
    engine::Transform* XPIconTransform() const { return _xpIconTransform.get(); }
    // A button widget opens the leagues screen.
    void Callback_OnWidgetButtonClicked();

    int ShownXp() const { return _currentXp; }
    float ShownProgress() const { return _currentProgress; }
    const std::string& ShownRankId() const { return _currentRankId; }

protected:
    void Start() override;

private:
    void ShowRank(const LeaguesRankData* rank);
    void ShowProgress(float progress);
    void ShowXp(int xp);
    void ShowNotification();

    int _currentXp = 0;
    float _currentProgress = 0.0f;
    std::string _currentRankId;
    StepPtr _currentStep;
    engine::RoutineHandle _xpCount;
};

// Keeps the XP widgets current with the ladder.
class LeaguesWidgetController : public SingletonMB<LeaguesWidgetController> {
public:
    // The currency bar's fly-to target of earned XP.
    static inline engine::WorldLocal<engine::Ref<engine::Transform>> staticXpIconTransform;

    engine::Ref<LeaguesWidgetView> _view;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    // The off-screen point the floating widget slides from and back to.
    engine::Ref<engine::Transform> _anchor;

    void Initialize();
    void OnStateUpdated(bool onXpBalanceChanged);
    // The main menu's widget, when the menu has one.
    static LeaguesWidgetView* MainMenuWidget();
    bool IsSliding() const { return _slide.IsRunning(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    engine::Routine Slide();
    engine::Routine Move(engine::Vector3 to, float seconds, bool easeOut);
    engine::Vector3 _initialPosition{0.0f};
    engine::RoutineHandle _slide;
    engine::Subscription _stateUpdated;
    bool _subscribed = false;
};

}  // namespace Trevant::Features::Leagues
