#pragma once

#include <string>

#include "platform/json/Json.h"

// The designer definition of one cup of the career. Its JSON form names the fields "_name",
// "_worldId" and "_levels", as the cup configuration's exported text does.
struct CupSettings {
    // Display name and the stem of the cup's stored progress key.
    std::string name;
    std::string worldId;
    // Races of the cup.
    int levels = 4;

    const std::string& Name() const { return name; }
    const std::string& WorldId() const { return worldId; }
    int Levels() const { return levels; }

    template <class BasicJsonType>
    friend void to_json(BasicJsonType& j, const CupSettings& s) {
        j = BasicJsonType::object();
        j["_name"] = s.name;
        j["_worldId"] = s.worldId;
        j["_levels"] = s.levels;
    }
    template <class BasicJsonType>
    friend void from_json(const BasicJsonType& j, CupSettings& s) {
        const CupSettings defaults{};
        s.name = j.value("_name", defaults.name);
        s.worldId = j.value("_worldId", defaults.worldId);
        s.levels = j.contains("_levels") ? j.at("_levels").template get<int>() : defaults.levels;
    }
};
