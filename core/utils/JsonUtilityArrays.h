#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"

// Arrays in the JSON envelope {"Items":[...]}.
class JsonUtilityArrays {
public:
    JsonUtilityArrays() = delete;

    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The envelope's items; empty (with the reason logged) when the text holds none.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        const engine::json::ReadResult result = engine::json::Json::FromJsonItems(json, items, "Items");
        if (result.IsError()) engine::Log::Error("JsonUtilityArrays.FromJson: " + result.message);
        return items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return engine::json::Json::ToJsonItems(array, "Items", prettyPrint);
    }
};
