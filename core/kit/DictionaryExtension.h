#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kit/KitExtensions.h"

class DictionaryExtension {
public:
    DictionaryExtension() = delete;

    // Adds the entry only when the value is present (a text also only when it is not empty).
    template <class T>
    static void AddIfNotNull(engine::kit::Properties& table, const std::string& key, const std::optional<T>& value) {
        engine::kit::KitExtensions::AddIfNotNull(table, key, value);
    }
    static void AddIfNotNull(engine::kit::Properties& table, const std::string& key, std::string_view value) {
        engine::kit::KitExtensions::AddIfNotNull(table, key, value);
    }
};
