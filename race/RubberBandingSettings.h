#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/json/Json.h"

// Designer values of the two rubber-banding systems, set on their objects by the race set-up.
struct RubberBandingSettings {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        SD_JSON_RECORD(Key, time, value, inTangent, outTangent)
    };
    // Bot race speed by the bot's progress lead over the player, mapped from -20..20 % to 0..1.
    std::vector<Key> speedByDistanceCurve;
    std::vector<Key> speedByDistanceCurveHard;
    // The behaviour profile (by name) lent to the bots nearest the player.
    std::string nearPlayerBotProfile;
    // The older system: the largest race speed the player gets while a bot leads.
    float maxRaceDifferenceSpeed = 0.0f;

    static engine::anim::AnimationCurve Curve(const std::vector<Key>& keys);

    static constexpr std::string_view DataFile = "bots/RubberBanding.json";
    // Missing or unreadable data is logged and leaves the defaults.
    static RubberBandingSettings Load();

    SD_JSON_RECORD(RubberBandingSettings, speedByDistanceCurve, speedByDistanceCurveHard, nearPlayerBotProfile,
                   maxRaceDifferenceSpeed)
};
