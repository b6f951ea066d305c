/*
 * Builds vectors from text, float lists or a serializable record, falling back to the zero vector
 * instead of reporting an error.
 */
#include "core/components/Vector3Utils.h"

#include <cctype>
#include <string>

#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"

namespace Trevant::Common::Utils {

engine::Vector3 Vector3Utils::TryParse(std::string_view value) {
    std::string compact;
    for (char c : value) {
        // Blanks go everywhere, even inside a number: "1 0, 2, 3" reads as 10, 2, 3.
        if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
    }
    if (compact.empty()) return engine::Vector3(0.0f);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = compact.find(',', start);
        // Empty parts are kept and counted: "1,,3" has three parts, while "1,2,3," has four and so
        // gives the zero vector.
        parts.push_back(compact.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 3) return engine::Vector3(0.0f);
    float components[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        float parsed = 0.0f;
        // The invariant culture makes the decimal separator a point whatever the device's
        // language. A failed part leaves its component at 0.
        if (engine::system::Number::TryParseSingle(parts[static_cast<std::size_t>(i)], parsed,
                                                   &engine::system::CultureInfo::Invariant())) {
            components[i] = parsed;
        }
    }
    return engine::Vector3(components[0], components[1], components[2]);
}

engine::Vector3 Vector3Utils::TryParse(const std::vector<float>& values) {
    if (values.size() != 3) return engine::Vector3(0.0f);
    return engine::Vector3(values[0], values[1], values[2]);
}

engine::Vector3 Vector3Utils::ParseSerializable(const Cameras::SerializableVector& serializableVector) {
    return engine::Vector3(serializableVector.x, serializableVector.y, serializableVector.z);
}

}  // namespace Trevant::Common::Utils
