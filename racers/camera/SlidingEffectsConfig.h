/*
 * Holds the tuning values of the speed-driven effects and decides which reference speeds and
 * smoothing rate each effect gets. The underscored speeds and rates are raw data; effect
 * controllers go through the public accessors, which pass them to MinReference, MaxReference or
 * Rate so that a global switch can replace them. The output ranges, such as MinFov to MaxFov, have
 * no global counterpart and are read directly.
 */
#pragma once

#include <string_view>

#include "platform/json/Json.h"
#include "racers/camera/IntertiaRotationConfig.h"

// The ranges of the speed effects, read from data/racers/SlidingEffectsConfig.json. Each effect
// maps the speed between its two reference speeds onto 0..1 and smooths that at its own rate,
// unless the global switches share one pair of speeds or one rate.
struct SlidingEffectsConfig {
    // Relative to the data folder.
    static constexpr std::string_view DataFile = "racers/SlidingEffectsConfig.json";

    // The two switches are independent: effects can share reference speeds and still smooth at
    // their own rates.
    bool _useGlobalReferenceSpeed = false;
    bool _useGlobalLerpSpeed = false;
    // Used only while the matching switch is on, and then in place of every effect's own value,
    // even when left at 0.
    float _globalMinReferenceSpeed = 0.0f;
    float _globalMaxReferenceSpeed = 0.0f;
    float _globalLerpSpeed = 0.0f;
    // Kept with the asset; nothing reads them.
    IntertiaRotationConfig PlayerOpenTubeConfig;
    IntertiaRotationConfig _playerClosedTubeConfig;
    IntertiaRotationConfig _defaultConfig;
    // Limits for the number of live speed-line particles. The minimum applies just above factor 0;
    // at 0 itself the controller allows none.
    float MinSpeedLinesParticlesCount = 0.0f;
    float MaxSpeedLinesParticlesCount = 0.0f;
    // Blended into the upper end of the particles' start speed; the lower end stays 0.
    float MinSpeedLinesParticlesSpeed = 0.0f;
    float MaxSpeedLinesParticlesSpeed = 0.0f;
    // Speeds at which the speed-line factor reaches 0 and 1. The other effects have a pair of
    // their own below.
    float _minSpeedLinesReferenceSpeed = 0.0f;
    float _maxSpeedLinesReferenceSpeed = 0.0f;
    float _speedLinesLerpSpeed = 0.0f;
    // Field of view at factor 0 and at factor 1: with 60 and 80, a factor of 0.25 gives 65.
    float MinFov = 0.0f;
    float MaxFov = 0.0f;
    float _minFovReferenceSpeed = 0.0f;
    float _maxFovReferenceSpeed = 0.0f;
    float _fovLerpSpeed = 0.0f;
    // Animator speed while sliding. The minimum takes over as soon as the factor rises above 0,
    // replacing the speed stored at the race start.
    float MinPlayerAnimationSpeed = 0.0f;
    float MaxPlayerAnimationSpeed = 0.0f;
    float _minPlayerAnimationReferenceSpeed = 0.0f;
    float _maxPlayerAnimationReferenceSpeed = 0.0f;
    float _playerAnimationLerpSpeed = 0.0f;
    // Becomes ParticleSystemScaler::scaleFactor, so 1 keeps the captured particle values.
    float MinPlayerParticlesScale = 0.0f;
    float MaxPlayerParticlesScale = 0.0f;
    float MinPlayerParticlesTrailTime = 0.0f;
    float MaxPlayerParticlesTrailTime = 0.0f;
    // The sign is flipped when this is written to the texture scroll, so positive values give a
    // negative speedX.
    float MinPlayerParticlesTextureSpeed = 0.0f;
    float MaxPlayerParticlesTextureSpeed = 0.0f;
    float _minPlayerParticlesReferenceSpeed = 0.0f;
    float _maxPlayerParticlesReferenceSpeed = 0.0f;
    float _playerParticlesLerpSpeed = 0.0f;

