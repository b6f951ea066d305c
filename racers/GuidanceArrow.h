#pragma once

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "racers/DistanceToPlayerCounter.h"
#include "ui/screen/ScreenMargins.h"

class PlayerController;

// The race screen's edge arrow pointing at the pool while it is off screen and the player flies.
class GuidanceArrow : public engine::Component {
public:
    // Where the arrow goes for a target at screen point `s` (pixels, z the depth) on a W x H screen.
    struct Pose {
        engine::Vector3 position{0.0f};
        float angle = 0.0f;
    };
    static Pose EdgePose(const engine::Vector3& s, float width, float height, const ScreenMargins& margins,
                         float rotationOffset);

    engine::Ref<Trevant::Features::LandingGuidance::Scripts::DistanceToPlayerCounter> _counter;
    engine::Ref<engine::GameObject> _arrowObject;
    float rotationOffset = 0.0f;
    ScreenMargins margins;

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::render::Renderer> _targetRenderer;
    bool _isInitialized = false;
    bool _isGameStarted = false;

    void OnCountDownStart();
    void OnEnterPool();
    void Init();
    bool ValidateData();
    bool IsArrowVisible();
    void UpdateArrow();
    ::PlayerController* PlayerController();
    engine::render::Camera* Camera();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowArrow(bool show);

    engine::Ref<engine::Transform> _arrowRectTransform;
    engine::Ref<engine::render::Camera> _camera;
    engine::Ref<::PlayerController> _playerController;
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};
