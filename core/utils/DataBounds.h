#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace Trevant::Common::Utils {

// The bounds of what the platform builds from designer data. A loader checks a file against them
// and refuses the whole file past any of them, as it refuses a file that does not parse, so the
// game keeps the defaults instead of crashing or never finishing its start-up.
class DataBounds {
public:
    // Entries a list of a designer file may hold: the files hold tens, and each entry is built
    // into the scenes at start-up (100,000 navigation sets never finish).
    static constexpr std::size_t MaxListLength = 1000;

    // Notes the first list of `document`, in document order, that holds more than MaxListLength.
    void CheckLists(const engine::json::Value& document);
    // Notes `value` of `field` outside [min, max].
    void CheckRange(std::string_view field, long long value, long long min, long long max);
    // Notes the mesh `field` would build when it has more than `max` triangles.
    void CheckTriangles(std::string_view field, std::size_t triangles, std::size_t max);

    bool Ok() const { return refusal_.empty(); }
    // The first bound broken: the field, its value and the bound.
    const std::string& Refusal() const { return refusal_; }

private:
    void Refuse(std::string text);

    std::string refusal_;
};

}  // namespace Trevant::Common::Utils
