/*
 * Prepares the main menu whenever it opens and passes its button clicks on to the game modes. Open
 * places the camera, applies the feature flow to tabs and widgets, and may start routines that
 * bring up the leagues screen, the chest room or the endless button a little later. What is shown
 * depends on two sources, the feature configuration and the steps enabled in the flow controller.
 * When tabs change, Open and Close slide the camera by the same comparison of tab indexes, so the
 * two movements agree.
 */
#include "screens/MainMenuScreen.h"

#include <memory>

#include "cards/CardScreen.h"
#include "collection/ChestRoomPopup.h"
#include "collection/ChestroomController.h"
#include "collection/missions/MissionsScreen.h"
#include "core/EventBus.h"
#include "core/currency/CurrencyHUD.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/PlaneModeController.h"
#include "modes/CupRouletteManager.h"
#include "modes/CupScreen.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EndlessModeManager.h"
#include "modes/LeaguesManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpsScreen.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "race/GameManager.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/FovManger.h"
#include "screens/TranslatedText.h"
#include "services/AnalyticsController.h"
#include "shop/IAPShopScreen.h"
#include "shop/RewardBubbleController.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/transitions/UISlideTransition.h"

using Trevant::Features::CupRoulette::CupRouletteManager;
using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::Features::EndlessMode::EndlessModeManager;
using Trevant::Features::FTUE::FlowController;
using Trevant::Features::Leagues::LeaguesManager;
using Trevant::Features::ShopCurrency::CurrencyHUD;
using Trevant::UISystem::Navigation::NavigationBar;
using Trevant::UISystem::Transitions::UISlideTransitionParams;
using FlowStep = Trevant::Features::FTUE::Feature;

namespace {

Trevant::Features::FeatureConfiguration& Features() { return FeatureManager::Configuration(); }

// A missing flow controller counts as the step being off, so whatever depends on it stays locked
// or hidden.
bool FlowOn(FlowStep step) {
    const FlowController* flow = FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(step);
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

// Null both for absent parameters and for another kind of transition; callers then leave out the
// camera slide. The pointer is borrowed from params and must not outlive it.
const UISlideTransitionParams* SlideParams(const Trevant::UISystem::UITransitionParamsPtr& params) {
    return dynamic_cast<const UISlideTransitionParams*>(params.get());
}

}  // namespace

engine::Vector3 MainMenuScreen::CameraLocalPosition() const {
    return Features().ClashChestsConfig.Config().IsEnabled ? _lowCameraLocalPosition : _highCameraLocalPosition;
}

// With the cup roulette the cup button stays in sight but does not react.
void MainMenuScreen::Start() {
    UIScreen::Start();
    if (!Features().CupRoulette) return;
    if (engine::GameObject* cup = CupHUD.get())
        if (auto* button = cup->GetComponent<engine::ui::Button>()) button->SetInteractable(false);
}

void MainMenuScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    // A zoom left running by the race would fight the menu's field of view.
    FovManger::KillRunning();
    CameraController* camera = CameraController::Instance();
    if (camera) {
        if (engine::render::Camera* main = camera->MainCamera()) {
            main->SetFieldOfView(MenuFieldOfView);
            main->transform().SetLocalPosition(CameraLocalPosition());
            main->transform().SetLocalEulerAngles(MenuCameraRotation);
        }
        camera->SetFarClipPlane(MenuFarClipPlane);
        camera->SetCameraActive(true);
    }
    if (useTransition && camera)
        if (const auto* slide = SlideParams(transitionParams); slide && slide->PrevIndex != -1) {
            // Going from index 1 to 2 calls SlideInRight, from 3 to 2 SlideInLeft. A previous
            // index of -1 gives no slide.
            if (slide->PrevIndex < slide->NextIndex)
                camera->SlideInRight();
            else
                camera->SlideInLeft();
        }
    // Applied at each opening, so that steps enabled since the last visit show up in the tabs and
    // widgets.
    ApplyFlowLevel();
    SetUpEndlessButton();
    const LeaguesManager* leagues = LeaguesManager::Instance();
    const bool leaguesOn = FlowOn(FlowStep::Leagues);
    SetActive(LeaguesWidget, leaguesOn);
    // Both routines wait for the same delay, so with a rank pending and the keys full, starting
    // both would open two screens together. The key count is tested again at the next opening.
    if (leaguesOn && leagues && leagues->IsPendingCompletedRank()) _leagues.value = StartRoutine(OpenLeaguesScreenRoutine());
    // Three keys found in races open the chest room over the menu, unless a league rank comes first.
    else if (static_cast<bool>(Features().Chestroom) && ChestroomController::Instance() &&
             ChestroomController::KeysCount() >= ChestroomController::MaxKeys)
        StartRoutine(OpenChestroomRoutine());
    if (auto* hud = CurrencyHUD::Instance()) hud->Show(CurrencyHUD::Layout::MainMenu, FlowOn(FlowStep::Shop), false);
    if (auto* bubble = RewardBubbleController::Instance()) bubble->TryShow();
    // Raised last, so listeners find the camera, tabs and widgets already set.
    EventBus::OnMainMenu->Raise();
}

void MainMenuScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    if (!useTransition) return;
    CameraController* camera = CameraController::Instance();
    const auto* slide = SlideParams(transitionParams);
    // The camera also stays put when the next index is 1 or the previous one is -1. Otherwise 2 to
    // 3 calls SlideOutRight and 2 to 0 SlideOutLeft, matching the direction chosen in Open.
    if (!camera || !slide || slide->PrevIndex == -1 || slide->NextIndex == 1) return;
    if (slide->PrevIndex < slide->NextIndex)
        camera->SlideOutRight();
    else
        camera->SlideOutLeft();
}

// The card screen's coin top-off comes with the cards' upgrade costs.
void MainMenuScreen::ApplyFlowLevel() {
    if (auto* bar = NavigationBar::Instance()) {
        bar->SetUnlockedState<IAPShopScreen>(FlowOn(FlowStep::Shop));
        bar->SetUnlockedState<Trevant::Features::Cards::CardScreen>(FlowOn(FlowStep::Cards));
        bar->SetUnlockedState<PowerUpsScreen>(FlowOn(FlowStep::PowerUps));
        bar->SetUnlockedState<CupScreen>(FlowOn(FlowStep::Cups));
        bar->SetUnlockedState<Trevant::Features::Missions::MissionsScreen>(FlowOn(FlowStep::Missions));
        // In the V2 setup both power-up screens follow the same step; without it the V2 tab's
        // state is not touched here.
        if (Features().PowerUps.Config().IsV2) bar->SetUnlockedState<PowerUpsUIV2Screen>(FlowOn(FlowStep::PowerUps));
    }
    SetActive(BoostRVButton, !Features().PowerUps.Config().IsV2 && FlowOn(FlowStep::StartBoost));
    if (Features().CupRoulette) {
        // With the roulette the cup button depends on a failed or left cup alone, whatever the
        // Cups step says. Without it, either the Cups step or an enabled elimination race is
        // enough.
        const auto* roulette = CupRouletteManager::Instance();
        SetActive(CupHUD, roulette && roulette->wasCurrentCupFailedOrLeft);
    } else {
        const auto* elimination = EliminationRaceManager::Instance();
        SetActive(CupHUD, FlowOn(FlowStep::Cups) || (elimination && elimination->IsEnabled()));
    }
}

void MainMenuScreen::SetUpEndlessButton() {
    // Hidden at once, because the routine decides a frame later. With the events page enabled no
    // routine starts, and the button stays hidden.
    SetActive(EndlessModeButton, false);
    if (!Features().EventsPage.Config().IsEnabled) _endless.value = StartRoutine(ShowEndlessButtonRoutine());
}

// Labelled with the best endless score once there is one, else with an invitation to play.
engine::Routine MainMenuScreen::ShowEndlessButtonRoutine() {
    co_await engine::NextFrame{};
    const bool show = FlowOn(FlowStep::EndlessMode);
    SetActive(EndlessModeButton, show);
    if (!show) co_return;
    if (engine::ui::TextLabel* label = EndlessModeBestScore.get()) {
        const auto* endless = EndlessModeManager::Instance();
        label->SetText(endless && endless->BestScore() > 0.0f ? endless->GetBestScoreFormatted()
                                                               : TranslatedText("PLAY", "PLAY"));
    }
}

engine::Routine MainMenuScreen::OpenChestroomRoutine() {
    co_await engine::WaitForSeconds(OpenScreenDelay);
    // The manager is looked up after the wait, so nothing is held across it that could be gone by
    // then.
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenPopup<ChestRoomPopup>();
}

engine::Routine MainMenuScreen::OpenLeaguesScreenRoutine() {
    co_await engine::WaitForSeconds(OpenScreenDelay);
    if (auto* leagues = LeaguesManager::Instance()) leagues->OpenLeaguesScreen(true, nullptr);
}

void MainMenuScreen::Callback_OnPlayButtonClicked() {
    HideRewardBubble();
    if (auto* game = GameManager::Instance()) game->GameStartBtn();
}

// MainMenuPlayButton calls this too, without a screen object, so it must not use the screen's
// members.
void MainMenuScreen::HideRewardBubble() {
    if (auto* bubble = RewardBubbleController::Instance()) bubble->Hide();
}

void MainMenuScreen::Callback_OnPlayWithBoosterButtonClicked() {
    HideRewardBubble();
    if (auto* game = GameManager::Instance()) game->GameStartWithBoostBtn(std::string(AnalyticsController::StartBoost));
}

// The missions' own way to the cup screen comes with the missions.
void MainMenuScreen::Callback_OnCupHUDButtonClicked() {
    // Start has already made the button non-interactable in this case; the check also covers a
    // call that arrives another way.
    if (Features().CupRoulette) return;
    if (auto* bar = NavigationBar::Instance()) bar->OpenTab<CupScreen>();
}

void MainMenuScreen::Callback_OnEndlessModeButtonClicked() {
    HideRewardBubble();
    // The lambda captures nothing and looks the manager up when it runs, so it stays valid however
    // late it is called.
    PlaneModeController::TryStartGame([] {
        if (auto* endless = EndlessModeManager::Instance()) endless->StartEndlessRace();
    });
}

void MainMenuPlayButton::Callback_OnPlayButtonClicked() {
    MainMenuScreen::HideRewardBubble();
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // The neutral start needs both the roulette and its UseNeutralMainMenu setting, and the
    // setting is read only once the roulette is known to be on. Otherwise the race starts just as
    // from the screen's own play callback.
    if (Features().CupRoulette && Features().CupRoulette.Config().UseNeutralMainMenu)
        game->PlayFromNeutralMainMenu();
    else
        game->GameStartBtn();
}
