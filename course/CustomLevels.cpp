/*
 * Looks up hand-made courses and the pieces they are built from. Load reads the designer data,
 * FindSet and GetLevel pick a course from it, and MakeRepository turns its piece names into
 * templates. The lookups report a miss with a null pointer or an empty template, so callers must
 * check the result.
 */
#include "course/CustomLevels.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/system/Text.h"

namespace CustomLevels {

// Race 1 is entry 0, so race 0 or a number past the end gives null, as does an empty entry. The
// pointer refers into this set and is valid only while `_levels` is unchanged.
const CustomLevelData* CustomLevelsSet::GetLevel(int raceNumber) const {
    const int index = raceNumber - 1;
    if (index < 0 || index >= static_cast<int>(_levels.size())) return nullptr;
    const auto& entry = _levels[static_cast<std::size_t>(index)];
    return entry ? &*entry : nullptr;
}

engine::Template LevelElementsRepository::GetElementById(std::string_view id) const {
    if (!id.empty())
        for (const engine::Template& element : _elements)
            if (element && element.name() == id) return element;
    engine::Log::Warning("Element with ID or name '" + std::string(id) + "' not found in repository.");
    return {};
}

// Unlike GetElementById, a bad index gives an empty template without a warning.
engine::Template LevelElementsRepository::GetElementAtIndex(int index) const {
    if (index < 0 || index >= Count()) return {};
    return _elements[static_cast<std::size_t>(index)];
}

void LevelElementsRepository::RemovePatternById(std::string_view id) const {
    // Case is ignored here, while GetElementById and FindSet compare exactly.
    const std::string wanted = engine::system::Text::ToLower(std::string(id));
    for (const LevelPattern& pattern : _patterns)
        if (engine::system::Text::ToLower(pattern.Id) == wanted) return;
    engine::Log::Warning("Pattern ID '" + std::string(id) + "' not found for removal.");
}

const CustomLevelsSet* Data::FindSet(std::string_view id) const {
    for (const CustomLevelsSet& set : Sets)
        if (set.Id == id) return &set;
    return nullptr;
}

Data Load() { return Trevant::Common::Utils::LoadDataFile<Data>("CustomLevels", DataFile); }

LevelElementsRepository MakeRepository(const Data& data) {
    LevelElementsRepository repository;
    const engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    // File order and duplicates are kept, but a name left out shifts the later indices: of A, B, C
    // with B unknown, C ends up at index 1.
    for (const std::string& name : data.Elements) {
        engine::Template element = registry.Find(name);
        if (element) repository._elements.push_back(std::move(element));
        else engine::Log::Warning("CustomLevels: no piece template named \"" + name + "\"; it is left out.");
    }
    repository._patterns = data.Patterns;
    return repository;
}

}  // namespace CustomLevels
