/*
 * Declares the component that plays out the earned coins once a race is over.
 * VictoryScreenReworkManager drives it from outside through its VSRCanvas reference, calling
 * FetchCanvasInformation to prepare it and OnVictoryScreenShow to start the show. Work that spans
 * several frames is split into routines, with handles held beside the event subscriptions as
 * per-instance state. The remaining fields are scene references and tunable waits those steps draw
 * on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"

namespace engine::render {
// Forward declarations are enough here because these types are named only inside Ref and
// shared_ptr; a source that calls into them needs their full headers.
class ParticleSystem;
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Image;
class Slider;
class TextLabel;
}  // namespace engine::ui

// The victory canvas: the race's coins by source as an animated breakdown with a running total,
// the doubled amount for a rewarded video, collect and continue buttons and the world slider.
class VictoryScreenReworkCanvasSetup : public engine::Component {
public:
    static constexpr float ShowDelay = 0.2f;
    static constexpr float CoinTweenDuration = 0.2f;
    static constexpr float InfoShrinkDuration = 0.2f;
    static constexpr float RvButtonExtraWait = 0.4f;
    static constexpr float ContinueWait = 1.0f;
    static constexpr const char* FinishedBannerText = "Finished";

    // Unlike the constants above, these waits are ordinary members, so the values are defaults and
    // can differ between canvases.
    float _delayForFirstInfo = 0.61f;
    float _waitBetweenTwoInfo = 0.61f;
    float _infoScaleTimer = 0.8f;
    float _delayForTotalCoinAdd = 0.6f;
    std::string _killInfoKey = "Kill Reward";
    std::string _landingInfoKey = "Landing Bonus";
    std::string _perfectLandingInfoKey = "Perfect Landing Bonus";
    bool _collected = false;
    int totalCoinAmount = 0;
    // First, second and third place, then the banner of any other place.
    std::vector<engine::Ref<engine::GameObject>> _banners;
    std::vector<engine::Ref<engine::render::ParticleSystem>> _sliderParticles;
    engine::Ref<engine::GameObject> _sliderParticlesParent;
    std::vector<std::shared_ptr<engine::render::Sprite>> flags, racerIcon, newRacerIcons;

    engine::Ref<engine::ui::Image> _newCurrentEnvIcon, _newNextEnvIcon, _oldCurrentEnvIcon, _oldNextEnvIcon;
    engine::Ref<engine::GameObject> VSRCanvas;
    // Several names differ from those below only in case or underscore, but not in type: slider is
    // a Transform while _Slider is the widget, and cointext is a Transform while _Cointext is a
    // GameObject.
    engine::Ref<engine::Transform> leaderboard, currencyPanel, slider, cointext, buttonDoubleCoin, buttonContiune,
        newZonePopUp;
    engine::Ref<engine::ui::Slider> _Slider;
    engine::Ref<engine::GameObject> _Cointext, _ButtonDoubleCoin, _ButtonContiune;
    engine::Ref<engine::ui::TextLabel> _MultipliedMoney;
    engine::Ref<engine::GameObject> animatedCoins;
    engine::Ref<engine::ui::TextLabel> totalCoin, infoText, infoTextCoinAmount;
    engine::Ref<engine::ui::Image> infoTextCoinImage;

    void OnVictoryScreenShow();
    void AnimateEarnedCoins();
    void AddCoin(int earnedGold, bool shouldPlaySound);
    void AnimateCoins();
    void CheckRV(bool hasRV);
    void HideCollectButtons();
    void OnCollectAndContinueButtonPressed();
    void DisableAnimatedCoins();
    void OnGetEnvironmentPopUpValue(bool showUnlockPopup);
    void PlaySliderParticle();
    void EnvironemntSlider(const engine::ui::Slider& mainSlider);
    void FetchCanvasInformation();
    void SetAllScaleZero();
    void EnableBanners(int playerPosition);
    std::shared_ptr<engine::render::Sprite> GetRandomFlag() const;
    std::shared_ptr<engine::render::Sprite> GetRandomRacerIcon() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowRoutine();
    // The amounts come by value, so a breakdown keeps the figures it was started with even if the
    // manager zeroes its totals at the next countdown.
    engine::Routine BreakdownRoutine(int kill, int glide, int landing, int position);
    engine::Routine InfoShrinkRoutine();

    engine::PerInstance<engine::RoutineHandle> _breakdown, _infoShrink, _show;
    engine::PerInstance<engine::Subscription> _victoryShow, _hideCollect, _popUpValue;
    engine::PerInstance<int> _rvLoadedToken;
};
