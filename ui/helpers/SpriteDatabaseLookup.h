#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"

namespace ui_helpers_detail {

// The icon of the first mapping whose key equals key; none, with a warning naming it, otherwise.
template <class Mapping, class Key, class KeyOf>
std::shared_ptr<engine::render::Sprite> FirstIcon(const std::vector<Mapping>& mappings, Key key, KeyOf keyOf,
                                                  const std::string& missing) {
    for (const Mapping& m : mappings)
        if (keyOf(m) == key) return m.icon;
    engine::Log::Warning(missing + engine::system::Enum<Key>::ToString(key));
    return nullptr;
}

}  // namespace ui_helpers_detail
