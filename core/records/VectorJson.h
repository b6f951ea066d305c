#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

// Vector fields of records are JSON objects {"x":..,"y":..,"z":..,"w":..} with as many parts as
// the vector has; a missing part reads 0.
NLOHMANN_JSON_NAMESPACE_BEGIN

template <glm::length_t N>
struct adl_serializer<glm::vec<N, float, glm::defaultp>> {
    using Vector = glm::vec<N, float, glm::defaultp>;
    static constexpr const char* Parts[] = {"x", "y", "z", "w"};

    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, const Vector& v) {
        j = BasicJsonType::object();
        for (glm::length_t i = 0; i < N; ++i) j[Parts[i]] = v[i];
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, Vector& v) {
        for (glm::length_t i = 0; i < N; ++i) v[i] = j.value(Parts[i], 0.0f);
    }
};

NLOHMANN_JSON_NAMESPACE_END
