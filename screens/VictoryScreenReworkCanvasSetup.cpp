/*
 * Runs the victory screen's coin display: the total counts up bonus by bonus, then the collect
 * buttons appear. The show event starts ShowRoutine, which after a delay starts BreakdownRoutine
 * through AnimateEarnedCoins; that one feeds the bonuses to AddCoin, which tweens totalCoinAmount
 * and its label. The _collected flag, cleared on each show and set by HideCollectButtons, keeps
 * late routines and video events from bringing the buttons back. Other methods serve the banners,
 * icons and environment slider.
 */
#include "screens/VictoryScreenReworkCanvasSetup.h"

#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "screens/AnimationRegulator.h"
#include "screens/VictoryScreenReworkManager.h"

namespace {

template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* p = ref.get()) p->gameObject().SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::string_view text) {
    if (engine::ui::TextLabel* l = label.get()) l->SetText(text);
}

void Regulate(engine::Component* component) {
    if (!component) return;
    if (auto* regulator = component->GetComponent<AnimationRegulator>()) regulator->Animate();
}

}  // namespace

void VictoryScreenReworkCanvasSetup::OnEnable() {
    if (auto* manager = VictoryScreenReworkManager::Instance()) manager->VSRCanvas = this;
    _victoryShow.value = EventBus::OnVictoryScreenShow->Subscribe([this] { OnVictoryScreenShow(); });
    _hideCollect.value = EventBus::OnHideCollectButton->Subscribe([this] { HideCollectButtons(); });
    _popUpValue.value = EventBus::OnGetEnvironmentPopUpValue->Subscribe([this](bool show) { OnGetEnvironmentPopUpValue(show); });
    // The video callback holds a checked reference instead of a bare this pointer, so a call that
    // comes after the canvas is destroyed does nothing.
    const engine::Ref<VictoryScreenReworkCanvasSetup> self(this);
    _rvLoadedToken.value = KelmorTarvo::SubscribeOnRewardedVideoLoaded([self](bool loaded) {
        if (auto* canvas = self.get()) canvas->CheckRV(loaded);
    });
}

void VictoryScreenReworkCanvasSetup::OnDisable() {
    _victoryShow.value.Reset();
    _hideCollect.value.Reset();
    _popUpValue.value.Reset();
    // This token is a plain value that releases nothing by itself, so it is handed back explicitly
    // and then cleared.
    KelmorTarvo::UnSubscribeOnRewardedVideoLoaded(_rvLoadedToken.value);
    _rvLoadedToken.value = 0;
}

void VictoryScreenReworkCanvasSetup::OnVictoryScreenShow() {
    _collected = false;
    SetActive(_ButtonDoubleCoin, false);
    SetActive(_ButtonContiune, false);
    SetActive(_Slider, false);
    SetActive(_Cointext, false);
    // Stops a delay still running from an earlier show, so the coins aren't started twice.
    StopRoutine(_show.value);
    _show.value = StartRoutine(ShowRoutine());
}

engine::Routine VictoryScreenReworkCanvasSetup::ShowRoutine() {
    co_await engine::WaitForSeconds(ShowDelay);
    SetActive(animatedCoins, true);
    AnimateEarnedCoins();
}

void VictoryScreenReworkCanvasSetup::AnimateEarnedCoins() {
    const auto* manager = VictoryScreenReworkManager::Instance();
    const int kill = manager ? manager->earnedKillGold : 0;
    const int glide = manager ? manager->earnedGlideGold : 0;
    const int landing = manager ? manager->earnedLandingGold : 0;
    const int position = manager ? manager->earnedPositionGold : 0;
    // The offer doubles the whole reward: 50 + 30 + 20 + 100 shows 400. Without a manager all four
    // amounts are 0.
    SetText(_MultipliedMoney, std::to_string(2 * (kill + glide + landing + position)));
    if (engine::ui::TextLabel* text = infoText.get()) text->transform().SetLocalScale(engine::Vector3(0.0f));
    SetText(totalCoin, std::to_string(totalCoinAmount));
    StopRoutine(_breakdown.value);
    _breakdown.value = StartRoutine(BreakdownRoutine(kill, glide, landing, position));
}

