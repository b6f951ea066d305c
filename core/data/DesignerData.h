#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/Format.h"

namespace Data {

// Reads a designer file (a JSON record, path relative to the game's data folder) into T. A
// missing or unreadable file is logged with `owner` and gives T's defaults; fields the file
// leaves out keep their defaults.
template <class T>
T LoadDesignerData(std::string_view file, std::string_view owner) {
    T record{};
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(file);
    if (!text) {
        engine::Log::Error(engine::system::Format("{0}: {1} not found in the data folder {2}.", std::string(owner),
                                                  std::string(file), data.Root().string()));
        return record;
    }
    const engine::json::ReadResult result = engine::json::Json::FromJson(*text, record);
    if (!result) {
        engine::Log::Error(engine::system::Format("{0}: {1} is unreadable: {2}", std::string(owner), std::string(file),
                                                  result.message));
        return T{};
    }
    return record;
}

}  // namespace Data
