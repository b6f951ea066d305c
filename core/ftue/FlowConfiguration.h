#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ftue/FlowLevel.h"
#include "platform/json/Json.h"

namespace Trevant::Features::FTUE {

// The designer's first-time flow: entries in ascending `Level`. Importable from field-wise JSON
// such as {"FlowLevels":[{"Level":0,"Features":0},{"Level":3,"Features":13}]}.
class FlowConfiguration {
public:
    std::vector<FlowLevel> FlowLevels;

    // Overwrites the fields present in the text; on an error nothing changes.
    engine::json::ReadResult ImportFromJson(std::string_view json);
    std::string ExportToJson() const;

    // The features of the first entry whose level equals `level`, None when none does.
    Feature GetFeaturesForLevel(int level) const;
    // Logs one text, a line per entry: "<Level> : <features>\n", the first entry with its own
    // features, each later one with what it adds to the one before (-1 counts as every step).
    void PrintFlowLevels() const;
    std::string FlowLevelsText() const;

    SD_JSON_RECORD(FlowConfiguration, FlowLevels)
};

}  // namespace Trevant::Features::FTUE
