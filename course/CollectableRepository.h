#pragma once

#include <string_view>
#include <vector>

#include "course/CollectableSpawnManager.h"
#include "course/CustomLevels.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Template.h"

namespace CustomLevels {

// The level editor's palette of collectables and its drawn patterns; the game only reads it.
class CollectableRepository {
public:
    Marquel::CollectablesConfig _config;
    engine::Color defaultGizmoColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    bool showGizmos = true;
    std::vector<CollectablePattern> _patterns;

    const std::vector<Marquel::CollectableData>& Collectables() const { return _config.CollectableData; }
    // The collectable templates, in order.
    std::vector<engine::Template> GetAllElements() const;
    const std::vector<CollectablePattern>& Patterns() const { return _patterns; }
    // The colour of the first collectable whose template is named `name`, else the default.
    engine::Color GetGizmoColor(std::string_view name) const;
};

}  // namespace CustomLevels
