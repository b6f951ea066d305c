#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/system/EnumTable.h"

// Tuning of the chest-room keys and room (data/collection/ChestroomConfig.json).
struct ChestroomConfig {
    int KeyFirstSpawn = 2;
    int SmallTier = 20;
    int MediumTier = 50;
    int BigTier = 100;
    int GrandTier = 200;
    float KeyProbabilityBeforeRace = 0.0f;
    float KeyProbabilityOvertake = 0.0f;
    float NoThanksDelay = 3.0f;
    float KeyMovementDuration = 0.7f;
    float ChestOpenMultiplier = 1.0f;
    int KeyPlacementLevelPercentage = 45;
    int RepositionDistancePercentage = 15;
    int MaxRepositions = 2;
    int GoldCoinsBeforeKey = 5;
    float KeySpawnInBouncePadChance = 0.5f;
    // Earliest and latest second after the start at which a moving key appears.
    std::vector<float> keyInTrackSpawnTimeMinMax{4.0f, 12.0f};

    SD_JSON_RECORD(ChestroomConfig, KeyFirstSpawn, SmallTier, MediumTier, BigTier, GrandTier, KeyProbabilityBeforeRace,
                   KeyProbabilityOvertake, NoThanksDelay, KeyMovementDuration, ChestOpenMultiplier,
                   KeyPlacementLevelPercentage, RepositionDistancePercentage, MaxRepositions, GoldCoinsBeforeKey,
                   KeySpawnInBouncePadChance, keyInTrackSpawnTimeMinMax)
};

enum class ChestRoomChestRewardType : std::int32_t { Coins = 0, Gems = 1, CardPack = 2 };
SD_ENUM(ChestRoomChestRewardType, Coins, Gems, CardPack)

// One prize behind a chest of the room.
struct ChestroomPrize {
    ChestRoomChestRewardType rewardType = ChestRoomChestRewardType::Coins;
    std::string productId;
    int currencyValue = 0;
    float soundRatio = 1.0f;

    ChestroomPrize() = default;
    ChestroomPrize(int value, float ratio) : currencyValue(value), soundRatio(ratio) {}
    ChestroomPrize(ChestRoomChestRewardType type, std::string id, int value, float ratio)
        : rewardType(type), productId(std::move(id)), currencyValue(value), soundRatio(ratio) {}

    SD_JSON_RECORD(ChestroomPrize, rewardType, productId, currencyValue, soundRatio)
};

// The room's prize list (data/collection/ChestRoomChests.json), which the remote record's JSON may
// replace.
struct ChestRoomChestsConfig {
    // A remote amount above this is refused: no prize of the room is meant to pay more.
    static constexpr int MaxPrizeValue = 100000;
    static constexpr std::size_t MaxPrizes = 9;

    std::vector<ChestroomPrize> ChestPrizes;

    // Overwrites the fields present in `json` when every prize in it is sound (a known reward type,
    // an amount in [0, MaxPrizeValue], at most MaxPrizes prizes); otherwise logs a warning naming
    // the fault and keeps the designer's prizes. True when the JSON was taken.
    bool OverwriteFromRemote(std::string_view json);

    SD_JSON_RECORD(ChestRoomChestsConfig, ChestPrizes)
};
