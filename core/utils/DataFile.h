#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/Format.h"

namespace Trevant::Common::Utils {

// Reads a designer record from the game's data folder, field by field. A missing or unreadable
// file is logged under the record's name and gives the record's defaults.
template <class T>
T LoadDataFile(std::string_view recordName, std::string_view file) {
    T record{};
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(file);
    if (!text) {
        engine::Log::Error(engine::system::Format("{0}: {1} not found in the data folder {2}.", std::string(recordName),
                                                  std::string(file), data.Root().string()));
        return record;
    }
    const engine::json::ReadResult result = engine::json::Json::FromJson(*text, record);
    if (!result) {
        engine::Log::Error(engine::system::Format("{0}: {1} is unreadable: {2}", std::string(recordName),
                                                  std::string(file), result.message));
        return T{};
    }
    return record;
}

}  // namespace Trevant::Common::Utils
