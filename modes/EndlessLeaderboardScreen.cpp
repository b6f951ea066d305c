/*
 * Shows the result of an endless run and pays its coins. Open compares the run with the stored
 * best, fills the board and starts a timed reveal, during which the race's gold is read and
 * counted up by source. totalRaceCoinAmount links the steps: it holds what is still owed, PayOut
 * credits and clears it, and the way-on buttons use it to choose between paying first and going on
 * at once. Replaying and leaving are static and run behind the loading view, so they do not need
 * the screen.
 */
#include "modes/EndlessLeaderboardScreen.h"

#include <functional>
#include <type_traits>
#include <string>

#include "core/currency/CurrencyManager.h"
#include "course/LevelManager.h"
#include "modes/EndlessModeHUD.h"
#include "modes/EndlessModeManager.h"
#include "modes/LeaguesManager.h"
#include "modes/Leaderboard.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/camera/CameraController.h"
#include "screens/RewardCountUp.h"
#include "screens/TranslatedText.h"
#include "screens/VictoryScreenReworkManager.h"
#include "services/AnalyticsController.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::EndlessMode {

using Trevant::UISystem::UIManager;

namespace {

constexpr float PopDuration = 0.25f;
constexpr float ItemPopDuration = 0.3f;
constexpr float ItemPause = 0.5f;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a component as well as a game object: a component is switched through the object that owns
// it. An empty reference is skipped.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        SetActive(ref.get(), active);
    else if (T* p = ref.get())
        p->gameObject().SetActive(active);
}

void SetText(const engine::Ref<engine::ui::TextLabel>& ref, const std::string& text) {
    if (engine::ui::TextLabel* label = ref.get()) label->SetText(text);
}

void PopIn(engine::GameObject* object, float duration) {
    if (object) RewardCountUp::PopIn(*object, duration);
}

using RewardCountUp::RoutineHost;

// The callback is taken by value, so it lives in the routine's own frame until the wait ends,
// whatever becomes of the caller.
engine::Routine After(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    then();
}

bool LevelLoaded() {
    const LevelManager* level = LevelManager::Instance();
    return level && level->IsLoaded();
}

// Has to run before the loading view is shown: LevelLoaded is handed to that view and could
// otherwise still answer true for the level just played.
void MarkLevelNotLoaded() {
    if (auto* level = LevelManager::Instance()) level->SetLevelLoaded(false);
}

int PlayerKills() {
    const PlayerController* player = PlayerController::Instance();
    const Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    return racer ? racer->KilledAmount() : 0;
}

}  // namespace

void EndlessLeaderboardScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    if (EndlessModeHUD* hud = endlessModeHUD.get()) hud->UpdateCurrentScoreText();

    // The best is still the old one here: the manager stores the new best after opening this.
    const EndlessModeManager* endless = EndlessModeManager::Instance();
    const float best = endless ? endless->BestScore() : 0.0f;
    const float current = endless ? endless->CurrentScore() : 0.0f;
    // Strictly greater, so equalling the best is not a new one. With a stored best of 0 any
    // distance above 0 counts here, unlike the HUD's badge.
    const bool newBest = current > best;
    SetActive(topConfettiFxObject, newBest);
    SetActive(rayEffect, newBest);
    SetActive(highScoreText, newBest);
    SetActive(yourScoreText, !newBest);
    if (Kelmor::Meta::Leaderboard* board = endlessLeaderboard.get()) {
        const int from = EndlessModeManager::GetScoreScaled(best);
        // A run that is not a new best shows the board at the best, without a climb.
        const int to = EndlessModeManager::GetScoreScaled(newBest ? current : best);
        board->Show(from, to, [] { LeaveEndlessMode(); });
    }
    if (newBest) {
        engine::GameObject* label = highScoreText.get();
        Trevant::Features::Leagues::LeaguesManager::GrantXp(
            &Trevant::Features::Leagues::LeaguesXpRewardDefinition::NewEndlessHighscore,
            Tracking::TransactionPlacement::endless_level_end, label ? &label->transform() : nullptr);
    }

    totalRaceCoinAmount = 0;
    SetText(totalRewardAmount, "0");
    SetActive(backButton, true);
    SetActive(totalRewardObject, false);
    SetActive(scoreInfoLabelText, false);
    if (engine::ui::RectTransform* info = scoreInfoRectTransform.get()) info->gameObject().SetActive(false);
    SetActive(scoreInfoAmountParentObject, false);
    SetActive(continueButtons, false);
    SetActive(doubleRewardButton, false);

    // A reveal left from an earlier opening would show the buttons at its own times, so it is
    // stopped first.
    if (_opening.IsRunning()) StopRoutine(_opening);
    _opening = StartRoutine(OpeningSequence());
}

