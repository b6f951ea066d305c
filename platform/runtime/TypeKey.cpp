/*
 * Turns a raw type name into a dotted full name and a short name, and stores both for TypeKey to
 * point at.
 */
#include "platform/runtime/TypeKey.h"

#include <deque>
#include <mutex>

namespace engine::detail {

const TypeInfoData& MakeTypeInfo(std::string_view rawName) {
    static std::mutex mutex;
    static std::deque<TypeInfoData> store;  // stable addresses
    std::string full;
    full.reserve(rawName.size());
    int depth = 0;
    for (std::size_t i = 0; i < rawName.size(); ++i) {
        const char c = rawName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Separators inside template arguments stay: "a::B<c::D>" becomes "a.B<c::D>", whose short
        // name is "B<c::D>".
        if (depth == 0 && c == ':' && i + 1 < rawName.size() && rawName[i + 1] == ':') {
            full.push_back('.');
            ++i;
            continue;
        }
        full.push_back(c);
    }
    // The short name is the part after the last top-level separator.
    std::size_t cut = 0;
    depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == '.') cut = i + 1;
    }
    std::lock_guard lock(mutex);
    // Equal names are not looked up: a second call would return another address, and TypeKey
    // compares addresses, so TypeInfoHolder keeps the first result per type.
    store.push_back(TypeInfoData{full, full.substr(cut)});
    return store.back();
}

}  // namespace engine::detail
