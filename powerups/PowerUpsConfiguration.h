#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "powerups/PowerUpType.h"

// The level tables of the power-ups and the settings of their kinds. Each level asset can take
// a field-wise JSON override (the remote record's per-kind text): members present replace the
// values, the others keep the designer's.

// One V1 level: what reaching it costs and the effect it adds.
struct ElementLevelValues {
    int price = 0;
    float upgradeAmount = 0.0f;

    ElementLevelValues() = default;
    ElementLevelValues(int price, float upgradeAmount) : price(price), upgradeAmount(upgradeAmount) {}

    SD_JSON_RECORD(ElementLevelValues, price, upgradeAmount)
};

// The V1 level table of one kind.
struct PowerUpData {
    std::vector<ElementLevelValues> PowerUpLevels;

    // False, with a warning naming `source`, when the text is not a JSON object; nothing changes then.
    bool ImportFromJson(std::string_view json, std::string_view source = "PowerUpData");

    SD_JSON_RECORD(PowerUpData, PowerUpLevels)
};

// The V2 level table of one kind: entry k is the effect added by level k.
struct PowerUpV2Data {
    bool IsInitiallyUnlocked = false;
    std::vector<float> EffectAmountToAdd;

    bool ImportFromJson(std::string_view json, std::string_view source = "PowerUpV2Data");
    // The entry count − 1 (−1 for an empty table: such a kind can be neither unlocked nor raised).
    int MaxLevel() const { return static_cast<int>(EffectAmountToAdd.size()) - 1; }
    // The sum of entries 0 to `level` (bounded by the table).
    float TotalEffect(int level) const;
    // Entry `level`, 0 outside the table.
    float AddedEffect(int level) const;

    SD_JSON_RECORD(PowerUpV2Data, IsInitiallyUnlocked, EffectAmountToAdd)
};

// One kind in the V2 lists; a kind without data is locked at maximum level 0.
struct PowerUpSettings {
    PowerUpType type = PowerUpType::None;
    std::string iconSprite;
    std::optional<PowerUpV2Data> data;

    PowerUpSettings() = default;
    PowerUpSettings(PowerUpType type, std::string iconSprite, std::optional<PowerUpV2Data> data)
        : type(type), iconSprite(std::move(iconSprite)), data(std::move(data)) {}

    SD_JSON_RECORD(PowerUpSettings, type, iconSprite, data)
};

// The evenly spread rows of boxes placed when the course is built (static spawning).
struct StaticPowerUpSettings {
    int startPercentage = 25;
    int endPercentage = 85;
    int numSteps = 4;
    int numTailedCoins = 5;

    SD_JSON_RECORD(StaticPowerUpSettings, startPercentage, endPercentage, numSteps, numTailedCoins)
};

// The designer asset of the V2 power-ups: one settings entry per kind, in the order the screens
// and the V2 lists use, and the static box rows. Read from data/powerups/PowerUpsConfiguration.json.
struct PowerUpsConfiguration {
    std::vector<::PowerUpSettings> powerUpSettings;
    ::StaticPowerUpSettings staticPowerUpSettings;

    const std::vector<::PowerUpSettings>& PowerUpSettings() const { return powerUpSettings; }
    std::vector<::PowerUpSettings>& PowerUpSettings() { return powerUpSettings; }

    static PowerUpsConfiguration Load();

    SD_JSON_RECORD(PowerUpsConfiguration, powerUpSettings, staticPowerUpSettings)
};
