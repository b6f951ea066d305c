#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "platform/json/Json.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

namespace Controller {
class CharController;
}  // namespace Controller

// The one place where an upgrade level changes the race: from "GO!" on, the glide level widens the
// camera's field of view with the player's speed and sets how many speed lines stream in front of
// the camera. Glide level 1 gives no lines and a view of at most a fifth of the range above its
// minimum; each further level adds a twentieth of the range.
class UpgradeEffectControl : public SingletonMB<UpgradeEffectControl> {
public:
    // Designer data: the blend rate and the speed lines' rate factors.
    struct Settings {
        static constexpr std::string_view DataFile = "upgrades/UpgradeEffectControl.json";
        float fovSpeed = 2.0f;
        float speedFxMultiple = 1.0f;
        float speedFxMinEmitionRate = 0.0f;
        float speedFxMaxEmitionRate = 40.0f;
        static Settings Load();
        SD_JSON_RECORD(Settings, fovSpeed, speedFxMultiple, speedFxMinEmitionRate, speedFxMaxEmitionRate)
    };

    static constexpr float FirstLevelShareOfRange = 0.2f;
    static constexpr float LevelsOverRange = 20.0f;

    float _playerSpeed = 0.0f;
    float _fovSpeed = 2.0f;
    float _fovMinValue = 70.0f;
    float _fovMaxValue = 100.0f;
    float _speedFxMultiple = 1.0f;
    float _speedFxMinEmitionRate = 0.0f;
    float _speedFxMaxEmitionRate = 40.0f;
    engine::Template speedFXPrefab;
    engine::Ref<Controller::CharController> _player;
    float _speedLevel = 1.0f;
    engine::Ref<engine::render::ParticleSystem> _speedFx;
    float _minSpeed = 25.0f;
    float _maxSpeed = 50.0f;

    void Apply(const Settings& settings);

    // Reads the glide level and readies the speed lines, silent.
    void Initialize();
    // Finds the player's racer, then initialises.
    void OnCountDownStart();
    void OnCountDownFinish();
    // One step a frame while the race runs.
    engine::Routine SpeedEffect();
    void StopParticle();

    // The field of view one frame of `dt` at speed `v` moves `current` to.
    float NextFieldOfView(float current, float v, float dt) const;
    // The speed lines' rate at speed `v`.
    float SpeedFxRate(float v) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeSpeedFx();
    void Step();
};
