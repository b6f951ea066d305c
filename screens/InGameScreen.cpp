/*
 * Lays out the race HUD for the current level mode when it opens, then keeps it current from two
 * sources: Update polls course progress and the endless score each frame, while the race position
 * arrives through an event of the player controller. Awake records where the kill panel rests
 * before Open moves it, because every later placement is computed from that point. The one-time
 * setup runs on the first Open, not in Awake. Both subscriptions capture the screen and are
 * released in OnDestroy.
 */
#include "screens/InGameScreen.h"

#include <string>

#include "collection/ChestRoomKeysPopUp.h"
#include "collection/ChestroomController.h"
#include "core/abtest/AbTestObjectsSelector.h"
#include "course/LevelManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EndlessModeHUD.h"
#include "modes/QualificationPopUp.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/HudRecords.h"
#include "screens/KillCountPopUp.h"
#include "screens/PowerUpView.h"
#include "screens/ProgressBarView.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"

using Trevant::Features::EliminationRace::EliminationRaceManager;

namespace {

// An empty reference is skipped, so callers can switch widgets that a layout leaves unset.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* p = ref.get()) p->gameObject().SetActive(active);
}

// Plain game objects pick this overload over the template, since a non-template function wins an
// equal match; the object is switched directly.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

// Null stands both for an empty reference and for an object with no RectTransform, so callers need
// one check.
template <class T>
engine::ui::RectTransform* RectOf(const engine::Ref<T>& ref) {
    T* p = ref.get();
    return p ? p->template GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void InGameScreen::Awake() {
    UIScreen::Awake();
    if (engine::ui::RectTransform* rect = RectOf(killCountPopUp))
        _killPanelInitialAnchoredPosition = rect->anchoredPosition3D();
    if (engine::GameObject* back = backButton.get())
        if (auto* button = back->GetComponent<engine::ui::Button>())
            _backClicked.value = button->onClick.Subscribe([this] { Callback_OnBackButtonClicked(); });
}

void InGameScreen::OnDestroy() {
    _positionChanged.value.Reset();
    _backClicked.value.Reset();
}

// Called on each Open, but the flag lets only the first call through, so the badges are not
// replaced and the position handler is not subscribed again.
void InGameScreen::Initialize() {
    if (_initialised) return;
    // The selector's badges replace the preset list only if it supplies some. This precedes the
    // subscription because UpdatePositionText checks positions against the size of this list.
    if (const AbTestObjectsSelector* selector = ranksObjectsSelector.get())
        if (const auto* objects = selector->GetObjects()) ranks = *objects;
    _initialised = true;
    if (QualificationPopUp* qualification = qualificationPopUp.get()) qualification->Init();
    if (auto* player = PlayerController::Instance())
        _positionChanged.value = player->OnRacePositionChanged.Subscribe([this](int p) { UpdatePositionText(p); });
}

void InGameScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    Initialize();
    SetActive(backButton, true);
    const LevelMode mode = LevelManager::CurrentMode();
    const bool emoji = EmojiOn();
    const UI::UIRemoteConfig& record = HudUiRecord();
    // Gates the progress branch of Update; Close clears it again.
    _showProgress = mode != LevelMode::Endless;

    if (mode == LevelMode::Normal) {
        if (!record.HideKillAndQualifyWidgets)
            if (QualificationPopUp* qualification = qualificationPopUp.get()) qualification->Show();
        if (const auto* keys = ChestroomController::Instance(); keys && keys->CanSpawnKey())
            if (ChestRoomKeysPopUp* popUp = chestRoomKeysPopUp.get()) popUp->Show();
    }

    // Placed from the recorded rest position rather than the present one, so reopening does not
    // add up lifts: a rest height of 100 gives 160 in endless mode every time.
    if (engine::ui::RectTransform* kill = RectOf(killCountPopUp)) {
        if (mode == LevelMode::Jurassic) {
            kill->SetAnchoredPosition3D(_killPanelInitialAnchoredPosition);
        } else if (mode == LevelMode::Endless) {
            engine::Vector3 lifted = _killPanelInitialAnchoredPosition;
            lifted.y += KillPanelEndlessLift;
            kill->SetAnchoredPosition3D(lifted);
        }
    }

    // HideRanks also turns the position number on, so it has to run before the line below that
    // hides the number in endless mode.
    HideRanks();
    if (ProgressBarView* progress = playerProgress.get()) {
        progress->UpdateLevelText();
        progress->gameObject().SetActive(mode != LevelMode::Endless && !emoji);
    }
    SetActive(playerPosText, mode != LevelMode::Endless);

    if (engine::ui::RectTransform* roulette = RectOf(powerUpView))
        roulette->SetAnchoredPosition(mode == LevelMode::Endless ? PowerUpViewEndlessPosition : PowerUpViewPosition);
    if (EndlessModeHUD* endless = endlessModeHUD.get()) {
        endless->gameObject().SetActive(mode == LevelMode::Endless);
        if (mode == LevelMode::Endless) endless->UpdateCurrentScoreText();
    }

    // Outside jurassic mode the elimination counter is used. If the remote record hides the
    // widgets, it is only initialised: its own Start skips that in this case, and it needs the
    // kill handler to show itself briefly after a kill.
    if (mode != LevelMode::Jurassic) {
        SetActive(killCountPopUp, false);
        if (KillCountPopUp* counter = killCountPopUpElimination.get()) {
            if (record.HideKillAndQualifyWidgets) {
                counter->Init();
            } else if (!emoji) {
                counter->gameObject().SetActive(true);
                counter->Show();
            }
        }
    } else if (!emoji) {
        SetActive(killCountPopUpElimination, false);
        if (KillCountPopUp* counter = killCountPopUp.get()) {
            counter->gameObject().SetActive(true);
            counter->Show();
        }
    }

    // Fills in the position at once instead of waiting for the next change event. Without a
    // player, -1 takes the out-of-range path, which shows the number instead of a badge.
    const auto* player = PlayerController::Instance();
    UpdatePositionText(player ? player->CurrentRacePosition : -1);
}

void InGameScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    if (QualificationPopUp* qualification = qualificationPopUp.get()) qualification->Hide();
    _showProgress = false;
}

void InGameScreen::Update() {
    const LevelMode mode = LevelManager::CurrentMode();
    if (_initialised && _showProgress) {
        const auto* ui = Trevant::UISystem::UIManager::Instance();
        const auto* current = ui ? ui->CurrentScreen() : nullptr;
        // Progress moves only while the current screen is of this type, so a screen opened over
        // the HUD pauses it.
        if (current && current->Type() == Type())
            if (ProgressBarView* progress = playerProgress.get()) {
                const auto* player = PlayerController::Instance();
                const Controller::CharController* racer = player ? player->characterController.get() : nullptr;
                const GameManager* game = GameManager::Instance();
                // The game reports percent and the bar takes a fraction: 45 becomes 0.45. A
                // missing racer or game gives 0.
                const float p = racer && game ? game->GetPlayerProgressPercent(*racer) / 100.0f : 0.0f;
                progress->SetProgress(nullptr, 0.0f, p, 0.0f, true);
            }
    }
    if (mode == LevelMode::Endless)
        if (EndlessModeHUD* endless = endlessModeHUD.get()) {
            endless->UpdateCurrentScoreText();
            const PowerUpView* roulette = powerUpView.get();
            // Decided anew each frame, so the endless HUD gives way while the roulette's view
            // group is active and returns by itself afterwards.
            endless->gameObject().SetActive(!(roulette && roulette->IsViewGroupActive()));
        }
}

void InGameScreen::HideButton() { SetActive(backButton, false); }

// The level is marked as not loaded before the cover goes up; otherwise the cover's readiness
// check could pass on the course being left.
void InGameScreen::Callback_OnBackButtonClicked() {
    if (GameManager* game = GameManager::Instance()) game->GameAborted();
    if (LevelManager* level = LevelManager::Instance()) level->SetLevelLoaded(false);
    Trevant::Common::View::LoadingView::Show(
        [] {
            // Shared by both branches below, so the player leaves to the menu with or without an
            // ads controller.
            auto leave = [] {
                if (auto* rounds = EliminationRaceManager::Instance()) rounds->LeaveToMainMenu();
            };
            if (auto* ads = AdsController::Instance())
                ads->ShowInterstitial(leave, false, AnalyticsController::HombeBUuttoFS, InterstitialCategory::Fail);
            else
                leave();
        },
        [] {
            const LevelManager* level = LevelManager::Instance();
            return level && level->IsLoaded();
        },
        false, true);
}

// Takes a 0-based position. With four badges, 2 lights the third badge, while 4 has none and is
// shown as the number 5.
void InGameScreen::UpdatePositionText(int racePosition) {
    if (LevelManager::CurrentMode() == LevelMode::Endless) return;
    if (racePosition < 0 || static_cast<std::size_t>(racePosition) >= ranks.size()) {
        if (engine::ui::CanvasGroup* bg = _playerPosBgCanvasGroup.get()) bg->SetAlpha(1.0f);
        HideRanks();
    } else {
        if (engine::ui::CanvasGroup* bg = _playerPosBgCanvasGroup.get()) bg->SetAlpha(0.0f);
        SetActive(playerPosText, false);
        for (std::size_t i = 0; i < ranks.size(); ++i) SetActive(ranks[i], static_cast<int>(i) == racePosition);
    }
    engine::ui::TextLabel* text = playerPosText.get();
    if (!text) return;
    text->SetText(std::to_string(racePosition + 1));
    if (engine::Transform* parent = text->transform().parent()) {
        // A punch still running is stopped and the scale put back to 1 first; otherwise quick
        // position changes would start from a half-punched scale and the text could stay
        // distorted.
        engine::tween::Kill(*parent);
        parent->SetLocalScale(engine::Vector3(1.0f));
        engine::tween::PunchScale(*parent, engine::Vector3(0.25f, 0.25f, 0.0f), PositionPunchDuration, 10, 1.0f)
            .SetEase(engine::tween::Ease::OutElastic);
    }
}

void InGameScreen::HideRanks() {
    for (const auto& rank : ranks)
        if (engine::GameObject* badge = rank.get(); badge && badge->activeSelf()) badge->SetActive(false);
    SetActive(playerPosText, true);
}
