#pragma once

#include <string_view>
#include <vector>

#include "modes/CupSettings.h"
#include "platform/json/Json.h"

// The designer asset of the career's ordered cups, read from data/modes/CupConfiguration.json and
// importable from the same field-wise text: {"_cupSettings":[{"_name":..,"_worldId":..,"_levels":..}]}.
struct CupConfiguration {
    static constexpr std::string_view File = "modes/CupConfiguration.json";

    std::vector<::CupSettings> _cupSettings;

    const std::vector<::CupSettings>& CupSettings() const { return _cupSettings; }

    // Overwrites the fields present in the text; on an error nothing changes.
    engine::json::ReadResult ImportFromJson(std::string_view json) { return engine::json::Json::Overwrite(json, *this); }
    std::string ExportToJson() const { return engine::json::Json::ToJson(*this); }

    // From the designer file; a missing or broken file is logged and gives no cups.
    static CupConfiguration Load();

    SD_JSON_RECORD(CupConfiguration, _cupSettings)
};
