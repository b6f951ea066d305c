#pragma once

#include "platform/kit/GameFinishedParameters.h"
#include "platform/system/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::kit {

// The kit's small helpers.
class KitExtensions {
public:
    static int ToInt(bool flag) { return flag ? 1 : 0; }
    static std::optional<int> ToInt(std::optional<bool> flag) {
        return flag ? std::optional<int>(*flag ? 1 : 0) : std::nullopt;
    }
    // "yyyy-MM-ddTHH:mm:ss.fffZ" of the date's own fields: no zone conversion.
    static std::string ToIsoFormat(const system::DateTime& date);

    // Adds the entry only when the value is present (texts: present and not empty).
    template <class T>
    static void AddIfNotNull(Properties& table, const std::string& key, const std::optional<T>& value) {
        if (value) table[key] = *value;
    }
    static void AddIfNotNull(Properties& table, const std::string& key, const std::optional<std::string>& value) {
        if (value && !value->empty()) table[key] = *value;
    }
    static void AddIfNotNull(Properties& table, const std::string& key, std::string_view value) {
        if (!value.empty()) table[key] = std::string(value);
    }
    static void AddIfNotNull(Properties& table, const std::string& key, const char* value) {
        if (value && *value) table[key] = std::string(value);
    }

    // Puts the text on the device clipboard of the live world.
    static void CopyToClipboard(std::string text);
};

}  // namespace engine::kit
