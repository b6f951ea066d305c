#include "modes/EliminationRaceScreen.h"

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "events/WeeklyEventEliminationScreenInfoController.h"
#include "events/WeeklyEventRaceScoreWidget.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "screens/VictoryScreenReworkManager.h"
#include "ui/UIManager.h"

namespace Trevant::Features::EliminationRace {

namespace {

void SetActive(const engine::Ref<engine::ui::Button>& button, bool active) {
    if (engine::ui::Button* b = button.get()) b->gameObject().SetActive(active);
}

EliminationRaceManager* Rounds() { return EliminationRaceManager::Instance(); }

// A delayed call on the real clock that does nothing once the screen is gone; none for no delay.
void After(EliminationRaceScreen& screen, float delay, void (*step)(EliminationRaceScreen&)) {
    if (delay <= 0.0f) {
        step(screen);
        return;
    }
    engine::tween::DelayedCall(
        delay,
        [ref = engine::Ref<EliminationRaceScreen>(&screen), step] {
            if (EliminationRaceScreen* s = ref.get()) step(*s);
        },
        true);
}

}  // namespace

void EliminationRaceScreen::Start() {
    if (engine::ui::Button* b = NextRaceButton.get()) b->onClick.Add(this, &EliminationRaceScreen::Callback_OnNextButtonClicked);
    if (engine::ui::Button* b = RestartButton.get())
        b->onClick.Add(this, &EliminationRaceScreen::Callback_OnRestartButtonClicked);
    if (engine::ui::Button* b = ClaimCardPackButton.get())
        b->onClick.Add(this, &EliminationRaceScreen::OnClaimCardPackButton);
    ResetState();
    UIScreen::Start();
}

void EliminationRaceScreen::Show(bool isQualified, int playerEndPosition, bool forceShow) {
    _playerPosition = playerEndPosition;
    _isQualified = isQualified;
    isButtonClicked = false;
    if (forceShow)
        ShowSequence();
    else
        After(*this, waitBeforeFS, [](EliminationRaceScreen& s) { s.ShowSequence(); });
}

// The banner, rank and interstitial steps come with the screen's own work.
void EliminationRaceScreen::ShowSequence() {
    ShowEliminationEnvironment();
    GiveXPforRank();
    const EliminationRaceManager* rounds = Rounds();
    if (_isQualified && rounds && rounds->IsLastRace()) GiveXPforCupComplete();
}

void EliminationRaceScreen::GiveXPforRank() {
    Leagues::LeaguesManager::GrantPodiumXp(_playerPosition, &transform());
}

void EliminationRaceScreen::GiveXPforCupComplete() {
    Leagues::LeaguesManager::GrantXp(&Leagues::LeaguesXpRewardDefinition::CompleteCup,
                                     Tracking::TransactionPlacement::level_end, &transform());
}

void EliminationRaceScreen::ShowEliminationEnvironment() {
    if (EliminationRaceManager* rounds = Rounds()) rounds->ShowEliminationEnvironment(_playerPosition);
}

void EliminationRaceScreen::ShowScoreAndButtons(bool state) {
    SetActive(NextRaceButton, false);
    SetActive(RestartButton, false);
    SetActive(ClaimCardPackButton, false);
    if (!state) return;
    const auto* victory = VictoryScreenReworkManager::Instance();
    totalRaceCoinAmount = victory ? victory->earnedPositionGold + victory->earnedKillGold + victory->earnedGlideGold +
                                        victory->earnedLandingGold
                                  : 0;
    const engine::Transform* starsLand = weeklyEventStarDestination.get();
    WeeklyEventEliminationScreenInfoController::PlayOnRoundScreen(
        weeklyEventInfo.get(), weeklyEventScoreWidget.get(), starsLand ? starsLand->position() : engine::Vector3(0.0f),
        totalRaceCoinAmount > 0);
    const EliminationRaceManager* rounds = Rounds();
    const bool lastRound = rounds && rounds->IsLastRace();
    auto offer = [this](void (*step)(EliminationRaceScreen&)) { After(*this, totalRewardAnimationDuration, step); };
    if (!_isQualified)
        offer([](EliminationRaceScreen& s) { SetActive(s.RestartButton, true); });
    else if (lastRound && !static_cast<bool>(FeatureManager::Configuration().ClashChestsConfig))
        offer([](EliminationRaceScreen& s) { SetActive(s.ClaimCardPackButton, true); });
    else if (lastRound)
        SetActive(NextRaceButton, true);
    else
        offer([](EliminationRaceScreen& s) { SetActive(s.NextRaceButton, true); });
}

void EliminationRaceScreen::PayCoins() {
    if (totalRaceCoinAmount <= 0) return;
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, totalRaceCoinAmount, Tracking::TransactionPlacement::level_end,
                           &transform());
}