    bool UseLocalReferenceSpeed() const { return !_useGlobalReferenceSpeed; }
    bool UseLocalLerpSpeed() const { return !_useGlobalLerpSpeed; }
    // Read these accessors rather than the raw fields, or the global switches are bypassed.
    float MinSpeedLinesReferenceSpeed() const { return MinReference(_minSpeedLinesReferenceSpeed); }
    float MaxSpeedLinesReferenceSpeed() const { return MaxReference(_maxSpeedLinesReferenceSpeed); }
    float MinFovReferenceSpeed() const { return MinReference(_minFovReferenceSpeed); }
    float MaxFovReferenceSpeed() const { return MaxReference(_maxFovReferenceSpeed); }
    float MinPlayerAnimationReferenceSpeed() const { return MinReference(_minPlayerAnimationReferenceSpeed); }
    float MaxPlayerAnimationReferenceSpeed() const { return MaxReference(_maxPlayerAnimationReferenceSpeed); }
    float MinPlayerParticlesReferenceSpeed() const { return MinReference(_minPlayerParticlesReferenceSpeed); }
    float MaxPlayerParticlesReferenceSpeed() const { return MaxReference(_maxPlayerParticlesReferenceSpeed); }
    float SpeedLinesLerpSpeed() const { return Rate(_speedLinesLerpSpeed); }
    float FovLerpSpeed() const { return Rate(_fovLerpSpeed); }
    float PlayerAnimationLerpSpeed() const { return Rate(_playerAnimationLerpSpeed); }
    float PlayerParticlesLerpSpeed() const { return Rate(_playerParticlesLerpSpeed); }

    // Lists the fields that belong to the JSON record; a new setting has to be added here as well
    // as declared above.
    SD_JSON_RECORD(SlidingEffectsConfig, _useGlobalReferenceSpeed, _useGlobalLerpSpeed, _globalMinReferenceSpeed,
                   _globalMaxReferenceSpeed, _globalLerpSpeed, PlayerOpenTubeConfig, _playerClosedTubeConfig,
                   _defaultConfig, MinSpeedLinesParticlesCount, MaxSpeedLinesParticlesCount,
                   MinSpeedLinesParticlesSpeed, MaxSpeedLinesParticlesSpeed, _minSpeedLinesReferenceSpeed,
                   _maxSpeedLinesReferenceSpeed, _speedLinesLerpSpeed, MinFov, MaxFov, _minFovReferenceSpeed,
                   _maxFovReferenceSpeed, _fovLerpSpeed, MinPlayerAnimationSpeed, MaxPlayerAnimationSpeed,
                   _minPlayerAnimationReferenceSpeed, _maxPlayerAnimationReferenceSpeed, _playerAnimationLerpSpeed,
                   MinPlayerParticlesScale, MaxPlayerParticlesScale, MinPlayerParticlesTrailTime,
                   MaxPlayerParticlesTrailTime, MinPlayerParticlesTextureSpeed, MaxPlayerParticlesTextureSpeed,
                   _minPlayerParticlesReferenceSpeed, _maxPlayerParticlesReferenceSpeed, _playerParticlesLerpSpeed)

    // From the game's data folder; a missing or broken file is logged and leaves every range at 0.
    static SlidingEffectsConfig Load();

private:
    // The switch picks one value outright, with no blending: own 20 and global 35 give 35 when it
    // is on and 20 when it is off.
    float MinReference(float own) const { return _useGlobalReferenceSpeed ? _globalMinReferenceSpeed : own; }
    float MaxReference(float own) const { return _useGlobalReferenceSpeed ? _globalMaxReferenceSpeed : own; }
    // Tests the rate switch, not the reference speed switch.
    float Rate(float own) const { return _useGlobalLerpSpeed ? _globalLerpSpeed : own; }
};
