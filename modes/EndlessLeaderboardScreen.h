#pragma once

#include "core/currency/TransactionPlacement.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

class EndlessModeHUD;
namespace engine {
class GameObject;
namespace ui {
class Button;
class RectTransform;
class TextLabel;
}  // namespace ui
}  // namespace engine
namespace Kelmor::Meta {
class Leaderboard;
}  // namespace Kelmor::Meta

namespace Trevant::Features::EndlessMode {

// The end of an endless run: the "ENDLESS" board climbs from the old best to a new one (or shows
// the best without a climb), the run's coins are counted up by source, a rewarded video can
// double them, and the player replays or leaves. The run's coins are paid here only: pick-ups
// add to the race's collected gold and do not credit the wallet themselves.
class EndlessLeaderboardScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr int RV_COIN_MULTIPLIER = 2;
    // The timed reveal after the opening.
    static constexpr float ScoreInfoTime = 1.5f;
    static constexpr float DoubleRewardTime = 3.0f;
    static constexpr float ContinueTime = 5.0f;
    // The wait between paying the coins and leaving or replaying.
    static constexpr float LeaveDelay = 1.5f;

    engine::Ref<Kelmor::Meta::Leaderboard> endlessLeaderboard;
    engine::Ref<EndlessModeHUD> endlessModeHUD;
    engine::Ref<engine::GameObject> highScoreText;
    engine::Ref<engine::GameObject> yourScoreText;
    engine::Ref<engine::GameObject> topConfettiFxObject;
    engine::Ref<engine::GameObject> rayEffect;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::GameObject> continueButtons;
    engine::Ref<engine::ui::Button> doubleRewardButton;
    engine::Ref<engine::ui::TextLabel> doubleRewardAmount;
    engine::Ref<engine::GameObject> totalRewardObject;
    engine::Ref<engine::ui::TextLabel> totalRewardAmount;
    engine::Ref<engine::ui::RectTransform> scoreInfoRectTransform;
    engine::Ref<engine::ui::TextLabel> scoreInfoLabelText;
    engine::Ref<engine::GameObject> scoreInfoAmountParentObject;
    engine::Ref<engine::ui::TextLabel> scoreInfoAmountText;

    // Coins of the run still to be paid; 0 once paid.
    int totalRaceCoinAmount = 0;
    float totalRewardAnimationDuration = 0.25f;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<EndlessLeaderboardScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void OnOpened() override;

    void Callback_OnPlayAgainButtonClicked();
    void Callback_OnLeaveEndlessModeButtonClicked();
    void Callback_OnDoubleRewardButtonClicked();
    void OnDoubleRewardRVWatched(bool success);
    // The board's completion: back to the main menu behind the loading cover.
    static void LeaveEndlessMode();

protected:
    void OnDestroy() override;

private:
    engine::Routine OpeningSequence();
    void ShowScoreInfoAndTotal();
    void ShowDoubleRewardButton();
    engine::Routine ScoreSequence(int collected, int kills, int landing);
    void CountTotal(int from, int to, float duration);
    void StopCounting();
    void AddTotalRewardAnimated();
    // Credits `amount` coins, counting the total down from it, and leaves nothing to pay.
    void PayOut(int amount, Tracking::TransactionPlacement placement);
    static void Restart();

    engine::RoutineHandle _opening;
    engine::RoutineHandle _scoreSequence;
    engine::RoutineHandle _totalCount;
};

}  // namespace Trevant::Features::EndlessMode
