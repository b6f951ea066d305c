/*
 * Runs the offer between the player's fall and either a revive or leaving the race. Open fills the
 * screen, starts the countdown and picks the button; each button's handler first stops the
 * countdown, then turns to GameManager for the revive. Too few gems lead through a shop purchase
 * and back into the gem handler. A countdown that runs out ends in RestartGame, which chooses the
 * way out by mode. Callbacks that may outlive the screen hold a Ref to it or capture nothing.
 */
#include "screens/ReviveScreen.h"

#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "course/LevelManager.h"
#include "events/JurassicRaceManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EndlessModeHUD.h"
#include "modes/EndlessModeManager.h"
#include "modes/QualificationPopUp.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "race/BotManager.h"
#include "race/FreeReviveManager.h"
#include "race/GameManager.h"
#include "race/GemReviveManager.h"
#include "race/PlayerProfileView.h"
#include "race/ScoreManager.h"
#include "screens/ProgressBarView.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"
#include "shop/IAPShopManager.h"
#include "shop/InterstitialCategory.h"
#include "ui/loading/LoadingView.h"

using Trevant::Common::View::LoadingView;
using Trevant::Features::CupRoulette::CupRouletteManager;
using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::Features::FTUE::FlowController;

namespace {

Trevant::Features::FeatureConfiguration& Features() { return FeatureManager::Configuration(); }

bool GemReviveFlowOn() {
    const FlowController* flow = FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::GemRevive);
}

// Serves as the condition given to LoadingView. A missing LevelManager counts as loaded, so the
// condition cannot stay false for lack of one.
bool LevelLoaded() {
    const LevelManager* level = LevelManager::Instance();
    return !level || level->IsLoaded();
}

template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* p = ref.get()) p->gameObject().SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

bool IsActive(const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* o = ref.get();
    return o && o->activeSelf();
}

void PauseBots(bool pause) {
    if (auto* bots = BotManager::Instance()) bots->PauseBots(pause);
}

// The rest of the way out hangs on onComplete, so without an AdsController it is called directly;
// otherwise the player would be stuck on this screen.
void ShowInterstitial(std::string_view placement, std::function<void()> onComplete) {
    if (auto* ads = AdsController::Instance())
        ads->ShowInterstitial(std::move(onComplete), false, placement, InterstitialCategory::Fail);
    else if (onComplete)
        onComplete();
}

void SubscribeClick(const engine::Ref<engine::GameObject>& object, ReviveScreen& screen,
                    void (ReviveScreen::*handler)()) {
    engine::GameObject* o = object.get();
    auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    // The button is a child of the screen and dies with it.
    button->onClick.Add(&screen, handler);
}

}  // namespace

float ReviveScreen::ReviveCountDownDuration() { return Features().HybridMeta.Config().ReviveCountDownDuration; }

void ReviveScreen::Start() {
    UIScreen::Start();
    // The view found on the indicator replaces the reference set on the screen; if none is found,
    // that reference stays.
    if (engine::GameObject* indicator = playerIndicator.get())
        if (auto* view = indicator->GetComponent<PlayerProfileView>()) playerProfileView = view;
    SubscribeClick(rvReviveButton, *this, &ReviveScreen::Callback_OnReviveButtonClicked);
    SubscribeClick(gemReviveButton, *this, &ReviveScreen::Callback_OnGemReviveButtonClicked);
    SubscribeClick(freeReviveButton, *this, &ReviveScreen::Callback_OnFreeReviveButtonClicked);
}

void ReviveScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    const LevelMode mode = LevelManager::CurrentMode();
    const bool newVfx = Features().NewVFX.Config().NewVFXEnabled;

    if (ProgressBarView* countDown = reviveCountDown.get()) countDown->Open(true, nullptr);
    StartCountDown(&ReviveScreen::OnCountDownFinished);

    if (ProgressBarView* progress = playerProgress.get()) {
        const GameManager* game = GameManager::Instance();
        // GameOverPercent is in percent and the bar wants 0..1, so 40 fills it to 0.4, over a
        // quarter of a second.
        const float reached = game ? static_cast<float>(game->GameOverPercent) / 100.0f : 0.0f;
        progress->SetProgress(nullptr, 0.0f, reached, 0.25f, true);
        if (PlayerProfileView* profile = playerProfileView.get()) profile->Initialize();
        progress->UpdateLevelText();
        progress->gameObject().SetActive(mode != LevelMode::Endless);
    }

    ScoreManager* score = ScoreManager::Instance();
    const double coins = score ? score->PlayerRacePositionBonusCoins(true) : 0.0;
    if (engine::ui::TextLabel* label = bonusCoinsText.get()) {
        const bool show = coins > 0.0 && mode != LevelMode::Endless;
        // The cast drops the fraction: 12.9 coins read as 12.
        if (show) label->SetText(std::to_string(static_cast<long long>(coins)));
        label->gameObject().SetActive(show);
    }

    SetActive(cupHUD, !newVfx && mode == LevelMode::Normal);
    if (EndlessModeHUD* endless = endlessModeHUD.get()) {
        endless->gameObject().SetActive(mode == LevelMode::Endless);
        if (mode == LevelMode::Endless) {
            endless->UpdateBestScoreText();
            endless->UpdateCurrentScoreText();
        }
    }

    if (GemReviveFlowOn()) {
        ShowGemRevive(false);
    } else {
        SetActive(rvReviveButton, true);
        SetActive(gemReviveButton, false);
        SetActive(cupHUD, !newVfx && mode == LevelMode::Normal);
    }

    if (mode == LevelMode::Normal) {
        // Runs after ShowGemRevive, which also sets cupHUD, so in normal mode the NewVFX setting
        // has the last word here.
        SetActive(cupHUD, !newVfx);
        if (QualificationPopUp* qualification = qualificationPopUp.get()) {
            if (newVfx)
                qualification->Hide();
            else
                qualification->Show();
        }
        PauseBots(true);
    }
}

