#pragma once

#include <string>
#include <string_view>

#include "core/utils/DataBounds.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/Format.h"

namespace Trevant::Common::Utils {

// Checks the text of a designer file before a loader reads it: false, with the reason logged under
// the record's name, when the file is empty, does not parse or holds a list longer than the
// DataBounds allow. The loader then keeps its defaults.
bool CheckDataText(std::string_view recordName, std::string_view file, std::string_view text);
// The same check, keeping the parsed document for the loader to read its record from.
bool CheckDataText(std::string_view recordName, std::string_view file, std::string_view text,
                   engine::json::Value& document);
// Logs that `file` breaks a bound (`refusal` names the field and the bound) and keeps the defaults.
void LogDataRefusal(std::string_view recordName, std::string_view file, std::string_view refusal);

// Reads a designer record from the game's data folder, field by field. A missing, empty or
// unreadable file, or one past the bounds, is logged under the record's name and gives the
// record's defaults. A record with bounds of its own declares `void CheckBounds(DataBounds&) const`.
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
    engine::json::Value document;
    if (!CheckDataText(recordName, file, *text, document)) return record;
    const engine::json::ReadResult result = engine::json::Json::FromDocument(document, record);
    if (!result) {
        engine::Log::Error(engine::system::Format("{0}: {1} is unreadable: {2}", std::string(recordName),
                                                  std::string(file), result.message));
        return T{};
    }
    if constexpr (requires(const T& r, DataBounds& b) { r.CheckBounds(b); }) {
        DataBounds bounds;
        record.CheckBounds(bounds);
        if (!bounds.Ok()) {
            LogDataRefusal(recordName, file, bounds.Refusal());
            return T{};
        }
    }
    return record;
}

}  // namespace Trevant::Common::Utils