void EndlessLeaderboardScreen::OnOpened() {
    UIScreen::OnOpened();
    if (auto* camera = CameraController::Instance()) camera->SetCameraActive(true);
}

void EndlessLeaderboardScreen::OnDestroy() { StopCounting(); }

// The constants are times since the opening, so each wait is the difference from the step before:
// 1.5 s, then 3.0 - 1.5 = 1.5 s, then 5.0 - 3.0 = 2.0 s.
engine::Routine EndlessLeaderboardScreen::OpeningSequence() {
    co_await engine::WaitForSeconds(ScoreInfoTime);
    ShowScoreInfoAndTotal();
    co_await engine::WaitForSeconds(DoubleRewardTime - ScoreInfoTime);
    ShowDoubleRewardButton();
    co_await engine::WaitForSeconds(ContinueTime - DoubleRewardTime);
    SetActive(continueButtons, true);
}

// Fixes the whole amount owed at once; the count-up that follows is display only. With 40
// collected, 20 for kills and 10 for glide and landing, 70 is owed, the label starts at 40 and the
// double offer reads 140.
void EndlessLeaderboardScreen::ShowScoreInfoAndTotal() {
    if (engine::ui::RectTransform* info = scoreInfoRectTransform.get()) PopIn(&info->gameObject(), PopDuration);
    PopIn(totalRewardObject.get(), PopDuration);

    const VictoryScreenReworkManager* gold = VictoryScreenReworkManager::Instance();
    const int collected = gold ? gold->collectedGold : 0;
    const int kills = gold ? gold->earnedKillGold : 0;
    const int landing = gold ? gold->earnedGlideGold + gold->earnedLandingGold : 0;
    totalRaceCoinAmount = collected + kills + landing;
    if (totalRaceCoinAmount == 0) {
        SetActive(doubleRewardButton, false);
        return;
    }
    SetText(totalRewardAmount, std::to_string(collected));
    SetText(doubleRewardAmount, std::to_string(RV_COIN_MULTIPLIER * totalRaceCoinAmount));
    engine::Component& host = RoutineHost(*this);
    if (_scoreSequence.IsRunning()) host.StopRoutine(_scoreSequence);
    _scoreSequence = host.StartRoutine(ScoreSequence(collected, kills, landing));
}

// Steps the shown total from the collected gold through kills and landing, for example 40 to 60 to
// 70. The screen is held by a Ref and looked up again after waits, since it may be gone by then.
// With the default count duration both items take 0.5 + 2 * (0.25 + 0.5) = 2 s.
engine::Routine EndlessLeaderboardScreen::ScoreSequence(int collected, int kills, int landing) {
    const engine::Ref<EndlessLeaderboardScreen> self(this);
    const std::string labels[2] = {
        std::to_string(PlayerKills()) + " " + TranslatedText("KILL", "KILL") + ":",
        TranslatedText("LANDING_BONUS", "LANDING BONUS") + ":",
    };
    const int amounts[2] = {kills, landing};
    int running = collected;
    co_await engine::WaitForSeconds(ItemPause);
    for (int item = 0; item < 2; ++item) {
        const int amount = amounts[item];
        // A source that earned nothing is passed over after one frame, without its label or pause.
        if (amount == 0) {
            co_await engine::NextFrame{};
            continue;
        }
        EndlessLeaderboardScreen* screen = self.get();
        if (!screen) co_return;
        running += amount;
        if (engine::ui::TextLabel* label = screen->scoreInfoLabelText.get()) PopIn(&label->gameObject(), ItemPopDuration);
        PopIn(screen->scoreInfoAmountParentObject.get(), ItemPopDuration);
        SetText(screen->scoreInfoAmountText, "+" + std::to_string(amount));
        SetText(screen->scoreInfoLabelText, labels[item]);
        screen->CountTotal(running - amount, running, screen->totalRewardAnimationDuration);
        co_await engine::WaitForSeconds(screen->totalRewardAnimationDuration);
        co_await engine::WaitForSeconds(ItemPause);
    }
    if (EndlessLeaderboardScreen* screen = self.get())
        if (engine::ui::RectTransform* info = screen->scoreInfoRectTransform.get()) info->gameObject().SetActive(false);
}

// The count in progress is stopped first, or two counts would write to the same label.
void EndlessLeaderboardScreen::CountTotal(int from, int to, float duration) {
    engine::Component& host = RoutineHost(*this);
    if (_totalCount.IsRunning()) host.StopRoutine(_totalCount);
    _totalCount = host.StartRoutine(RewardCountUp::Count(totalRewardAmount, from, to, duration));
}

