#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WorldLocal.h"
#include "racers/CharacterStatus.h"

namespace Controller {
class CharController;
class CharRigidController;
}  // namespace Controller

// One-instance landing aid: while the player's racer is in the air it predicts where the racer
// comes down and shows a marker there, in the 3D look with the predicted path coloured by whether
// the spot is on the course.
class LandingPositionIndicatorManager : public SingletonMB<LandingPositionIndicatorManager> {
public:
    // Tags of the objects that count as the course: a predicted hit on one of them is a good landing.
    static constexpr std::string_view TUBE_TAG = "tube";
    static constexpr std::string_view TUBE_WATER_TAG = "tubeWater";
    static constexpr std::string_view POOL_TAG = "poolWater";
    static constexpr std::string_view HELPFUL_TAG = "helpful";
    static constexpr std::string_view JETSTREAM_TAG = "jetstream";
    static constexpr std::string_view OBSTACLE_CONTAINER_TAG = "obstacleContainer";
    static constexpr std::string_view OBSTACLE_TAG = "obstacle";
    static constexpr std::string_view BOOSTER_TAG = "BoosterContainer";
    static constexpr std::string_view WALL_AVOID_TAG = "WallAvoid";
    static constexpr std::string_view POWERUP_TAG = "powerup";
    static constexpr std::array<std::string_view, 10> CourseTags{
        TUBE_TAG, TUBE_WATER_TAG, POOL_TAG, HELPFUL_TAG, JETSTREAM_TAG, OBSTACLE_CONTAINER_TAG,
        OBSTACLE_TAG, BOOSTER_TAG, WALL_AVOID_TAG, POWERUP_TAG};

    // Stepped walk of the new prediction: 300 steps of 0.025 s (7.5 s of flight).
    static constexpr int PredictionSteps = 300;
    static constexpr float PredictionTimeStep = 0.025f;
    static constexpr float PredictionGravity = 7.7f;
    // Every this many steps the walk keeps a point of the path line.
    static constexpr int LineSampleEvery = 12;

    // Editor data.
    int layerMaskToDetect = ~0;
    engine::Ref<engine::Transform> landingPositionIndicatorTransform;
    engine::Ref<engine::GameObject> landingPositionShadowObject;
    engine::Ref<engine::GameObject> landingPosition3dObject;
    engine::Ref<engine::GameObject> landingPositionGreenVfx;
    engine::Ref<engine::GameObject> landingPositionRedVfx;
    engine::Ref<engine::render::LineRenderer> lineRenderer;

    engine::Vector3 landingPositionVelocity{0.0f};
    float gravity = -9.8f;
    float gravitationalAccelerationFactor = 50.0f;
    float landingTrajectoryRayMaxDistance = 250.0f;

    bool playerOutOfTube = false;
    bool correctLanding = false;
    bool isPlayerDie = false;
    std::vector<engine::Vector3> linePositions;

    // Shared by every instance (of this world) so the path texture scrolls once per frame.
    static inline engine::WorldLocal<int> lastUpdateFrame{-1};
    static inline engine::WorldLocal<engine::Vector2> textureOffset{engine::Vector2(0.0f, 0.0f)};

    // Hides the marker and stops the prediction until the next take-off.
    void ForceDisable();
    // The stepped ballistic walk; fills linePositions and correctLanding.
    engine::Vector3 PredictLandingPosition(const engine::Vector3& startPosition, const engine::Vector3& startVelocity,
                                           int maxSteps, float timeStep, int groundMask);
    // Places the display on a predicted spot.
    void SetLandingPositionIndicatorPositionOnRaycastHit(const engine::Vector3& position);
    // The single-ray prediction along landingPositionVelocity, and its placement.
    void SetLandingPositionIndicatorPositionOnRaycastHit();
    void UpdateTrajectory();

    void OnCharacterStatusChange(Controller::CharController* racer, Controller::CharacterStatus lastStatus,
                                 Controller::CharacterStatus currentStatus);
    void OnReadyToRace();

    // The player's racer and its physics body; null without a player.
    Controller::CharController* CharController() const;
    Controller::CharRigidController* CharRigidController() const;

    // True when the marker is shown.
    bool IsShown() const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void ShowMarker(bool show);
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool show);
    engine::GameObject* LineObject() const;
    bool NewPrediction() const;
    bool DisplayAs3d() const;

    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};
