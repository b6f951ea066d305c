/*
 * Places collectables on the course singly, in trails, rows, blocks, random spreads, drawn
 * patterns and on bounce pads. Percentages and pattern rows become course distances,
 * CoursePlacement turns a distance and a sideways offset into a pose and a tube piece, and
 * SpawnCollectable instantiates the template under that piece. Awake has to fill _config before a
 * type or name can be resolved to a template. Pads that received an item are kept in
 * _bouncePadsWithCollectables, which GetAvailableBouncePads reads so that a listed pad is not
 * picked again.
 */
#include "course/CollectableSpawnManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventBus.h"
#include "course/AirMechanics.h"
#include "course/CoursePlacement.h"
#include "course/NearTubeSpawnManager.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"

namespace Marquel {

namespace {

constexpr float PercentToUnit = 0.01f;

}  // namespace

void CollectableSpawnManager::Awake() {
    SingletonMB<CollectableSpawnManager>::Awake();
    // A manager without scene data takes the designer file.
    if (_config.CollectableData.empty()) {
        // The coin's template stands for the whole set: when it is registered, the others are
        // taken to be registered too.
        if (!engine::TemplateRegistry::Current().Contains(CourseData::LoadCollectables().coinPrefab))
            CourseData::RegisterTemplates();
        Apply(CourseData::LoadCollectables());
    }
}

void CollectableSpawnManager::Start() {
    // The handler captures this manager, so OnDestroy has to reset the subscription or the event
    // could call into a destroyed object.
    _readyToRace.value = EventBus::OnReadyToRace->Subscribe([this] { ClearBouncePadsWithCollectables(); });
}

void CollectableSpawnManager::OnDestroy() { _readyToRace.value.Reset(); }

void CollectableSpawnManager::Apply(const CourseData::Collectables& data) {
    // Replaces the old entries, so applying data twice leaves no duplicates.
    _config.CollectableData.clear();
    for (const CourseData::CollectableEntry& entry : data.CollectableData) {
        engine::Template prefab = engine::TemplateRegistry::Current().Find(entry.prefab);
        if (!prefab) engine::Log::Warning("Collectable: no template named \"" + entry.prefab + "\".");
        // Stored even without a template, so the list keeps the file's order and length; spawning
        // that type then fails in SpawnCollectable with an error.
        _config.CollectableData.push_back({static_cast<CollectableType>(entry.type), prefab});
    }
}

engine::Template CollectableSpawnManager::GetPrefab(CollectableType type) const {
    // The first entry of the type decides, even when its template is empty.
    for (const auto& data : _config.CollectableData)
        if (data.type == type) return data.prefab;
    return {};
}

engine::Template CollectableSpawnManager::GetPrefab(const std::string& name) const {
    // Unlike the lookup by type, this one passes over entries without a template, which have no
    // name to compare.
    for (const auto& data : _config.CollectableData)
        if (data.prefab && data.prefab.name() == name) return data.prefab;
    return {};
}

float CollectableSpawnManager::GetOffsetFromPercentage(int percentage) {
    const LevelManager* level = LevelManager::Instance();
    const float total = level ? level->GetTotalTubesLength() : 0.0f;
    // A course of 2000 at 25 percent gives 2000 * 25 * 0.01 = 500. Without a level the result is 0
    // for any percentage.
    return total * static_cast<float>(percentage) * PercentToUnit;
}

// Adds up the lengths of the pieces before the index: with lengths 40, 60 and 50, index 2 gives
// 100 and index 0 gives 0. The result -1 marks an index outside the list, so callers test the
// sign.
float CollectableSpawnManager::GetTubeOffset(int tubeIndex, const std::list<engine::Ref<TubeSceneController>>& tubes) {
    if (tubeIndex < 0 || tubeIndex >= static_cast<int>(tubes.size())) return -1.0f;
    float offset = 0.0f;
    int i = 0;
    for (const auto& tube : tubes) {
        if (i++ == tubeIndex) break;
        // An empty reference adds no length but still uses up an index.
        if (tube) offset += tube->Length;
    }
    return offset;
}

float CollectableSpawnManager::GetRandomHorizontalOffset() { return CoursePlacement::RandomSideways(); }

// Returns ascending values at least minGap apart. The gaps are taken out of the span, random
// points are drawn and sorted in what is left, and the gaps are then put back. From 0 to 100 with
// gap 10 and n 3, free is 80; draws of 0.5, 0.1 and 0.9 sort to 8, 40 and 72 and end as 8, 50 and
// 92.
std::vector<float> CollectableSpawnManager::GenerateSpacedRandomFloats(float start, float end, float minGap, int n) {
    std::vector<float> values;
    if (n <= 0) return values;
    const float span = end - start;
    // Cuts n to what fits, which also keeps free from going negative: a span of 25 with gap 10 has
    // no room for 5 values, so floor(2.5) + 1 = 3 remain.
    if (static_cast<float>(n - 1) * minGap > span) n = static_cast<int>(std::floor(span / minGap)) + 1;
    // Catches a reversed range: a span of -5 with gap 10 floors to -1, leaving n at 0.
    if (n <= 0) return values;
    const float free = span - static_cast<float>(n - 1) * minGap;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values.push_back(engine::Random::value() * free);
    // Sorting has to come before the gaps are added, since value i receives i gaps and only
    // ascending values then stay minGap apart.
    std::sort(values.begin(), values.end());
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] += start + static_cast<float>(i) * minGap;
    return values;
}

