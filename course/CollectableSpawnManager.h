#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "course/CollectableController.h"
#include "course/CollectableType.h"
#include "course/CourseData.h"
#include "course/CustomLevels.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

class TubeSceneController;

namespace Trevant::Features::LevelMechanics {
class BouncePad;
}  // namespace Trevant::Features::LevelMechanics

namespace Marquel {

// One kind of collectable and its template.
struct CollectableData {
    CollectableType type = CollectableType::None;
    engine::Template prefab;
    // Shown by the level editor.
    engine::Color gizmoColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
};

struct CollectablesConfig {
    std::vector<Marquel::CollectableData> CollectableData;
};

// Puts collectables on the built course by course percentage: runs ending at a percentage, rows
// spread between percentages and random spots with a minimum gap.
class CollectableSpawnManager : public SingletonMB<CollectableSpawnManager> {
public:
    static constexpr float BouncePadCollectableHeight = 7.5f;
    static constexpr float DistanceBetweenCollectables = 10.0f;
    // Smallest gap of random spots.
    static constexpr float MinSpreadGap = 20.0f;

    CollectablesConfig _config;

    // Fills the kinds from the record, templates looked up by name in the world's registry.
    void Apply(const CourseData::Collectables& data);

    // A run of `count` ending at the percentage; the last may be of another kind and carries the
    // repositions.
    std::vector<CollectableController*> SpawnCollectables(CollectableType type, int levelPercentage, int count,
                                                          bool randomHorizontalOffset,
                                                          float distanceBetweenCollectables, int numRepositions,
                                                          int repositionPercentage,
                                                          CollectableType lastCollectableType);
    // One collectable at a percentage.
    CollectableController* SpawnCollectable(CollectableType type, int levelPercentage);
    std::vector<CollectableController*> SpawnCollectablesBetweenPercentages(CollectableType type, int percentageStart,
                                                                            int percentageEnd, int count);
    // Rows of 3 and 2 alternately, each led by settingsNumTailedCoins coin rows 10 apart.
    void SpawnCollectablesEvenly(CollectableType type, int startPercentage, int endPercentage, int numSteps,
                                 int settingsNumTailedCoins);
    void SpawnCollectablesHorizontally(CollectableType type, float currentOffset, int numCollectables,
                                       float horizontalOffsetStart, float horizontalOffsetStep);
    // Rows 10 apart from a percentage, each across the tube as for its count.
    void SpawnCollectablesBlock(CollectableType type, int levelPercentage, int rows, int perRow);
    bool TryRepositionCollectable(CollectableController* collectable, int percentage);

    // Bounce pads laid by the shortcut spawner that carry no collectable yet, in laying order.
    using BouncePad = Trevant::Features::LevelMechanics::BouncePad;
    std::vector<BouncePad*> GetAvailableBouncePads() const;
    int NumAvailableBouncePads() const { return static_cast<int>(GetAvailableBouncePads().size()); }
    // Collectables on free pads; returns how many were put.
    int TrySpawnCollectableOnBouncePad(CollectableType type, int numCollectables);
    void SpawnCollectableOnBouncePad(CollectableType type, BouncePad& pad);
    void ClearBouncePadsWithCollectables() { _bouncePadsWithCollectables.clear(); }

    // The first kind's template of the type, or whose template has the name; empty when none.
    engine::Template GetPrefab(CollectableType type) const;
    engine::Template GetPrefab(const std::string& name) const;

    // Course distance of a percentage of the current course.
    static float GetOffsetFromPercentage(int percentage);
    // Course distance of the start of the piece at that position; -1 without one.
    static float GetTubeOffset(int tubeIndex, const std::list<engine::Ref<TubeSceneController>>& tubes);
    static float GetRandomHorizontalOffset();
    // Neighbours at least minGap apart, all in [start, end], ascending; fewer when they do not fit.
    static std::vector<float> GenerateSpacedRandomFloats(float start, float end, float minGap, int n);
    // Sideways offsets of a row of n across the tube: start and step.
    static void RowOffsets(int n, float& start, float& step);

    // A hand-made pattern: row y lies 10 y after (reversed: before) the start of piece
    // tubeIndex + tubeIndexOffset, column x at 5 x / 6 - 2.5 across. Placements whose template is
    // unknown or whose point lies beyond the course are skipped.
    std::vector<CollectableController*> SpawnCollectablePattern(const CustomLevels::SpawnedCollectablePatternData& data,
                                                                const std::list<engine::Ref<TubeSceneController>>& tubes,
                                                                int tubeIndexOffset);

    // A collectable of a template at a place, under a parent.
    CollectableController* SpawnCollectable(const engine::Template& prefab, const engine::Vector3& position,
                                            const engine::Quaternion& rotation, engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<BouncePad>> _bouncePadsWithCollectables;
    engine::PerInstance<engine::Subscription> _readyToRace;

    // A collectable at a course distance and sideways offset, under the piece there.
    CollectableController* SpawnAt(CollectableType type, float distance, float sideways);
};

}  // namespace Marquel
