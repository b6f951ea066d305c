#pragma once

#include <string_view>

namespace Kelmor::Utils {

class JsonValidate {
public:
    JsonValidate() = delete;

    // A trimmed object or array that reads to its end; a reading error is logged as
    // "JsonReaderException " + its message. Blank text is not JSON.
    static bool IsValidJson(std::string_view strInput);
};

}  // namespace Kelmor::Utils
