#pragma once

#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/tween/Ease.h"
#include "racers/camera/FovManger.h"

// One zoom of the field-of-view manager.
struct AnimatedFOVvalues {
    bool IsEnabled = true;
    ::AnimatedFOVType AnimatedFOVType = ::AnimatedFOVType::Jump;
    engine::tween::Ease EaseMode = engine::tween::Ease::OutQuad;
    float EaseDuration = 0.5f;
    // Target field of view, degrees.
    float FOVValue = 60.0f;
    // 0: no automatic return.
    float StopAfterXSeconds = 0.0f;

    SD_JSON_RECORD(AnimatedFOVvalues, IsEnabled, AnimatedFOVType, EaseMode, EaseDuration, FOVValue, StopAfterXSeconds)
};

// The zooms per race event and the return, read from data/racers/AnimatedFOVConfig.json (eases
// by their number, as in every designer file).
struct AnimatedFOVConfig {
    static constexpr std::string_view DataFile = "racers/AnimatedFOVConfig.json";

    float stopEaseDuration = 0.5f;
    engine::tween::Ease stopEaseMode = engine::tween::Ease::OutQuad;
    std::vector<AnimatedFOVvalues> animatedFOVvalues;

    float StopEaseDuration() const { return stopEaseDuration; }
    engine::tween::Ease StopEaseMode() const { return stopEaseMode; }
    // The first enabled entry of that type; a disabled one is passed over. Null when none.
    const AnimatedFOVvalues* GetAnimatedFOVvalues(::AnimatedFOVType type) const {
        for (const auto& values : animatedFOVvalues)
            if (values.AnimatedFOVType == type && values.IsEnabled) return &values;
        return nullptr;
    }

    SD_JSON_RECORD(AnimatedFOVConfig, stopEaseDuration, stopEaseMode, animatedFOVvalues)

    // From the game's data folder; a missing or broken file is logged and leaves no zooms.
    static AnimatedFOVConfig Load();
};
