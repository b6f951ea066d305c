#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class CanvasGroup;
class TextLabel;
}  // namespace engine::ui
class AbTestObjectsSelector;
class ChestRoomKeysPopUp;
class EndlessModeHUD;
class KillCountPopUp;
class PowerUpView;
class ProgressBarView;
class QualificationPopUp;
class TransformSpeedTracker;

// The race HUD: course progress with the player's and the leading bot's markers, the player's
// race position (a badge per position or a number), the kill counters, the elimination widget,
// the chest-room keys, the power-up roulette, the endless score and the back button.
class InGameScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr float KillPanelEndlessLift = 60.0f;
    static constexpr engine::Vector2 PowerUpViewEndlessPosition{0.0f, -200.0f};
    static constexpr engine::Vector2 PowerUpViewPosition{0.0f, -400.0f};
    static constexpr float PositionPunchDuration = 0.35f;

    engine::Vector3 _killPanelInitialAnchoredPosition{0.0f};
    engine::Ref<ProgressBarView> playerProgress;
    engine::Ref<engine::ui::TextLabel> playerPosText;
    engine::Ref<engine::ui::CanvasGroup> _playerPosBgCanvasGroup;
    engine::Ref<ChestRoomKeysPopUp> chestRoomKeysPopUp;
    // Used in the jurassic mode.
    engine::Ref<KillCountPopUp> killCountPopUp;
    // Used in the other modes.
    engine::Ref<KillCountPopUp> killCountPopUpElimination;
    engine::Ref<QualificationPopUp> qualificationPopUp;
    // One badge per 0-based race position.
    std::vector<engine::Ref<engine::GameObject>> ranks;
    engine::Ref<EndlessModeHUD> endlessModeHUD;
    engine::Ref<PowerUpView> powerUpView;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<AbTestObjectsSelector> ranksObjectsSelector;
    bool _initialised = false;
    bool _showProgress = false;
    // The player's racer's speed readout; the screen itself does not read it, the racer's air
    // animation speed does.
    engine::Ref<TransformSpeedTracker> SpeedTracker;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<InGameScreen>(); }

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    // Hides the back button at the end of a jurassic race.
    void HideButton();
    void Callback_OnBackButtonClicked();
    void UpdatePositionText(int racePosition);
    void HideRanks();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();

    engine::PerInstance<engine::Subscription> _positionChanged;
    engine::PerInstance<engine::Subscription> _backClicked;
};
