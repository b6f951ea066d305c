#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

// Vector fields of remote records are JSON objects {"x":..,"y":..,"z":..}.
NLOHMANN_JSON_NAMESPACE_BEGIN

template <>
struct adl_serializer<engine::Vector3> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, const engine::Vector3& v) {
        j = BasicJsonType::object();
        j["x"] = v.x;
        j["y"] = v.y;
        j["z"] = v.z;
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, engine::Vector3& v) {
        v = engine::Vector3(j.value("x", 0.0f), j.value("y", 0.0f), j.value("z", 0.0f));
    }
};

NLOHMANN_JSON_NAMESPACE_END
