#include "core/utils/DataBounds.h"

#include <utility>
#include <vector>

namespace Trevant::Common::Utils {

namespace {

// Whether some list of the document holds more than `max` entries. Pointers only: a file within
// its bounds (nearly every one) needs no paths. An explicit stack, as a designer file may nest
// deeply, up to the JSON reader's own limit.
bool HoldsOverlongList(const engine::json::Value& document, std::size_t max) {
    std::vector<const engine::json::Value*> pending{&document};
    while (!pending.empty()) {
        const engine::json::Value* value = pending.back();
        pending.pop_back();
        if (value->is_array() && value->size() > max) return true;
        for (const engine::json::Value& entry : *value)
            if (entry.is_structured()) pending.push_back(&entry);
    }
    return false;
}

// The path to the first overlong list in document order, and its size.
std::string FindOverlongList(const engine::json::Value& document, std::size_t max, std::size_t& size) {
    std::vector<std::pair<const engine::json::Value*, std::string>> pending{{&document, std::string()}};
    while (!pending.empty()) {
        auto [value, path] = std::move(pending.back());
        pending.pop_back();
        if (value->is_array()) {
            if (value->size() > max) {
                size = value->size();
                return path;
            }
            // Pushed in reverse, so the walk meets the entries in document order.
            for (std::size_t i = value->size(); i-- > 0;)
                pending.emplace_back(&(*value)[i], path + "[" + std::to_string(i) + "]");
        } else if (value->is_object()) {
            std::vector<std::pair<const engine::json::Value*, std::string>> fields;
            for (auto it = value->begin(); it != value->end(); ++it)
                fields.emplace_back(&it.value(), path.empty() ? it.key() : path + "." + it.key());
            for (auto it = fields.rbegin(); it != fields.rend(); ++it) pending.push_back(std::move(*it));
        }
    }
    return {};
}

}  // namespace

void DataBounds::CheckLists(const engine::json::Value& document) {
    if (!HoldsOverlongList(document, MaxListLength)) return;
    std::size_t size = 0;
    const std::string path = FindOverlongList(document, MaxListLength, size);
    if (size == 0) return;
    Refuse("\"" + (path.empty() ? std::string("(the top level)") : path) + "\" holds " + std::to_string(size) +
           " entries, more than the " + std::to_string(MaxListLength) + " a list may hold");
}

void DataBounds::CheckRange(std::string_view field, long long value, long long min, long long max) {
    if (value < min) {
        Refuse("\"" + std::string(field) + "\" is " + std::to_string(value) + ", below the bound of " + std::to_string(min));
    } else if (value > max) {
        Refuse("\"" + std::string(field) + "\" is " + std::to_string(value) + ", above the bound of " + std::to_string(max));
    }
}

void DataBounds::CheckTriangles(std::string_view field, std::size_t triangles, std::size_t max) {
    if (triangles <= max) return;
    Refuse("\"" + std::string(field) + "\" makes a mesh of " + std::to_string(triangles) + " triangles, more than the " +
           std::to_string(max) + " a mesh may hold");
}

void DataBounds::Refuse(std::string text) {
    if (refusal_.empty()) refusal_ = std::move(text);
}

}  // namespace Trevant::Common::Utils
