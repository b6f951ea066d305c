#pragma once

#include <string_view>
#include <vector>

#include "racers/records/SerializableVector.h"
#include "platform/runtime/Math.h"

namespace Trevant::Common::Utils {

class Vector3Utils {
public:
    Vector3Utils() = delete;

    // "x, y, z": blanks removed, split on commas; exactly three parts (a part that does not parse
    // counts as 0), else the zero vector.
    static engine::Vector3 TryParse(std::string_view value);
    // Exactly three values, else the zero vector.
    static engine::Vector3 TryParse(const std::vector<float>& values);
    static engine::Vector3 ParseSerializable(const Cameras::SerializableVector& serializableVector);
};

}  // namespace Trevant::Common::Utils
