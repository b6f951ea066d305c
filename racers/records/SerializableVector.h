#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace Cameras {

struct SerializableVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    operator engine::Vector3() const { return {x, y, z}; }  // NOLINT: the record reads as a vector

    SD_JSON_RECORD(SerializableVector, x, y, z)
};

}  // namespace Cameras
