#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/LevelMechanicType.h"
#include "platform/json/Json.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Template.h"

// Hand-made courses made with the level editor: sets of courses per career race, the pieces and
// reusable runs they are made of, and collectable patterns drawn on a 7-column grid. The game only
// reads them (data/course/CustomLevels.json).
namespace CustomLevels {

struct GridPosition {
    int x = 0;
    int y = 0;

    SD_JSON_RECORD(GridPosition, x, y)
};

// One collectable of a pattern: column x (0..6) across the tube, row y (10 units each) along it.
struct GridPlacementData {
    GridPosition position;
    std::string prefabName;

    SD_JSON_RECORD(GridPlacementData, position, prefabName)
};

struct LevelEditorPattern {
    std::string Id;
    std::string PreviewTexture;
};

// A reusable run of pieces.
struct LevelPattern : LevelEditorPattern {
    std::vector<std::string> Elements;

    SD_JSON_RECORD(LevelPattern, Id, PreviewTexture, Elements)
};

struct CollectablePattern : LevelEditorPattern {
    static constexpr int NumColumns = 7;
    std::vector<GridPlacementData> Placements;

    SD_JSON_RECORD(CollectablePattern, Id, PreviewTexture, Placements)
};

// A pattern laid on a course: row 0 lies at the start of piece `tubeIndex`, counted from the
// piece after the first.
struct SpawnedCollectablePatternData {
    CollectablePattern pattern;
    int tubeIndex = 0;
    bool reversePlacement = false;

    SD_JSON_RECORD(SpawnedCollectablePatternData, pattern, tubeIndex, reversePlacement)
};

struct CustomLevelData {
    // Pieces after the first piece, in course order; the last is the finish.
    std::vector<std::string> Elements;
    LevelMechanicType Mechanics{};
    std::vector<SpawnedCollectablePatternData> CollectablePatterns;

    bool HasCustomCollectables() const { return !CollectablePatterns.empty(); }

    SD_JSON_RECORD(CustomLevelData, Elements, Mechanics, CollectablePatterns)
};

struct CustomLevelsSet {
    std::string Id;
    // Entry i is the course of career race i + 1; an empty entry means a generated course.
    std::vector<std::optional<CustomLevelData>> _levels;

    const CustomLevelData* GetLevel(int raceNumber) const;

    SD_JSON_RECORD(CustomLevelsSet, Id, _levels)
};

// The pieces hand-made courses may name, by template name, and the editor's runs of pieces.
class LevelElementsRepository {
public:
    std::vector<engine::Template> _elements;
    std::vector<LevelPattern> _patterns;

    // The first template named `id`; none, with a warning, for an empty or unknown id.
    engine::Template GetElementById(std::string_view id) const;
    engine::Template GetElementAtIndex(int index) const;
    int Count() const { return static_cast<int>(_elements.size()); }
    int GetPatternsCount() const { return static_cast<int>(_patterns.size()); }
    const std::vector<LevelPattern>& Patterns() const { return _patterns; }
    const std::vector<engine::Template>& GetAllElements() const { return _elements; }
    // Editor operation: at run time it only checks the id.
    void RemovePatternById(std::string_view id) const;
};

// The designer file: the sets, the repository's piece names and runs, the collectable patterns.
struct Data {
    std::vector<CustomLevelsSet> Sets;
    std::vector<std::string> Elements;
    std::vector<LevelPattern> Patterns;
    std::vector<CollectablePattern> CollectablePatterns;

    // The first set with that id, none when there is none.
    const CustomLevelsSet* FindSet(std::string_view id) const;

    SD_JSON_RECORD(Data, Sets, Elements, Patterns, CollectablePatterns)
};

inline constexpr std::string_view DataFile = "course/CustomLevels.json";

// A missing or broken file is logged and gives no sets.
Data Load();
// The repository on the current world's templates; an unknown piece name is logged and left out.
LevelElementsRepository MakeRepository(const Data& data);

}  // namespace CustomLevels
