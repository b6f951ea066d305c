#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"

namespace Controller {

// Designer values of the racers' templates, kept as JSON records in the game's data folder. A
// missing or broken file is logged and leaves the record's own defaults: `owner` names the
// component in the message, `record` what the text should have been, `fallback` what stays.
template <class T>
T ParseDesignerRecord(std::string_view text, std::string_view source, std::string_view owner,
                      std::string_view record, std::string_view fallback) {
    T value;
    const engine::json::ReadResult result = engine::json::Json::FromJson(text, value);
    if (result.IsError())
        engine::Log::Error(std::string(owner) + ": " + std::string(source) + " is not a valid " + std::string(record) +
                           " (" + result.message + "); " + std::string(fallback) + ".");
    return value;
}

template <class T>
T LoadDesignerRecord(std::string_view file, std::string_view owner, std::string_view record,
                     std::string_view fallback) {
    const auto text = engine::storage::DataFolder::App().ReadText(file);
    if (!text) {
        engine::Log::Error(std::string(owner) + ": " + std::string(file) + " is missing from the data folder; " +
                           std::string(fallback) + ".");
        return T{};
    }
    return ParseDesignerRecord<T>(*text, file, owner, record, fallback);
}

}  // namespace Controller
