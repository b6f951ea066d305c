#pragma once

#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine {
class Transform;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

class WeeklyEventEliminationScreenInfoController;
class WeeklyEventRaceScoreWidget;

namespace Trevant::Features::EliminationRace {

// The screen that closes every round: after its opening wait the round's finish scenery runs, then
// the race's coins are totalled and the way on is offered: the next round, the cup's card pack or
// the return to the main menu. Each way on pays the coins first. The banners, rank, count-up,
// double reward, cup HUD, league experience, interstitials, chest room and leaderboard steps come
// with the screen's own work.
class EliminationRaceScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<EliminationRaceScreen>(); }

    engine::Ref<engine::ui::Button> NextRaceButton;
    engine::Ref<engine::ui::Button> RestartButton;
    engine::Ref<engine::ui::Button> ClaimCardPackButton;
    // The weekend event's panel and the race's star count, and where the panel's stars land.
    engine::Ref<WeeklyEventEliminationScreenInfoController> weeklyEventInfo;
    engine::Ref<WeeklyEventRaceScoreWidget> weeklyEventScoreWidget;
    engine::Ref<engine::Transform> weeklyEventStarDestination;
    // Seconds (real time) the race stays in view before the sequence.
    float waitBeforeFS = 2.0f;
    // Seconds (real time) between the payment and leaving the screen.
    float durationBeforeLeavingScreen = 1.5f;
    // Seconds before the way-on buttons show.
    float totalRewardAnimationDuration = 0.25f;
    // The coins earned in the race, set when the score shows.
    int totalRaceCoinAmount = 0;

    int PlayerPosition() const { return _playerPosition; }
    bool IsQualified() const { return _isQualified; }

    // Starts the round's sequence; with `forceShow` without the opening wait.
    void Show(bool isQualified, int playerEndPosition, bool forceShow);
    // The finish scenery's sequence ended: the coins and the way on.
    void ShowScoreAndButtons(bool state);

    void Callback_OnNextButtonClicked();
    void Callback_OnRestartButtonClicked();
    void Callback_OnClaimCardPackButtonClicked(bool addCoins = true);

    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

protected:
    void Start() override;

private:
    void OnClaimCardPackButton() { Callback_OnClaimCardPackButtonClicked(true); }
    void ShowSequence();
    // League experience of a podium place (0-based position 0 to 2) and of a won cup.
    void GiveXPforRank();
    void GiveXPforCupComplete();
    void ShowEliminationEnvironment();
    void PayCoins();
    void ResetState();

    bool isButtonClicked = false;
    int _playerPosition = 0;
    bool _isQualified = false;
};

}  // namespace Trevant::Features::EliminationRace
