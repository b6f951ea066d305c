#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class TextLabel;
}  // namespace engine::ui
class EndlessModeHUD;
class PlayerProfileView;
class ProgressBarView;
class QualificationPopUp;

// The offer after the player's fall: how far the player got, the coins so far, a countdown and
// one revive button (free on a free-revive level, gems once the video revive is used, else a
// rewarded video). The countdown's end or the restart button leaves the race.
class ReviveScreen : public Trevant::UISystem::UIScreen {
public:
    engine::Ref<ProgressBarView> reviveCountDown;
    engine::Ref<ProgressBarView> playerProgress;
    engine::Ref<engine::GameObject> playerIndicator;
    engine::Ref<PlayerProfileView> playerProfileView;
    // Its text is the coins earned so far ("x" of the translated line).
    engine::Ref<engine::ui::TextLabel> bonusCoinsText;
    engine::Ref<engine::GameObject> cupHUD;
    engine::Ref<QualificationPopUp> qualificationPopUp;
    engine::Ref<EndlessModeHUD> endlessModeHUD;
    engine::Ref<engine::GameObject> rvReviveButton;
    engine::Ref<engine::GameObject> gemReviveButton;
    engine::Ref<engine::GameObject> freeReviveButton;
    engine::Ref<engine::ui::TextLabel> gemReviveCostText;
    // The offer's pulse; off while a purchase runs.
    engine::Ref<engine::GameObject> reviveScaleWave;
    engine::Ref<engine::GameObject> inputBlocker;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<ReviveScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    // Seconds the offer lasts (the hybrid-meta record).
    static float ReviveCountDownDuration();

    // The gem or free offer in place of the video; forced after a failed or missing video, which
    // also stops the countdown for good.
    void ShowGemRevive(bool forceShowGemRevive);

    void Callback_OnReviveButtonClicked();
    void Callback_OnGemReviveButtonClicked();
    void Callback_OnFreeReviveButtonClicked();
    void Callback_OnRestartButtonClicked();
    void OnCountDownFinished();

    // The offer currently shown.
    enum class Offer { None, Video, Gems, Free };
    Offer ShownOffer() const;

protected:
    void Start() override;

private:
    void StopCountDown();
    void StartCountDown(void (ReviveScreen::*onEnd)());
    void OnGemPurchase(bool success);
    void RestartGame(bool showInterstitial);
    engine::Routine RetryGemReviveRoutine();

    engine::PerInstance<engine::RoutineHandle> _retry;
};
