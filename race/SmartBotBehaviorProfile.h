/*
 * Defines a bot's tuning as a JSON record with a default for each value.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utils/MinMaxPair.h"
#include "platform/json/Json.h"

namespace Trevant::Features::SmartBots {

// Designer asset: one bot temperament, the chances and timings its decisions read.
struct SmartBotBehaviorProfile {
    std::string name;
    float MoveChance = 0.5f;
    float AvoidObstaclesChance = 0.5f;
    float AvoidPlayerChance = 0.5f;
    float BumpChance = 0.5f;
    float KillChance = 0.5f;
    float JumpChance = 0.5f;
    float LandChance = 0.5f;
    // Seconds off the tube before the bot is revived; time spent jumping with the player isn't
    // counted.
    float AirTimeDurationBeforeRespawn = 10.0f;
    float LandAheadOfPlayerChance = 0.2f;
    // Compared with one roll at InitBot: 0.5 makes about half the bots accurate.
    float Accuracy = 0.5f;
    // InitBot draws the steering speed from this range; the default pair gives 0.
    MinMaxPair MoveSpeed{0.0f, 0.0f};
    MinMaxPair ReactionTime{1.0f, 3.0f};

    SD_JSON_RECORD(SmartBotBehaviorProfile, name, MoveChance, AvoidObstaclesChance, AvoidPlayerChance, BumpChance,
                   KillChance, JumpChance, LandChance, AirTimeDurationBeforeRespawn, LandAheadOfPlayerChance, Accuracy,
                   MoveSpeed, ReactionTime)
};

}  // namespace Trevant::Features::SmartBots