// Centres a row across the tube. With M for MaxHorizontalOffset, three items lie at -M, 0 and M,
// two at -M/2 and M/2, and a single one at 0.
void CollectableSpawnManager::RowOffsets(int n, float& start, float& step) {
    step = CoursePlacement::MaxHorizontalOffset;
    if (n >= 3) {
        start = -CoursePlacement::MaxHorizontalOffset;
    } else if (n == 2) {
        start = -CoursePlacement::MaxHorizontalOffset * 0.5f;
    } else {
        start = 0.0f;
        step = 0.0f;
    }
}

CollectableController* CollectableSpawnManager::SpawnCollectable(const engine::Template& prefab,
                                                                 const engine::Vector3& position,
                                                                 const engine::Quaternion& rotation,
                                                                 engine::Transform* parent) {
    if (!prefab) {
        engine::Log::Error("Collectable: no prefab provided.");
        return nullptr;
    }
    engine::GameObject* object = engine::Object::Instantiate(prefab, position, rotation);
    if (!object) return nullptr;
    if (parent) object->transform().SetParent(parent, true);
    // Null also when the template has no CollectableController, although its object has been
    // placed by then.
    return object->GetComponent<CollectableController>();
}

CollectableController* CollectableSpawnManager::SpawnAt(CollectableType type, float distance, float sideways) {
    CoursePlacement::Placement placement;
    // The placement's tube is used below only after this has succeeded; a distance without a place
    // yields null, which callers skip.
    if (!CoursePlacement::At(distance, sideways, placement)) {
        engine::Log::Warning(engine::system::Format(
            "Collectable: Failed to get position and rotation for collectable at offset {0}", distance));
        return nullptr;
    }
    return SpawnCollectable(GetPrefab(type), placement.position, placement.rotation, &placement.tube->transform());
}

// Measures and places along the given list of tubes rather than asking LevelManager for the
// course. The result holds only the items that were made, so it can be shorter than the pattern's
// placement list.
std::vector<CollectableController*> CollectableSpawnManager::SpawnCollectablePattern(
    const CustomLevels::SpawnedCollectablePatternData& data, const std::list<engine::Ref<TubeSceneController>>& tubes,
    int tubeIndexOffset) {
    std::vector<CollectableController*> made;
    if (tubes.empty()) {
        engine::Log::Warning("Collectable: No tubes provided for spawning collectables.");
        return made;
    }
    const float start = GetTubeOffset(data.tubeIndex + tubeIndexOffset, tubes);
    if (start < 0.0f) {
        engine::Log::Warning(engine::system::Format("Collectable: pattern \"{0}\" names piece {1}, beyond the course.",
                                                    data.pattern.Id, data.tubeIndex));
        return made;
    }
    constexpr float ColumnSpan = 5.0f;
    constexpr int LastColumn = CustomLevels::CollectablePattern::NumColumns - 1;
    for (const CustomLevels::GridPlacementData& placement : data.pattern.Placements) {
        const engine::Template prefab = GetPrefab(placement.prefabName);
        if (!prefab) {
            engine::Log::Warning("Collectable: no template named \"" + placement.prefabName + "\"; placement skipped.");
            continue;
        }
        const float row = DistanceBetweenCollectables * static_cast<float>(placement.position.y);
        // Row 0 lies at the start of the piece. Higher rows lead forwards from there, or backwards
        // when the pattern is reversed, which can take the distance below 0 near the start of the
        // course.
        const float distance = data.reversePlacement ? start - row : start + row;
        const float across = std::clamp(static_cast<float>(placement.position.x) / static_cast<float>(LastColumn), 0.0f, 1.0f);
        // Spreads the columns evenly over -2.5 to 2.5: column 0 gives 5 * 0 - 2.5 = -2.5 and the
        // last column gives 2.5. The clamp above holds columns outside the grid at these edges.
        const float sideways = ColumnSpan * across - ColumnSpan / 2.0f;
        CoursePlacement::Placement at;
        // A point off the course is simply not placed.
        if (distance < 0.0f || !CoursePlacement::At(tubes, distance, sideways, at)) continue;
        CollectableController* item = SpawnCollectable(prefab, at.position, at.rotation, &at.tube->transform());
        if (!item) continue;
        item->gameObject().SetName(placement.prefabName);
        made.push_back(item);
    }
    return made;
}

