#pragma once

#include <memory>

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

class SwipeDetector;
struct SwipeData;
namespace engine {
class GameObject;
}  // namespace engine
namespace engine::render {
class Camera;
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace Controller {

class CharController;

// The release-to-fly jump meter of one racer: the player charges it by holding a finger down (or
// it charges by itself and an upward swipe releases it), bots charge it continuously; its fill
// sets the next jump's height and forward speed. Charging and draining are per frame.
class JumpController : public engine::Component {
public:
    bool _simplifyParameteresCalculations = false;
    bool _showHint = false;
    engine::Ref<engine::GameObject> _hintObj;
    bool showUI = true;
    engine::Ref<CharController> _characterController;
    engine::Ref<SwipeDetector> _swipeDetector;
    engine::Ref<engine::GameObject> _rectFillObject;
    engine::Ref<engine::ui::Image> _rectFillImage;
    engine::Ref<engine::GameObject> _circleFillObject;
    engine::Ref<engine::ui::Image> _circleFillImage;
    std::shared_ptr<engine::render::Sprite> _greedCircleSprite;
    std::shared_ptr<engine::render::Sprite> _redCircleSprite;
    float jumpMeterIncrease = 0.01f;
    float jumpMeterDecrease = 0.005f;
    float jumpThreshold = 50.0f;
    bool depleteWhenNoInput = true;
    // Charging factor over the current fill amount (0..1).
    engine::anim::AnimationCurve increaseCurveMultiplier = engine::anim::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float minJumpHeight = 5.0f;
    float maxJumpHeight = 10.0f;
    float bonusJumpHeight = 5.0f;
    float minJumpForwardSpeed = 1.5f;
    float maxJumpForwardSpeed = 2.0f;
    float bonusJumpForwardSpeed = 0.5f;
    engine::Ref<engine::ui::Image> _fillImage;
    engine::Ref<engine::GameObject> _fillObject;
    float currJumpMeterFill = 0.0f;
    float maxJumpMeterFill = 100.0f;
    bool reachedThreshold = false;
    bool reachedFull = false;
    bool _isJumping = false;
    bool _isSliderShown = false;
    bool _isInputOn = false;
    engine::Ref<engine::render::Camera> mainCamera;

    // Parameters of the next jump.
    float ForwardSpeed = 1.0f;
    float JumpHeight = 0.0f;

    bool IsBot() const;
    bool AutoChargeJump() const;
    bool IsOnTube() const;
    // The fill as a share of the maximum: the shape's fill amount.
    float FillAmount() const;

    bool CanJump() const { return currJumpMeterFill >= jumpThreshold - 0.5f; }
    void CalculateJumpParameters(float defaultForwardSpeed, float defaultJumpHeight);
    float GetJumpHeight(float defaultJumpHeight) const;
    float GetForwardSpeed(float defaultForwardSpeed) const;

    void Jump();
    void OnTouch();
    void OnTouchDrag(engine::Vector2 deltaPosition);
    void OnTouchUp(engine::Vector2 deltaPosition);
    void OnSwipe(const SwipeData& swipeData);

    // A jump left the tube.
    void OnJump();
    // The racer landed on a tube.
    void OnLand();
    void OnRevive();
    void OnRaceStart();
    void OnEnteredPool();

    void FillJumpMeter();
    void FillSliderUI();
    void ShowMeter();
    void HideMeter();
    void ResetJumpMeter();
    void TryChangeSliderState();
    void InitFillImage();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool ReleaseToFly() const;
    bool RaceRuns() const;
    float Scaled(float min, float max, float bonus) const;

    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};

}  // namespace Controller
