/*
 * Runs the charge meter that sets how high and fast the racer's next jump goes. Touch events or
 * Update raise currJumpMeterFill while the racer is on a tube, FillSliderUI copies it to the
 * image, and CalculateJumpParameters turns the shown fill into JumpHeight and ForwardSpeed. Jump
 * just passes the request on to the racer; OnJump then empties and hides the meter and blocks
 * charging through _isJumping until OnLand, OnRevive or OnRaceStart clears it. InitFillImage must
 * run first, since the drawing methods work on the shape it picks.
 */
#include "racers/JumpController.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/tutorials/TutorialEvents.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/TouchManager.h"
#include "racers/input/SwipeDetector.h"

namespace Controller {

namespace {
const NewGameplayConfig& Gameplay() { return FeatureManager::Configuration().NewGamplayConfig.Config(); }
}  // namespace

bool JumpController::IsBot() const {
    const CharController* racer = _characterController.get();
    return racer && !racer->IsPlayer();
}

// The swipe detector is part of the test because a swipe is the release in this mode; without one
// the meter falls back to touch charging.
bool JumpController::AutoChargeJump() const { return Gameplay().AutoChargeJump && _swipeDetector; }

bool JumpController::IsOnTube() const {
    const CharController* racer = _characterController.get();
    return racer && racer->CharacterStatus() == CharacterStatus::OnTube;
}

bool JumpController::ReleaseToFly() const {
    const CharController* racer = _characterController.get();
    return racer && racer->IsReleaseToFlyEnabled();
}

bool JumpController::RaceRuns() const { return *GameManager::GameStarted; }

float JumpController::FillAmount() const {
    // The image wins over the meter value: after OnJump empties the meter, the image keeps the old
    // fill until the next FillSliderUI.
    if (const auto* image = _fillImage.get()) return image->fillAmount();
    return maxJumpMeterFill > 0.0f ? currJumpMeterFill / maxJumpMeterFill : 0.0f;
}

// Linear from min to max over the fill, plus the bonus once the meter is full. With the default
// heights 5, 10 and 5, half a meter gives 7.5, just under full gives almost 10 and full gives 15.
float JumpController::Scaled(float min, float max, float bonus) const {
    const float f = FillAmount();
    return min + (max - min) * std::clamp(f, 0.0f, 1.0f) + (f >= 1.0f ? bonus : 0.0f);
}

float JumpController::GetJumpHeight(float defaultJumpHeight) const {
    if (_simplifyParameteresCalculations) return defaultJumpHeight;
    return Scaled(minJumpHeight, maxJumpHeight, bonusJumpHeight);
}

float JumpController::GetForwardSpeed(float defaultForwardSpeed) const {
    if (_simplifyParameteresCalculations) return defaultForwardSpeed;
    return Scaled(minJumpForwardSpeed, maxJumpForwardSpeed, bonusJumpForwardSpeed);
}

void JumpController::CalculateJumpParameters(float defaultForwardSpeed, float defaultJumpHeight) {
    JumpHeight = GetJumpHeight(defaultJumpHeight);
    ForwardSpeed = GetForwardSpeed(defaultForwardSpeed);
}

void JumpController::InitFillImage() {
    if (auto* circle = _circleFillImage.get()) circle->SetSprite(_redCircleSprite);
    if (auto* o = _circleFillObject.get()) o->SetActive(false);
    if (auto* o = _rectFillObject.get()) o->SetActive(false);
    const bool circle = Gameplay().JumpBarVisualisation == NewGameplayConfig::JumpBarType::Circle;
    _fillObject = circle ? _circleFillObject : _rectFillObject;
    _fillImage = circle ? _circleFillImage : _rectFillImage;
}

void JumpController::Start() {
    InitFillImage();
    mainCamera = engine::render::Camera::main();
    if (!ReleaseToFly()) {
        if (auto* o = _fillObject.get()) o->SetActive(false);
        return;
    }
    const CharController* racer = _characterController.get();
    const bool player = racer && racer->IsPlayer();
    auto& subs = subscriptions_.value;
    if (AutoChargeJump() && player)
        subs.push_back(_swipeDetector->OnSwipe.Subscribe([this](const SwipeData& swipe) { OnSwipe(swipe); }));
    if (player) {
        if (auto* touch = Managers::TouchManager::Instance()) {
            subs.push_back(touch->OnTouchUp.Subscribe([this](engine::Vector2 d) { OnTouchUp(d); }));
            subs.push_back(touch->OnTouchDrag.Subscribe([this](engine::Vector2 d) { OnTouchDrag(d); }));
        }
        subs.push_back(EventBus::OnRevive->Subscribe([this] { OnRevive(); }));
    }
    subs.push_back(EventBus::OnReadyToRace->Subscribe([this] { OnRaceStart(); }));
    subs.push_back(EventBus::OnEnterPool->Subscribe([this] { OnEnteredPool(); }));
    FillSliderUI();
    if (showUI)
        if (auto* o = _fillObject.get()) o->SetActive(true);
}

// The handlers capture this, so they must not outlive the component.
void JumpController::OnDestroy() { subscriptions_.value.clear(); }

void JumpController::Update() {
    if (!RaceRuns() || !ReleaseToFly()) return;
    if (auto* hint = _hintObj.get()) hint->SetActive(_showHint && CanJump() && IsOnTube());
    // Runs before the jumping check, so a hidden meter comes back as soon as the racer is on a
    // tube, even if OnLand has not arrived yet.
    TryChangeSliderState();
    if (_isJumping) return;
    if (IsOnTube()) {
        // Draining comes before charging so that an automatic charge can rest at full: with the
        // defaults and a curve value of 1, 100 drops to 99.995 and is clamped back to 100. The
        // other way round it would end the frame at 99.995 and miss the full-meter bonus.
        if (!IsBot() && !_isInputOn && depleteWhenNoInput)
            currJumpMeterFill = std::clamp(currJumpMeterFill - jumpMeterDecrease, 0.0f, maxJumpMeterFill);
        if (AutoChargeJump())
            FillJumpMeter();
        else if (IsBot())
            FillJumpMeter();
    }
    FillSliderUI();
}

void JumpController::LateUpdate() {
    if (!ReleaseToFly()) return;
    auto* shape = _fillObject.get();
    const auto* camera = mainCamera.get();
    // Copying the camera's rotation after the frame's updates keeps the meter facing the viewer as
    // the racer turns.
    if (shape && camera) shape->transform().SetRotation(camera->transform().rotation());
}

void JumpController::FillJumpMeter() {
    const float factor = increaseCurveMultiplier.Evaluate(FillAmount());
    currJumpMeterFill = std::clamp(currJumpMeterFill + jumpMeterIncrease * factor, 0.0f, maxJumpMeterFill);
}

void JumpController::FillSliderUI() {
    if (!showUI) return;
    // Kept because reachedThreshold is overwritten before the sprite swap below, which needs the
    // old and the new state to act just on a crossing.
    const bool wasThreshold = reachedThreshold;
    engine::GameObject* shape = _fillObject.get();
    // Punches once when the threshold is crossed upwards. A threshold equal to the maximum skips
    // the punch and leaves the signal to the full-meter pulse.
    if (shape && jumpThreshold < maxJumpMeterFill && currJumpMeterFill >= jumpThreshold && !reachedThreshold) {
        engine::tween::PunchScale(shape->transform(), engine::Vector3(1.1f), 0.25f, 10, 1.0f);
    } else if (shape && currJumpMeterFill >= maxJumpMeterFill && !reachedFull) {
        engine::tween::Scale(shape->transform(), 1.25f, 0.1f)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetId("fullScale");
    }
    reachedThreshold = currJumpMeterFill >= jumpThreshold;
    reachedFull = currJumpMeterFill >= 100.0f;
    if (auto* image = _fillImage.get())
        image->SetFillAmount(maxJumpMeterFill > 0.0f ? currJumpMeterFill / maxJumpMeterFill : 0.0f);
    if (auto* circle = _circleFillImage.get()) {
        if (reachedThreshold && !wasThreshold) circle->SetSprite(_greedCircleSprite);
        if (!reachedThreshold && wasThreshold) circle->SetSprite(_redCircleSprite);
    }
}

void JumpController::OnTouch() {
    if (!IsOnTube() || IsBot() || !RaceRuns() || _isJumping) return;
    // Stays set until the finger lifts, so the meter holds its charge between drag events instead
    // of draining.
    _isInputOn = true;
    FillJumpMeter();
}

void JumpController::OnTouchDrag(engine::Vector2) {
    if (!AutoChargeJump()) OnTouch();
}

void JumpController::OnTouchUp(engine::Vector2) {
    if (AutoChargeJump()) return;
    _isInputOn = false;
    // A release below the threshold is refused by Jump and keeps the charge, which can then drain
    // because the input flag is already off.
    Jump();
}

void JumpController::OnSwipe(const SwipeData& swipeData) {
    if (AutoChargeJump() && swipeData.Direction == SwipeDirection::Up) Jump();
}

void JumpController::Jump() {
    // CanJump allows half a point of slack: with the default threshold of 50, a fill of 49.5 is
    // enough.
    if (!IsOnTube() || !RaceRuns() || !ReleaseToFly() || _isJumping || IsBot() || !CanJump()) return;
    if (auto* racer = _characterController.get()) racer->JumpFromMeter();
}

void JumpController::OnJump() {
    // The order matters: ResetJumpMeter clears _isJumping and kills the shape's tweens, so called
    // later it would undo both the flag and the hiding.
    ResetJumpMeter();
    HideMeter();
    _isJumping = true;
    if (const CharController* racer = _characterController.get(); racer && racer->IsPlayer())
        Trevant::Features::ContextualTutorials::TutorialEvents::PlayerJumped();
}

void JumpController::OnLand() {
    if (!_isJumping) return;
    ShowMeter();
    _isJumping = false;
}

void JumpController::OnRevive() {
    // No _isJumping check here, as the meter may have been hidden without a jump, for example by
    // OnEnteredPool. The charge is kept.
    ShowMeter();
    _isJumping = false;
}

void JumpController::OnRaceStart() {
    ResetJumpMeter();
    FillSliderUI();
    ShowMeter();
    if (const CharController* racer = _characterController.get())
        if (const auto* body = racer->GetCharRigidController()) ForwardSpeed = body->ForwardSpeed;
}

void JumpController::OnEnteredPool() { HideMeter(); }

void JumpController::ShowMeter() {
    _isSliderShown = true;
    if (auto* shape = _fillObject.get())
        engine::tween::Scale(shape->transform(), 1.0f, 0.25f).SetEase(engine::tween::Ease::InOutQuad);
}

void JumpController::HideMeter() {
    _isSliderShown = false;
    if (auto* shape = _fillObject.get())
        engine::tween::Scale(shape->transform(), 0.0f, 0.25f).SetEase(engine::tween::Ease::InOutQuad);
}

void JumpController::ResetJumpMeter() {
    currJumpMeterFill = 0.0f;
    reachedThreshold = false;
    reachedFull = false;
    _isJumping = false;
    if (auto* shape = _fillObject.get()) {
        engine::tween::Kill(shape->transform());
        shape->transform().SetLocalScale(engine::Vector3(1.0f));
    }
}

void JumpController::TryChangeSliderState() {
    if (!_isSliderShown && IsOnTube()) ShowMeter();
}

}  // namespace Controller