engine::Routine VictoryScreenReworkCanvasSetup::BreakdownRoutine(int kill, int glide, int landing, int position) {
    // The position reward is the base of the count: the total runs from its current value to this
    // amount, not by this amount.
    AddCoin(position, false);
    SetText(infoText, "");
    SetText(infoTextCoinAmount, "");
    SetActive(infoTextCoinImage, false);
    co_await engine::WaitForSeconds(_delayForFirstInfo);
    const struct {
        int amount;
        const std::string* key;
        bool waitAfter;
    } items[] = {{kill, &_killInfoKey, true}, {glide, &_landingInfoKey, true}, {landing, &_perfectLandingInfoKey, false}};
    for (const auto& item : items) {
        // A bonus of 0 gets no text and costs just one frame.
        if (item.amount == 0) {
            co_await engine::NextFrame{};
            continue;
        }
        SetText(infoTextCoinAmount, "+" + std::to_string(item.amount));
        // Reads the total as it stands, so the count before must have ended: _delayForFirstInfo
        // has to cover CoinTweenDuration, and _waitBetweenTwoInfo the coin delay plus
        // CoinTweenDuration. With a base of 100 and bonuses of 50, 30 and 20 the targets are 150,
        // 180 and 200.
        const int target = totalCoinAmount + item.amount;
        SetText(infoText, *item.key);
        AnimateCoins();
        const engine::Ref<VictoryScreenReworkCanvasSetup> self(this);
        engine::tween::DelayedCall(_delayForTotalCoinAdd, [self, target] {
            if (auto* canvas = self.get()) canvas->AddCoin(target, true);
        }).SetTarget(*this);
        if (item.waitAfter) co_await engine::WaitForSeconds(_waitBetweenTwoInfo);
    }
    // With a video ready the double button comes first and the continue button ContinueWait
    // seconds later; without one the continue button just waits that long.
    if (KelmorTarvo::IsRewardedVideoAvailable()) {
        co_await engine::WaitForSeconds(_infoScaleTimer + RvButtonExtraWait);
        CheckRV(true);
        co_await engine::WaitForSeconds(ContinueWait);
    } else {
        co_await engine::WaitForSeconds(ContinueWait);
    }
    // Checked after the waits, because the player may have collected in the meantime.
    if (!_collected) SetActive(_ButtonContiune, true);
}

// earnedGold is the new total to reach, not an amount to add. Steps are cut to whole coins, so
// 149.7 shows 149, and the last step lands on the target itself. Each step also asks for a haptic,
// while the sound waits for the end and is left out for the base count.
void VictoryScreenReworkCanvasSetup::AddCoin(int earnedGold, bool shouldPlaySound) {
    const engine::Ref<VictoryScreenReworkCanvasSetup> self(this);
    engine::tween::Virtual<float>(static_cast<float>(totalCoinAmount), static_cast<float>(earnedGold),
                                  CoinTweenDuration,
                                  [self](const float& value) {
                                      auto* canvas = self.get();
                                      if (!canvas) return;
                                      canvas->totalCoinAmount = static_cast<int>(value);
                                      SetText(canvas->totalCoin, std::to_string(canvas->totalCoinAmount));
                                      if (const GameManager* game = GameManager::Instance())
                                          game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
                                  })
        .SetTarget(*this)
        .OnComplete([shouldPlaySound] {
            if (!shouldPlaySound) return;
            if (auto* sounds = SoundEffect::Instance()) sounds->Play_VictoryScreenCoinAdd();
        });
}

void VictoryScreenReworkCanvasSetup::AnimateCoins() {
    // A shrink still waiting from the previous bonus would collapse the new text too early.
    StopRoutine(_infoShrink.value);
    SetActive(infoTextCoinImage, true);
    Regulate(infoText.get());
    Regulate(infoTextCoinAmount.get());
    Regulate(infoTextCoinImage.get());
    _infoShrink.value = StartRoutine(InfoShrinkRoutine());
}

engine::Routine VictoryScreenReworkCanvasSetup::InfoShrinkRoutine() {
    co_await engine::WaitForSeconds(_infoScaleTimer);
    if (engine::ui::TextLabel* text = infoText.get()) engine::tween::Scale(text->transform(), 0.0f, InfoShrinkDuration);
}

// Called by the breakdown and by the rewarded-video event, so a false value can take the button
// away again. After collecting it has no effect.
void VictoryScreenReworkCanvasSetup::CheckRV(bool hasRV) {
    if (!_collected) SetActive(_ButtonDoubleCoin, hasRV);
}

void VictoryScreenReworkCanvasSetup::HideCollectButtons() {
    _collected = true;
    SetActive(_ButtonDoubleCoin, false);
    SetActive(_ButtonContiune, false);
}