// Chooses one offer in a fixed order: free, then video, then gems. The free revive wins even when
// the gem offer is forced. The video stays only if nothing is forced, ReplaceFirstRV is off and no
// revive has been used yet: with 0 used it shows the video, with 1 used it shows gems. Each path
// sets all three buttons, so nothing remains from an earlier call.
void ReviveScreen::ShowGemRevive(bool forceShowGemRevive) {
    const auto& record = Features().GemRevive.Config();
    SetActive(cupHUD, !record.ShowCurrencyBar && LevelManager::CurrentMode() == LevelMode::Normal);
    const FreeReviveManager* free = FreeReviveManager::Instance();
    if (Features().FreeRevive && free && free->IsFreeLevelRevive()) {
        SetActive(freeReviveButton, true);
        SetActive(rvReviveButton, false);
        SetActive(gemReviveButton, false);
        AnalyticsController::TrackFreeReviveShown();
        return;
    }
    SetActive(freeReviveButton, false);
    const GemReviveManager* gems = GemReviveManager::Instance();
    if (forceShowGemRevive) {
        if (ProgressBarView* countDown = reviveCountDown.get()) countDown->Reset();
    } else if (!record.ReplaceFirstRV && (!gems || gems->NumberOfReviveUsed() == 0)) {
        SetActive(rvReviveButton, true);
        SetActive(gemReviveButton, false);
        return;
    }
    SetActive(rvReviveButton, false);
    SetActive(gemReviveButton, true);
    // Uses the same fallback price as the gem button's handler, so the label and the charge agree
    // even without a GemReviveManager.
    if (engine::ui::TextLabel* cost = gemReviveCostText.get())
        cost->SetText(std::to_string(gems ? gems->GetGemCost() : record.BaseGemsCost));
    AnalyticsController::TrackGemReviveShown();
}

// Reads the answer from the buttons themselves, so there is no separate state to keep in step. A
// missing button object counts as not shown.
ReviveScreen::Offer ReviveScreen::ShownOffer() const {
    if (IsActive(freeReviveButton)) return Offer::Free;
    if (IsActive(gemReviveButton)) return Offer::Gems;
    if (IsActive(rvReviveButton)) return Offer::Video;
    return Offer::None;
}

void ReviveScreen::StopCountDown() {
    if (ProgressBarView* countDown = reviveCountDown.get()) countDown->Kill();
}

// Drains the bar linearly from full to empty and then calls onEnd on this screen; with a duration
// of 6 seconds it is half empty after 3. Starting again replaces a running countdown, because
// SetProgress is told to kill the old tween.
void ReviveScreen::StartCountDown(void (ReviveScreen::*onEnd)()) {
    ProgressBarView* countDown = reviveCountDown.get();
    if (!countDown) return;
    // The tween may finish after the screen is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<ReviveScreen> self(this);
    countDown->SetProgress(
        [self, onEnd] {
            if (ReviveScreen* screen = self.get()) (screen->*onEnd)();
        },
        1.0f, 0.0f, ReviveCountDownDuration(), true);
}

// Only passes the request on to GameManager, whereas the free and gem handlers call DoRevive
// themselves.
void ReviveScreen::Callback_OnReviveButtonClicked() {
    StopCountDown();
    if (auto* game = GameManager::Instance()) game->ReviveRequested();
}

void ReviveScreen::Callback_OnFreeReviveButtonClicked() {
    StopCountDown();
    AnalyticsController::TrackFreeReviveUsed();
    if (auto* game = GameManager::Instance()) game->DoRevive();
}

