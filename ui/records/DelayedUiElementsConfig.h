#pragma once

#include <charconv>
#include <cmath>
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

    // Built from ElementsData on first use and kept. An entry that is not exactly an id and a
    // decimal delay is logged and left out; the others still apply. An id listed twice keeps its
    // first delay.
    const std::map<std::string, float>& IdToDelayMap() const {
        if (!_idToDelayMap) {
            std::map<std::string, float> map;
            for (const std::string& entry : ElementsData) {
                const std::size_t cut = entry.find('_');
                if (cut == std::string::npos || entry.find('_', cut + 1) != std::string::npos) {
                    engine::Log::Error("Delayed element " + entry + " has wrong format");
                    continue;
                }
                const std::string part = entry.substr(cut + 1);
                float delay = 0.0f;
                const char* last = part.data() + part.size();
                const auto [end, error] = std::from_chars(part.data(), last, delay);
                // A delay that never runs out (inf, nan) would hide the element for good.
                if (part.empty() || error != std::errc() || end != last || !std::isfinite(delay)) {
                    engine::Log::Error("Could not parse " + part + " as float");
                    continue;
                }
                map.emplace(entry.substr(0, cut), delay);
            }
            _idToDelayMap = std::move(map);
        }
        return *_idToDelayMap;
    }

    SD_JSON_RECORD(DelayedUiElementsConfig, IsEnabled, FirstTimeAppearance, ElementsData)

private:
    mutable std::optional<std::map<std::string, float>> _idToDelayMap;
};
