#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "racers/camera/IntertiaRotationConfig.h"

class PathFollower;
namespace Controller {
class CharController;
}

// The follow camera's (or a racer's) inertia settings, read from
// data/racers/InertiaRotation.json: the fallback and one entry per tube type.
struct InertiaRotationSettings {
    static constexpr std::string_view DataFile = "racers/InertiaRotation.json";

    IntertiaRotationConfig defaultRotationConfig;
    std::vector<IntertiaRotationConfig> configs;

    SD_JSON_RECORD(InertiaRotationSettings, defaultRotationConfig, configs)

    // From the game's data folder; a missing or broken file is logged and leaves the defaults.
    static InertiaRotationSettings Load();
};

// Swings the rig around its vertical axis in proportion to how fast the watched racer turns, so
// the view leans out of curves and settles back on straights. Runs at the end of every frame.
class InertiaRotation : public engine::Component {
public:
    using Config = std::shared_ptr<const IntertiaRotationConfig>;

    engine::Ref<engine::Transform> rig;
    engine::Ref<engine::Transform> _target;
    engine::Ref<PathFollower> _pathFollower;
    engine::Ref<Controller::CharController> _charController;
    Config defaultRotationConfig;
    std::vector<Config> _configs;
    std::map<TubeType, Config> _configsMap;
    float _lastTargetYaw = 0.0f;
    float _orbitalLocalYaw = 0.0f;
    float _angularVelocityY = 0.0f;
    float _baseLocalYaw = 0.0f;
    float _initialLocalXRotation = 0.0f;
    float _initialLocalZRotation = 0.0f;
    bool _isTargetCurrentlyTurning = false;
    float _smoothedTurnOffset = 0.0f;
    float _turnOffsetVelocity = 0.0f;

    // Sets the fallback and the per-tube configurations (a template's values) and rebuilds the map.
    void Apply(const InertiaRotationSettings& settings);
    void Init(Controller::CharController* charController, engine::Transform* target, PathFollower* pathFollower);
    const IntertiaRotationConfig& GetCurrentConfig() const;
    void ApplyLocalRotation();
    void OnGameCompleted();

    float FollowSmoothTime() const { return GetCurrentConfig().followSmoothTime; }
    float TurnDetectionDeadZone() const { return GetCurrentConfig().turnDetectionDeadzone; }
    float LocalTurnStrengthFactor() const { return GetCurrentConfig().localTurnStrengthFactor; }
    float ReactionSmoothTime() const { return GetCurrentConfig().reactionSmoothTime; }
    float DirectFollowDampFactor() const { return GetCurrentConfig().directFollowDampFactor; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BuildConfigsMap();
    void Disable(std::string_view error);

    // Stands in for a missing configuration; never changed.
    IntertiaRotationConfig fallback_;
};
