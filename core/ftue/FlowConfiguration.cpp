/*
 * Converts the flow list to and from JSON, answers exact-level lookups, and builds the printable
 * list by comparing neighbouring entries.
 */
#include "core/ftue/FlowConfiguration.h"

#include "platform/runtime/Log.h"

namespace Trevant::Features::FTUE {

namespace {

Feature AllDefined() {
    Feature all = Feature::None;
    for (const Feature value : engine::system::Enum<Feature>::Values()) all = all | value;
    return all;
}

// -1 has all 32 bits set; replacing it with the union of the defined steps keeps undefined bits
// out of the printed difference.
Feature Expanded(Feature features) { return features == static_cast<Feature>(-1) ? AllDefined() : features; }

}  // namespace

engine::json::ReadResult FlowConfiguration::ImportFromJson(std::string_view json) {
    return engine::json::Json::Overwrite(json, *this);
}

std::string FlowConfiguration::ExportToJson() const { return engine::json::Json::ToJson(*this); }

// Matches exactly: with entries at 0 and 3, level 2 gives None. A stored -1 is returned
// unexpanded.
Feature FlowConfiguration::GetFeaturesForLevel(int level) const {
    for (const FlowLevel& entry : FlowLevels) {
        if (entry.Level == level) return entry.Features;
    }
    return Feature::None;
}

std::string FlowConfiguration::FlowLevelsText() const {
    std::string text;
    Feature previous = Feature::None;
    for (std::size_t i = 0; i < FlowLevels.size(); ++i) {
        const Feature current = Expanded(FlowLevels[i].Features);
        // Going from 13 to 15 shows 2, Cards; a step that the later entry drops is not shown.
        const Feature shown = i == 0 ? current : current & ~previous;
        text += std::to_string(FlowLevels[i].Level) + " : " + engine::system::Enum<Feature>::ToString(shown) + "\n";
        // Keeps the whole set rather than the shown difference, so the next entry is compared with
        // everything this one unlocks.
        previous = current;
    }
    return text;
}

void FlowConfiguration::PrintFlowLevels() const { engine::Log::Info(FlowLevelsText()); }

}  // namespace Trevant::Features::FTUE
