/*
 * Answers lookups from _config without changing it. GetAllElements keeps entries that have no
 * template, so its indices match CollectableData, while GetGizmoColor passes over them.
 */
#include "course/CollectableRepository.h"

namespace CustomLevels {

std::vector<engine::Template> CollectableRepository::GetAllElements() const {
    std::vector<engine::Template> templates;
    templates.reserve(_config.CollectableData.size());
    for (const Marquel::CollectableData& data : _config.CollectableData) templates.push_back(data.prefab);
    return templates;
}

engine::Color CollectableRepository::GetGizmoColor(std::string_view name) const {
    for (const Marquel::CollectableData& data : _config.CollectableData)
        if (data.prefab && data.prefab.name() == name) return data.gizmoColor;
    return defaultGizmoColor;
}

}  // namespace CustomLevels