// Lays a trail that ends at levelPercentage and reaches back from it. With count 3, spacing 2 and
// the end at 500, the items lie at 496, 498 and 500, all at one sideways offset.
std::vector<CollectableController*> CollectableSpawnManager::SpawnCollectables(
    CollectableType type, int levelPercentage, int count, bool randomHorizontalOffset,
    float distanceBetweenCollectables, int numRepositions, int repositionPercentage,
    CollectableType lastCollectableType) {
    std::vector<CollectableController*> made;
    const float sideways = randomHorizontalOffset ? GetRandomHorizontalOffset() : 0.0f;
    const float end = GetOffsetFromPercentage(levelPercentage);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // The final item can differ from the rest, as with a key at the end of a coin trail; None
        // keeps the trail's own type.
        const CollectableType kind = last && lastCollectableType != CollectableType::None ? lastCollectableType : type;
        const float distance = end - static_cast<float>(count - 1 - i) * distanceBetweenCollectables;
        CollectableController* item = SpawnAt(kind, distance, sideways);
        if (!item) continue;
        // Only the final item may jump ahead. The whole trail is given the end's percentage,
        // although the earlier items lie a little before it.
        item->Setup(levelPercentage, last ? numRepositions : 0, repositionPercentage);
        made.push_back(item);
    }
    return made;
}

CollectableController* CollectableSpawnManager::SpawnCollectable(CollectableType type, int levelPercentage) {
    // A trail of one has nothing to reach back over, so the item lies exactly at the percentage,
    // in the middle and without jumps.
    auto made = SpawnCollectables(type, levelPercentage, 1, false, DistanceBetweenCollectables, 0, 0,
                                  CollectableType::None);
    return made.empty() ? nullptr : made.front();
}

std::vector<CollectableController*> CollectableSpawnManager::SpawnCollectablesBetweenPercentages(
    CollectableType type, int percentageStart, int percentageEnd, int count) {
    std::vector<CollectableController*> made;
    // Can give fewer than count items, as the range may be too short for MinSpreadGap or a point
    // may have no place on the course. The sideways offset is drawn anew for each item.
    for (float distance : GenerateSpacedRandomFloats(GetOffsetFromPercentage(percentageStart),
                                                     GetOffsetFromPercentage(percentageEnd), MinSpreadGap, count))
        if (CollectableController* item = SpawnAt(type, distance, GetRandomHorizontalOffset())) made.push_back(item);
    return made;
}

void CollectableSpawnManager::SpawnCollectablesHorizontally(CollectableType type, float currentOffset,
                                                            int numCollectables, float horizontalOffsetStart,
                                                            float horizontalOffsetStep) {
    for (int i = 0; i < numCollectables; ++i)
        SpawnAt(type, currentOffset, horizontalOffsetStart + static_cast<float>(i) * horizontalOffsetStep);
}

void CollectableSpawnManager::SpawnCollectablesEvenly(CollectableType type, int startPercentage, int endPercentage,
                                                      int numSteps, int settingsNumTailedCoins) {
    // Whole percentages only: 10 to 90 in 4 steps gives 80 / 3 = 26, so the rows lie at 10, 36, 62
    // and 88. A single step would divide by zero, so it gets 0 and stays at the start.
    const int stepSize = numSteps > 1 ? (endPercentage - startPercentage) / (numSteps - 1) : 0;
    for (int i = 0; i < numSteps; ++i) {
        const float distance = GetOffsetFromPercentage(startPercentage + i * stepSize);
        // Rows of three and two alternate, which puts the pair of one row sideways between the
        // three of the next.
        const int perRow = i % 2 == 0 ? 3 : 2;
        float start = 0.0f;
        float step = 0.0f;
        RowOffsets(perRow, start, step);
        SpawnCollectablesHorizontally(type, distance, perRow, start, step);
        // Counts from 1 so that no coin lands on the row itself. The coins lie at smaller
        // distances in the same lanes, so a racer meets them first and is led to the item.
        for (int c = 1; c <= settingsNumTailedCoins; ++c)
            SpawnCollectablesHorizontally(CollectableType::Coins, distance - DistanceBetweenCollectables * c, perRow,
                                          start, step);
    }
}

