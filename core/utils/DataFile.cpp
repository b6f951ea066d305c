/*
 * Vets the text of a data file in two stages, parsing first and list lengths second, and logs one
 * reason for the first stage that fails. A loader reads its record only after both have passed.
 */
#include "core/utils/DataFile.h"

namespace Trevant::Common::Utils {

bool CheckDataText(std::string_view recordName, std::string_view file, std::string_view text) {
    // For callers that need just the verdict; the parsed document is dropped on return.
    engine::json::Value document;
    return CheckDataText(recordName, file, text, document);
}

bool CheckDataText(std::string_view recordName, std::string_view file, std::string_view text,
                   engine::json::Value& document) {
    const engine::json::ReadResult parsed = engine::json::Json::ParseForRecord(text, document);
    if (!parsed.Ok()) {
        // A failed result that is not a parse error means there was no record to read: text of
        // only whitespace is reported as empty, and anything else as null.
        const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
        const std::string why = parsed.IsError() ? parsed.message
                                : blank          ? std::string("the file is empty")
                                                 : std::string("it holds null, not a record");
        engine::Log::Error(engine::system::Format("{0}: {1} is unreadable: {2}", std::string(recordName),
                                                  std::string(file), why));
        return false;
    }
    DataBounds bounds;
    bounds.CheckLists(document);
    if (bounds.Ok()) return true;
    LogDataRefusal(recordName, file, bounds.Refusal());
    return false;
}

void LogDataRefusal(std::string_view recordName, std::string_view file, std::string_view refusal) {
    engine::Log::Error(engine::system::Format("{0}: {1} is refused: {2}; the defaults are kept.", std::string(recordName),
                                              std::string(file), std::string(refusal)));
}

}  // namespace Trevant::Common::Utils
