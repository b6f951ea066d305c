#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

namespace Trevant::Features::Cards {

// A designer file's JSON text read field by field; none, with "<record>: <source> is unreadable"
// logged, for a text that does not parse.
template <class T>
std::optional<T> ReadDesignerText(std::string_view record, std::string_view source, std::string_view text) {
    T file;
    const engine::json::ReadResult result = engine::json::Json::FromJson(text, file);
    if (!result) {
        engine::Log::Error(engine::system::Format("{0}: {1} is unreadable: {2}", std::string(record),
                                                  std::string(source), result.message));
        return std::nullopt;
    }
    return file;
}

}  // namespace Trevant::Features::Cards