void CollectableSpawnManager::SpawnCollectablesBlock(CollectableType type, int levelPercentage, int rows, int perRow) {
    float start = 0.0f;
    float step = 0.0f;
    RowOffsets(perRow, start, step);
    const float from = GetOffsetFromPercentage(levelPercentage);
    // Row 0 lies on the percentage and the others follow further along the course, whereas
    // SpawnCollectables ends at its percentage.
    for (int r = 0; r < rows; ++r)
        SpawnCollectablesHorizontally(type, from + DistanceBetweenCollectables * static_cast<float>(r), perRow, start,
                                      step);
}

bool CollectableSpawnManager::TryRepositionCollectable(CollectableController* collectable, int percentage) {
    if (!collectable) return false;
    CoursePlacement::Placement placement;
    // Resolved before the transform is touched, so a failed attempt leaves the collectable where
    // it was. The sideways offset is drawn anew, so it may change lanes.
    if (!CoursePlacement::At(GetOffsetFromPercentage(percentage), GetRandomHorizontalOffset(), placement)) return false;
    engine::Transform& t = collectable->transform();
    t.SetParent(&placement.tube->transform(), true);
    // Set after the change of parent, so the final pose does not depend on what reparenting does
    // to it.
    t.SetPositionAndRotation(placement.position, placement.rotation);
    return true;
}

// ---- bounce pads ----

std::vector<CollectableSpawnManager::BouncePad*> CollectableSpawnManager::GetAvailableBouncePads() const {
    std::vector<BouncePad*> free;
    const NearTubeSpawnManager* spawner = NearTubeSpawnManager::Instance();
    // Without a spawner there are no pads to offer, and TrySpawnCollectableOnBouncePad then
    // returns 0.
    if (!spawner) return free;
    for (const auto& object : spawner->SpawnedObjects()) {
        BouncePad* pad = object ? object->GetComponent<BouncePad>() : nullptr;
        if (!pad) continue;
        const bool taken = std::any_of(_bouncePadsWithCollectables.begin(), _bouncePadsWithCollectables.end(),
                                       [pad](const engine::Ref<BouncePad>& p) { return p.get() == pad; });
        if (!taken) free.push_back(pad);
    }
    return free;
}

// Puts at most one item on each free pad and returns the number of pads picked: 5 items for 3 free
// pads give 3.
int CollectableSpawnManager::TrySpawnCollectableOnBouncePad(CollectableType type, int numCollectables) {
    if (numCollectables <= 0) return 0;
    std::vector<BouncePad*> pads = GetAvailableBouncePads();
    if (pads.empty()) {
        engine::Log::Info("Collectable: No bounce pads found to spawn collectables on.");
        return 0;
    }
    const int count = static_cast<int>(pads.size());
    if (numCollectables == 1 || count == 1) {
        SpawnCollectableOnBouncePad(type, *pads[static_cast<std::size_t>(engine::Random::Range(0, count))]);
        return 1;
    }
    // A Fisher-Yates shuffle makes the first n pads a random choice. When there are enough items
    // for every free pad the order does not matter, so no random numbers are drawn.
    if (numCollectables < count)
        for (int i = count - 1; i > 0; --i)
            std::swap(pads[static_cast<std::size_t>(i)], pads[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    const int n = std::min(numCollectables, count);
    for (int i = 0; i < n; ++i) SpawnCollectableOnBouncePad(type, *pads[static_cast<std::size_t>(i)]);
    return n;
}

void CollectableSpawnManager::SpawnCollectableOnBouncePad(CollectableType type, BouncePad& pad) {
    const engine::Template prefab = GetPrefab(type);
    if (!prefab) {
        engine::Log::Error(engine::system::Format("Collectable: prefab for type {0} not found.",
                                                  engine::system::Enum<CollectableType>::ToString(type)));
        return;
    }
    engine::Transform& at = pad.transform();
    // Raised along the fixed up axis rather than the pad's own, so the item hangs straight above a
    // tilted pad. The pad becomes its parent instead of the tube piece.
    SpawnCollectable(prefab, at.position() + engine::Vec::up * BouncePadCollectableHeight, at.rotation(), &at);
    // Listed so that later calls pass over this pad.
    _bouncePadsWithCollectables.emplace_back(&pad);
}

}  // namespace Marquel