void EliminationRaceScreen::Callback_OnNextButtonClicked() {
    if (isButtonClicked || !_isQualified) return;
    isButtonClicked = true;
    PayCoins();
    After(*this, totalRaceCoinAmount > 0 ? durationBeforeLeavingScreen : 0.0f, [](EliminationRaceScreen&) {
        EliminationRaceManager* rounds = Rounds();
        if (!rounds) return;
        if (static_cast<bool>(FeatureManager::Configuration().ClashChestsConfig) && rounds->IsLastRace()) {
            rounds->NextLevel();
            rounds->TransitionToMainMenu();
        } else {
            rounds->LeaveToNextRace();
        }
    });
}

void EliminationRaceScreen::Callback_OnRestartButtonClicked() {
    if (isButtonClicked || _isQualified) return;
    isButtonClicked = true;
    PayCoins();
    if (FeatureManager::Configuration().CupRoulette)
        if (auto* roulette = CupRoulette::CupRouletteManager::Instance()) roulette->wasCurrentCupFailedOrLeft = true;
    After(*this, totalRaceCoinAmount > 0 ? durationBeforeLeavingScreen : 0.0f, [](EliminationRaceScreen&) {
        if (EliminationRaceManager* rounds = Rounds()) rounds->TransitionToMainMenu();
    });
}

// The pack of a won cup: on the rarity pack screen with the skin shop on, else on the legacy
// opening. Without a screen that can open it the way on is taken at once.
void EliminationRaceScreen::Callback_OnClaimCardPackButtonClicked(bool addCoins) {
    if (EliminationRaceManager* rounds = Rounds()) rounds->HideEliminationEnvironment();
    if (addCoins) {
        if (isButtonClicked) return;
        isButtonClicked = true;
        PayCoins();
    }
    auto leave = [] {
        if (EliminationRaceManager* rounds = Rounds()) rounds->LeaveAfterCardPack();
    };
    if (FeatureManager::Configuration().SkinShop) {
        auto* packs = Cards::CardPackManager::Instance();
        if (packs && packs->Config() && packs->Config()->GetCardPackSettings(CardRarity::None)) {
            // The interstitial after the elimination comes with the ad gate.
            packs->OpenCardPack(CardRarity::None, leave, ScreenPlacement::endLevel);
            return;
        }
    } else if (auto* ui = Trevant::UISystem::UIManager::Instance()) {
        if (auto* opening = ui->OpenScreen<CardPackOpeningScreen>()) {
            opening->StartCardPackSequence(Cards::CardPack("endlevelcardpacks", 5, CardRarity::None),
                                           ScreenPlacement::eliminationRace, leave);
            return;
        }
    }
    leave();
}

void EliminationRaceScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    ResetState();
}

void EliminationRaceScreen::ResetState() {
    isButtonClicked = false;
    SetActive(NextRaceButton, false);
    SetActive(RestartButton, false);
    SetActive(ClaimCardPackButton, false);
    totalRaceCoinAmount = 0;
}

}  // namespace Trevant::Features::EliminationRace