void VictoryScreenReworkCanvasSetup::OnCollectAndContinueButtonPressed() {
    if (engine::ui::Image* icon = _newCurrentEnvIcon.get())
        if (const engine::ui::Image* old = _oldCurrentEnvIcon.get()) icon->SetSprite(old->sprite());
    if (engine::ui::Image* icon = _newNextEnvIcon.get())
        if (const engine::ui::Image* old = _oldNextEnvIcon.get()) icon->SetSprite(old->sprite());
    SetActive(_Slider, true);
    DisableAnimatedCoins();
}

void VictoryScreenReworkCanvasSetup::DisableAnimatedCoins() { SetActive(animatedCoins, false); }

void VictoryScreenReworkCanvasSetup::OnGetEnvironmentPopUpValue(bool showUnlockPopup) {
    (void)showUnlockPopup;
    PlaySliderParticle();
}

void VictoryScreenReworkCanvasSetup::PlaySliderParticle() {
    SetActive(_sliderParticlesParent, true);
    const float value = _Slider ? _Slider->value() : 0.0f;
    // Splits the slider into fifths: 0.5 gives 2 - 1 = 1, the second particle system, and a full
    // slider gives 4, the fifth. Below 0.2 the index is -1 and no particles play, though the sound
    // still does.
    const int index = static_cast<int>(value * 5.0f) - 1;
    if (index >= 0 && static_cast<std::size_t>(index) < _sliderParticles.size())
        if (engine::render::ParticleSystem* particles = _sliderParticles[static_cast<std::size_t>(index)].get())
            particles->Play();
    if (auto* sounds = SoundEffect::Instance()) sounds->Play_EnvironmentReach();
}

void VictoryScreenReworkCanvasSetup::EnvironemntSlider(const engine::ui::Slider& mainSlider) {
    if (engine::ui::Slider* own = _Slider.get()) own->SetValue(mainSlider.value());
}

void VictoryScreenReworkCanvasSetup::FetchCanvasInformation() {
    // Passing false keeps the pop-up's local placement, now relative to its new parent.
    if (engine::Transform* popUp = newZonePopUp.get()) popUp->SetParent(&transform(), false);
    for (const auto* t : {&currencyPanel, &slider, &cointext, &buttonDoubleCoin, &buttonContiune}) SetActive(*t, false);
    SetActive(_Slider, false);
    SetActive(VSRCanvas, true);
}

void VictoryScreenReworkCanvasSetup::SetAllScaleZero() {
    for (const auto* t : {&currencyPanel, &slider, &cointext, &buttonDoubleCoin, &buttonContiune, &newZonePopUp})
        if (engine::Transform* transform = t->get()) transform->SetLocalScale(engine::Vector3(0.0f));
}

void VictoryScreenReworkCanvasSetup::EnableBanners(int playerPosition) {
    for (const auto& banner : _banners) SetActive(banner, false);
    // Leaves before size() - 1, which would wrap around to a huge unsigned value for an empty
    // list; no sound plays then either.
    if (_banners.empty()) return;
    // The last banner is shared by everyone without one of their own. With four banners, positions
    // 0 to 2 show theirs and position 5 shows the last; with three, position 2 already falls to
    // the last.
    if (playerPosition >= 0 && playerPosition <= 2 && static_cast<std::size_t>(playerPosition) < _banners.size() - 1) {
        SetActive(_banners[static_cast<std::size_t>(playerPosition)], true);
    } else if (engine::GameObject* last = _banners.back().get()) {
        last->SetActive(true);
        if (auto* label = last->GetComponentInChildren<engine::ui::TextLabel>(true)) label->SetText(FinishedBannerText);
    }
    if (FeatureManager::Configuration().SoundEffects())
        if (auto* sounds = SoundEffect::Instance()) sounds->Play_WinPosition(playerPosition);
}

std::shared_ptr<engine::render::Sprite> VictoryScreenReworkCanvasSetup::GetRandomFlag() const {
    if (flags.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound, as size() itself is no valid index.
    // An empty list gives null, which callers must expect.
    return flags[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(flags.size())))];
}

// Draws like GetRandomFlag, with null for an empty list.
std::shared_ptr<engine::render::Sprite> VictoryScreenReworkCanvasSetup::GetRandomRacerIcon() const {
    if (newRacerIcons.empty()) return nullptr;
    return newRacerIcons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(newRacerIcons.size())))];
}
