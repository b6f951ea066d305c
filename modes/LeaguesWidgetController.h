#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WorldLocal.h"

namespace engine::ui {
class TextLabel;
class Image;
}  // namespace engine::ui

namespace Trevant::Features::Leagues {

// The XP widget: league icon, bar towards the next league, XP count and, on a button widget, the
// dot of a pending reward.
class LeaguesWidgetView : public engine::Component {
public:
    bool _isButtonWidget = false;
    engine::Ref<engine::ui::Image> _leagueIcon;
    engine::Ref<engine::ui::TextLabel> _playerXp;
    engine::Ref<engine::GameObject> _notification;

    void Initialize() { UpdateProgress(); }
    void UpdateProgress();
    // A button widget opens the leagues screen.
    void Callback_OnWidgetButtonClicked();

    int ShownXp() const { return _currentXp; }
    float ShownProgress() const { return _currentProgress; }
    const std::string& ShownRankId() const { return _currentRankId; }

private:
    int _currentXp = 0;
    float _currentProgress = 0.0f;
    std::string _currentRankId;
};

// Keeps the XP widgets current with the ladder.
class LeaguesWidgetController : public SingletonMB<LeaguesWidgetController> {
public:
    // The currency bar's fly-to target of earned XP.
    static inline engine::WorldLocal<engine::Ref<engine::Transform>> staticXpIconTransform;

    engine::Ref<LeaguesWidgetView> _view;

    void Initialize();
    void OnStateUpdated(bool onXpBalanceChanged);
    // The main menu's widget, when the menu has one.
    static LeaguesWidgetView* MainMenuWidget();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    engine::Subscription _stateUpdated;
    bool _subscribed = false;
};

}  // namespace Trevant::Features::Leagues
