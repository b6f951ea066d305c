/*
 * Points an arrow at the pool water from the edge of the screen while the water is out of view.
 * The countdown event finds the water, hands it to the distance counter and runs Init, which must
 * succeed before LateUpdate does anything. LateUpdate then asks IsArrowVisible whether to show the
 * arrow and has UpdateArrow place it with EdgePose. Entering the pool clears _isGameStarted, which
 * hides the arrow until another countdown sets it.
 */
#include "racers/GuidanceArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/EventBus.h"
#include "course/PoolController.h"
#include "platform/input/Screen.h"
#include "platform/runtime/Log.h"
#include "race/GameManager.h"
#include "racers/LandingGuidanceManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/camera/CameraController.h"

using Trevant::Features::LandingGuidance::Scripts::LandingGuidanceManager;

GuidanceArrow::Pose GuidanceArrow::EdgePose(const engine::Vector3& s, float width, float height,
                                            const ScreenMargins& margins, float rotationOffset) {
    // Offsets from the screen centre, so their signs tell which side the target is on.
    float x = s.x - width / 2.0f;
    float y = s.y - height / 2.0f;
    // Behind the camera the projection is mirrored.
    if (s.z < 0.0f) {
        x = -x;
        y = -y;
    }
    // Margins are shares of the screen size, taken from the side the target lies on; each must
    // stay below 0.5 to keep the divisors below positive.
    const float mh = x > 0.0f ? margins.right : margins.left;
    const float mv = y > 0.0f ? margins.top : margins.bottom;
    // The scale k tells how far beyond the margin frame the target lies on its farther axis, so
    // dividing by it lands on the frame. On a 1000 x 500 screen with margins of 0.1, an offset of
    // (800, 100) gives max(800 / 400, 100 / 200) = 2 and the arrow sits at (900, 300). A target
    // inside the frame has k below 1 and is pushed out to it.
    const float k = std::max(std::abs(x / (width / 2.0f - mh * width)), std::abs(y / (height / 2.0f - mv * height)));
    Pose pose;
    // A target exactly at the centre has no direction: leave the arrow there.
    pose.position = k > 0.0f ? engine::Vector3(width / 2.0f + x / k, height / 2.0f + y / k, std::abs(s.z) / k)
                             : engine::Vector3(width / 2.0f, height / 2.0f, std::abs(s.z));
    // The angle from atan2 is 0 to the right, so taking off 90 makes 0 point up: a target straight
    // above gives 0, one to the right -90, before the offset.
    pose.angle = std::atan2(y, x) * 180.0f / std::numbers::pi_v<float> - 90.0f + rotationOffset;
    return pose;
}

void GuidanceArrow::Awake() {
    ShowArrow(false);
    auto& subs = subscriptions_.value;
    subs.push_back(EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); }));
    subs.push_back(EventBus::OnEnterPool->Subscribe([this] { OnEnterPool(); }));
    if (_arrowObject) _arrowRectTransform = &_arrowObject->transform();
}

void GuidanceArrow::OnDestroy() { subscriptions_.value.clear(); }

void GuidanceArrow::ShowArrow(bool show) {
    if (_arrowObject && _arrowObject->activeSelf() != show) _arrowObject->SetActive(show);
}

::PlayerController* GuidanceArrow::PlayerController() {
    if (!_playerController) _playerController = ::PlayerController::Instance();
    return _playerController.get();
}

engine::render::Camera* GuidanceArrow::Camera() {
    // Looked up until found and then kept; while it is null, UpdateArrow leaves the arrow where it
    // is.
    if (!_camera)
        if (const CameraController* follow = CameraController::Instance()) _camera = follow->camera.get();
    return _camera.get();
}

void GuidanceArrow::OnCountDownStart() {
    if (LandingGuidanceManager::IsEnabled()) {
        engine::GameObject* water = nullptr;
        // The scene search is the fallback for a missing manager or one without a pool.
        if (const GameManager* game = GameManager::Instance(); game && game->poolController) {
            water = game->poolController->PoolWater.get();
        } else if (const PoolController* pool = engine::Object::FindObjectOfType<PoolController>()) {
            water = pool->PoolWater.get();
        }
        if (water) {
            _target = &water->transform();
            if (_counter) _counter->SetTarget(&water->transform());
            // Once Init has succeeded, later countdowns only renew the target and the start flag.
            if (!_isInitialized) Init();
            _isGameStarted = true;
            return;
        }
        engine::Log::Error("Can't find Pool Water");
    }
    // Reached with the feature off or no water found; disabling the component also ends its
    // LateUpdate calls.
    ShowArrow(false);
    SetEnabled(false);
}

void GuidanceArrow::Init() {
    if (!ValidateData()) {
        SetEnabled(false);
        return;
    }
    _isInitialized = true;
    ShowArrow(true);
}

bool GuidanceArrow::ValidateData() {
    if (!_arrowObject) {
        engine::Log::Error("GuidanceArrow could not find the arrow object from the UIManager.");
        return false;
    }
    // The renderer is required because its visibility tells IsArrowVisible whether the target is
    // on screen.
    _targetRenderer = _target ? _target->GetComponentInChildren<engine::render::Renderer>() : nullptr;
    if (!_targetRenderer) {
        engine::Log::Error("GuidanceArrow failed: Target object must have a Renderer component.");
        return false;
    }
    return true;
}

bool GuidanceArrow::IsArrowVisible() {
    if (!_targetRenderer && _target) _targetRenderer = _target->GetComponentInChildren<engine::render::Renderer>();
    // A missing renderer counts as no arrow, as does a missing player or racer below.
    if (!_targetRenderer || _targetRenderer->isVisible() || !_isGameStarted) return false;
    ::PlayerController* glue = PlayerController();
    const Controller::CharController* racer = glue ? glue->characterController.get() : nullptr;
    return racer && racer->CharacterStatus() != Controller::CharacterStatus::OnTube;
}

void GuidanceArrow::UpdateArrow() {
    engine::render::Camera* camera = Camera();
    if (!camera || !_target || !_arrowRectTransform) return;
    const Pose pose = EdgePose(camera->WorldToScreenPoint(_target->position()),
                               static_cast<float>(engine::input::Screen::width()),
                               static_cast<float>(engine::input::Screen::height()), margins, rotationOffset);
    _arrowRectTransform->SetPosition(pose.position);
    _arrowRectTransform->SetEulerAngles(engine::Vector3(0.0f, 0.0f, pose.angle));
}

void GuidanceArrow::OnEnterPool() {
    ShowArrow(false);
    _isGameStarted = false;
}

void GuidanceArrow::LateUpdate() {
    if (!_isInitialized) return;
    ShowArrow(IsArrowVisible());
    // Also runs while the arrow is hidden, so it is already in place when it appears.
    UpdateArrow();
}
