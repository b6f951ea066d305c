/*
 * Checks the outer brackets first and runs the full parser only when they match, so only text that
 * looks like an object or array can log an error.
 */
#include "core/packages/JsonValidate.h"

#include <string>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"

namespace Kelmor::Utils {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

bool JsonValidate::IsValidJson(std::string_view strInput) {
    while (!strInput.empty() && IsBlank(strInput.front())) strInput.remove_prefix(1);
    while (!strInput.empty() && IsBlank(strInput.back())) strInput.remove_suffix(1);
    // Must precede the bracket tests, because front and back are undefined on an empty view.
    if (strInput.empty()) return false;
    const bool object = strInput.front() == '{' && strInput.back() == '}';
    const bool array = strInput.front() == '[' && strInput.back() == ']';
    // Bare values such as 12 and mismatched ends are rejected without a log entry.
    if (!object && !array) return false;
    const engine::json::ValidationResult result = engine::json::Json::Validate(strInput);
    if (!result.ok) {
        engine::Log::Error("JsonReaderException " + result.message);
        return false;
    }
    return true;
}

}  // namespace Kelmor::Utils