// These two routines are stopped through the host that started them; _opening runs on the screen
// itself and is stopped there.
void EndlessLeaderboardScreen::StopCounting() {
    engine::Component& host = RoutineHost(*this);
    if (_scoreSequence.IsRunning()) host.StopRoutine(_scoreSequence);
    if (_totalCount.IsRunning()) host.StopRoutine(_totalCount);
}

void EndlessLeaderboardScreen::ShowDoubleRewardButton() {
    if (engine::ui::Button* button = doubleRewardButton.get()) RewardCountUp::PopInAndPulse(button->gameObject());
}

void EndlessLeaderboardScreen::AddTotalRewardAnimated() {
    SetActive(continueButtons, false);
    PayOut(totalRaceCoinAmount, Tracking::TransactionPlacement::endless_level_end);
}

// The score sequence has to stop before the label is set, or its next step would overwrite the
// amount with a partial total. The amount comes by value, so clearing the owed total at the end
// does not change it.
void EndlessLeaderboardScreen::PayOut(int amount, Tracking::TransactionPlacement placement) {
    SetActive(doubleRewardButton, false);
    StopCounting();
    SetText(totalRewardAmount, std::to_string(amount));
    CountTotal(amount, 0, totalRewardAnimationDuration);
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, amount, placement,
                           totalRewardObject ? &totalRewardObject->transform() : nullptr);
    // Paid: nothing is left for a second button.
    totalRaceCoinAmount = 0;
}

// The buttons go first so the click cannot be repeated during the wait, and the reveal is stopped
// because it would bring the continue buttons back. When nothing is owed, as after a paid double
// reward, the restart comes without the delay.
void EndlessLeaderboardScreen::Callback_OnPlayAgainButtonClicked() {
    SetActive(backButton, false);
    SetActive(continueButtons, false);
    if (_opening.IsRunning()) StopRoutine(_opening);
    if (totalRaceCoinAmount <= 0) {
        Restart();
        return;
    }
    AddTotalRewardAnimated();
    RoutineHost(*this).StartRoutine(After(LeaveDelay, [] { Restart(); }));
}

void EndlessLeaderboardScreen::Restart() {
    MarkLevelNotLoaded();
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* game = GameManager::Instance()) game->OnEndlessReplayClick();
            if (auto* ui = UIManager::Instance()) ui->Clean();
            if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
            if (auto* level = LevelManager::Instance()) level->SwitchToEndless();
            AnalyticsController::EndlessGameStart();
        },
        LevelLoaded, true, true);
}

// Pays as the replay does, then moves the board on; the callback given to the board in Open is
// what leads to LeaveEndlessMode. Only a reference to the board is captured, and if the board is
// gone the mode is left directly.
void EndlessLeaderboardScreen::Callback_OnLeaveEndlessModeButtonClicked() {
    SetActive(backButton, false);
    SetActive(continueButtons, false);
    if (_opening.IsRunning()) StopRoutine(_opening);
    const engine::Ref<Kelmor::Meta::Leaderboard> board = endlessLeaderboard;
    auto next = [board] {
        if (Kelmor::Meta::Leaderboard* live = board.get())
            live->Next();
        else
            LeaveEndlessMode();
    };
    if (totalRaceCoinAmount <= 0) {
        next();
        return;
    }
    AddTotalRewardAnimated();
    RoutineHost(*this).StartRoutine(After(LeaveDelay, next));
}

void EndlessLeaderboardScreen::LeaveEndlessMode() {
    MarkLevelNotLoaded();
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* game = GameManager::Instance()) game->OnExitFromFailureClick();
        },
        LevelLoaded, true, true);
}

// The result may arrive once the screen is gone, so the handler holds a Ref and drops the result
// in that case.
void EndlessLeaderboardScreen::Callback_OnDoubleRewardButtonClicked() {
    auto handler = [ref = engine::Ref<EndlessLeaderboardScreen>(this)](bool success) {
        if (EndlessLeaderboardScreen* screen = ref.get()) screen->OnDoubleRewardRVWatched(success);
    };
    engine::ui::RectTransform* rect =
        doubleRewardButton ? doubleRewardButton->GetComponent<engine::ui::RectTransform>() : nullptr;
    SkipItsManager::ShowRewarded(handler, "endless_double_reward", rect);
}

// Without success the coins stay owed and the plain payout is still open. With 70 owed, success
// pays 140 in one credit and leaves 0, so a later replay or leave pays nothing more.
void EndlessLeaderboardScreen::OnDoubleRewardRVWatched(bool success) {
    if (!success) return;
    // The doubled amount replaces the plain payout.
    PayOut(RV_COIN_MULTIPLIER * totalRaceCoinAmount, Tracking::TransactionPlacement::endless_level_end_rv);
}

}  // namespace Trevant::Features::EndlessMode
