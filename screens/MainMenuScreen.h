#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class TextLabel;
}  // namespace engine::ui

// The home tab: puts the game camera at the menu pose and offers the play buttons, the
// start-with-boost button, the cup button, the endless button and the league widget, each as the
// first-time flow allows. Opening it raises EventBus::OnMainMenu.
class MainMenuScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr const char* FTUE_CARDS_SCREEN_COINS_ADJUSTED_KEY = "FTUE_CARDS_SCREEN_COINS_ADJUSTED";
    // Before the chest room or the league screen opens over the menu.
    static constexpr float OpenScreenDelay = 0.3f;
    static constexpr float MenuFieldOfView = 65.0f;
    static constexpr float MenuFarClipPlane = 100.0f;
    static constexpr engine::Vector3 MenuCameraRotation{32.0f, 3.0f, 0.0f};

    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> PlayerProfileViewContent;
    engine::Ref<engine::GameObject> BoostRVButton;
    engine::Ref<engine::GameObject> EndlessModeButton;
    engine::Ref<engine::ui::TextLabel> EndlessModeBestScore;
    engine::Ref<engine::GameObject> CupHUD;
    engine::Ref<engine::GameObject> LeaguesWidget;
    engine::Vector3 _highCameraLocalPosition{0.0f, 3.0f, -6.0f};
    engine::Vector3 _lowCameraLocalPosition{0.0f, 2.0f, -6.0f};

    engine::TypeKey Type() const override { return engine::TypeKey::Of<MainMenuScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    engine::Vector3 CameraLocalPosition() const;

    void Callback_OnPlayButtonClicked();
    void Callback_OnPlayWithBoosterButtonClicked();
    void Callback_OnCupHUDButtonClicked();
    void Callback_OnEndlessModeButtonClicked();
    // A race started from the menu takes the gem bubble away.
    static void HideRewardBubble();

protected:
    void Start() override;

private:
    void ApplyFlowLevel();
    void SetUpEndlessButton();
    engine::Routine ShowEndlessButtonRoutine();
    engine::Routine OpenLeaguesScreenRoutine();
    engine::Routine OpenChestroomRoutine();

    engine::PerInstance<engine::RoutineHandle> _endless;
    engine::PerInstance<engine::RoutineHandle> _leagues;
};

// A play button of the menu.
class MainMenuPlayButton : public engine::Component {
public:
    void Callback_OnPlayButtonClicked();
};
