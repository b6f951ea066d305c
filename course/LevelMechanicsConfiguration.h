#pragma once

#include <string_view>
#include <vector>

#include "course/LevelMechanicType.h"
#include "platform/json/Json.h"

// The mechanic levels: the set of mechanics each level plays. Importable from its own field-wise
// JSON, {"LevelMechanics":[3,16,...]}.
struct LevelMechanicsConfiguration {
    std::vector<int> LevelMechanics;

    // Overwrites the fields present in the text; on an error nothing changes.
    engine::json::ReadResult ImportFromJson(std::string_view json) { return engine::json::Json::Overwrite(json, *this); }

    // None for a negative level; levels beyond the list wrap around.
    LevelMechanicType GetLevelMechanicsForLevel(int level) const {
        if (level < 0 || LevelMechanics.empty()) return LevelMechanicType::None;
        const auto n = static_cast<int>(LevelMechanics.size());
        return static_cast<LevelMechanicType>(LevelMechanics[static_cast<std::size_t>(level % n)]);
    }
    bool IsLevelMechanicEnabled(int level, LevelMechanicType type) const {
        return IsInSet(type, GetLevelMechanicsForLevel(level));
    }

    SD_JSON_RECORD(LevelMechanicsConfiguration, LevelMechanics)
};