// With enough gems it charges, tracks and revives at once. Otherwise it puts the offer on hold and
// opens the shop, and OnGemPurchase continues from there.
void ReviveScreen::Callback_OnGemReviveButtonClicked() {
    StopCountDown();
    const GemReviveManager* gems = GemReviveManager::Instance();
    const int cost = gems ? gems->GetGemCost() : Features().GemRevive.Config().BaseGemsCost;
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (wallet && wallet->IsEnoughBalance(CurrencyType::Gems, cost)) {
        wallet->RemoveBalance(CurrencyType::Gems, cost, Tracking::TransactionPlacement::gem_revive);
        // The counts before this revive.
        AnalyticsController::TrackGemReviveUsed(gems ? gems->NumberOfReviveUsed() : 0,
                                                gems ? gems->NumberOfGemReviveUsed() : 0, cost);
        if (auto* game = GameManager::Instance()) game->DoRevive();
        return;
    }
    // Empties the bar as well as stopping it; if the purchase fails, OnGemPurchase starts it again
    // from full.
    if (ProgressBarView* countDown = reviveCountDown.get()) countDown->Reset();
    SetActive(reviveScaleWave, false);
    if (QualificationPopUp* qualification = qualificationPopUp.get()) qualification->Hide();
    // Stays on through the whole purchase and, after a success, through the wait in
    // RetryGemReviveRoutine. Both outcomes have to switch it off again.
    SetActive(inputBlocker, true);
    engine::Ref<ReviveScreen> self(this);
    auto onResult = [self](bool success) {
        if (ReviveScreen* screen = self.get()) screen->OnGemPurchase(success);
    };
    // Without a shop the purchase is reported as failed straight away, which lifts the blocker and
    // restarts the countdown.
    if (IAPShopManager* shop = IAPShopManager::Instance())
        shop->Buy(Features().GemRevive.Config().GemsProductId, onResult);
    else
        onResult(false);
}

void ReviveScreen::OnGemPurchase(bool success) {
    if (success) {
        _retry.value = StartRoutine(RetryGemReviveRoutine());
        return;
    }
    if (QualificationPopUp* qualification = qualificationPopUp.get()) qualification->Hide();
    SetActive(inputBlocker, false);
    PauseBots(false);
    // The player gets the full countdown again, not the time that was left. Its end leaves the
    // race just as the first countdown's does.
    StartCountDown(&ReviveScreen::Callback_OnRestartButtonClicked);
    SetActive(reviveScaleWave, true);
}

engine::Routine ReviveScreen::RetryGemReviveRoutine() {
    // After a one-second pause the gem handler runs again from the top, so the bought gems are
    // checked and charged on the same path as an ordinary tap. The blocker goes off first because
    // that handler switches it on again if the balance is still too low.
    co_await engine::WaitForSecondsRealtime(1.0f);
    SetActive(inputBlocker, false);
    Callback_OnGemReviveButtonClicked();
}

void ReviveScreen::Callback_OnRestartButtonClicked() { RestartGame(true); }

void ReviveScreen::OnCountDownFinished() { RestartGame(true); }

// Each way out shows an interstitial first.
void ReviveScreen::RestartGame(bool) {
    StopCountDown();
    if (QualificationPopUp* qualification = qualificationPopUp.get()) qualification->Hide();
    const auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance();
    // The Jurassic race is tested before the level mode and returns, so none of the steps below
    // apply to it. Here the loading view comes first, and its callback shows the interstitial and
    // then the event screen.
    if (jurassic && jurassic->IsPlaying()) {
        LoadingView::Show(
            [] {
                ShowInterstitial(AnalyticsController::AfterDeathJurassicRace, [] {
                    if (auto* event = Trevant::Features::JurassicRace::JurassicRaceManager::Instance()) event->ShowScreen(0.0f);
                });
            },
            LevelLoaded, false, true);
        return;
    }
    if (LevelManager::CurrentMode() == LevelMode::Endless) {
        ShowInterstitial(AnalyticsController::AfterDeathEndlessMode, [] {
            if (auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance())
                endless->FinishEndlessRace();
        });
        return;
    }
    // Marked before the interstitial, and only on this path; the Jurassic and endless exits return
    // earlier and leave the cup roulette alone.
    if (Features().CupRoulette)
        if (auto* roulette = CupRouletteManager::Instance()) roulette->wasCurrentCupFailedOrLeft = true;
    // Captures nothing and looks the managers up again when it runs, so it does not depend on this
    // screen still existing.
    ShowInterstitial(AnalyticsController::AfterDeath, [] {
        if (Features().PlayAgainModeConfig) {
            // Has to be cleared before the loading view is shown: LevelLoaded is its condition,
            // and a value left from the finished level would already satisfy it.
            if (auto* level = LevelManager::Instance()) level->SetLevelLoaded(false);
            LoadingView::Show(
                [] {
                    // The elimination race is left before the next game is started, so the new
                    // start does not run inside the old race.
                    if (auto* elimination = EliminationRaceManager::Instance()) elimination->LeaveToMainMenu();
                    if (auto* game = GameManager::Instance()) game->GameStartBtn();
                },
                LevelLoaded, true, true);
        } else if (auto* elimination = EliminationRaceManager::Instance()) {
            // Without the play-again setting the player goes back to the main menu and no new game
            // is started here.
            elimination->TransitionToMainMenu();
        }
    });
}
