#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"

// Holds chosen UI elements back for some seconds each time they show. Each entry of ElementsData is
// an id, an underscore and a delay in seconds ("shop_2.5"); ids hold no underscore.
struct DelayedUiElementsConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    std::vector<std::string> ElementsData;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // Built from ElementsData on first use and kept. An entry without an id and a readable delay is
    // left out, with a warning.
    const std::map<std::string, float>& IdToDelayMap() const {
        if (!_idToDelayMap) {
            std::map<std::string, float> map;
            for (const std::string& entry : ElementsData) {
                const std::size_t cut = entry.find('_');
                float delay = 0.0f;
                bool read = cut != std::string::npos && cut > 0;
                if (read) {
                    const char* last = entry.data() + entry.size();
                    const auto [end, error] = std::from_chars(entry.data() + cut + 1, last, delay);
                    read = error == std::errc() && end == last;
                }
                if (!read) {
                    engine::Log::Warning("DelayedUiElementsConfig: entry \"" + entry + "\" is not id_seconds; skipped");
                    continue;
                }
                map[entry.substr(0, cut)] = delay;
            }
            _idToDelayMap = std::move(map);
        }
        return *_idToDelayMap;
    }

    SD_JSON_RECORD(DelayedUiElementsConfig, IsEnabled, FirstTimeAppearance, ElementsData)

private:
    mutable std::optional<std::map<std::string, float>> _idToDelayMap;
};
