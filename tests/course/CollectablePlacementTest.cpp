/*
 * Places collectables on a test course and checks their position, type and parent piece. Tests ask
 * a spawn manager for a run, a row, a coin line or a grid pattern, then read either the returned
 * items or those found under the course pieces. Items are parented to the piece that holds them,
 * so the pieces are the common place where the results of both managers can be found. Places and
 * templates that cannot be resolved leave items out instead of stopping the spawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "course/CoinSpawnManager.h"
#include "course/CollectableSpawnManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "tests/racers/CourseFixture.h"

namespace {

using Marquel::CollectableSpawnManager;
using engine::Vector3;

// A straight 1000-unit course along +Z (ten pieces of 100), so a course distance d lies at z = d
// on the centre line; the managers on their designer templates.
class CollectablePlacementTest : public racers_testing::CourseFixture {
protected:
    static constexpr float kPiece = 100.0f;

    void SetUp() override {
        CourseFixture::SetUp();
        // Ten pieces of 100 make one percent of the course equal to 10 units, so 50 percent lies
        // at z = 500.
        for (int i = 0; i < 10; ++i) {
            const float z = kPiece * static_cast<float>(i);
            AddPiece({Vector3(0.0f, 0.0f, z), Vector3(0.0f, 0.0f, z + kPiece)});
        }
        collectables = &CreateObject("Collectables").AddComponent<CollectableSpawnManager>();
        coins = &CreateObject("Coins").AddComponent<Marquel::CoinSpawnManager>();
        // Seeding comes last, so draws made while the managers are created cannot shift the
        // sequence the tests see.
        engine::Random::InitState(11);
    }

    // Finds items through the course pieces and not through the managers, so an item that was
    // never attached to a piece is missed. Sorting by z makes index order follow course distance.
    // Items of one row share the same z, and their order among themselves is not fixed.
    template <class T>
    std::vector<T*> OnCourse() {
        std::vector<T*> all;
        for (const auto& t : course.tubes)
            for (T* item : t->template GetComponentsInChildren<T>(false)) all.push_back(item);
        std::sort(all.begin(), all.end(), [](T* a, T* b) { return a->transform().position().z < b->transform().position().z; });
        return all;
    }

    CollectableSpawnManager* collectables = nullptr;
    Marquel::CoinSpawnManager* coins = nullptr;
};

TEST_F(CollectablePlacementTest, ARunEndsAtItsPercentageAndItsLastItemCarriesTheRepositions) {
    ASSERT_FLOAT_EQ(CollectableSpawnManager::GetOffsetFromPercentage(50), 500.0f);
    const auto made = collectables->SpawnCollectables(CollectableType::Coins, 50, 3, false, 10.0f, 2, 80,
                                                      CollectableType::Keys);
    ASSERT_EQ(made.size(), 3u);
    // The run is laid so that its last item lands on the percentage: with a gap of 10, the first
    // of three sits at 500 - 2 * 10 = 480.
    const float expected[] = {480.0f, 490.0f, 500.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(made[i]->transform().position().z, expected[i], 1e-2f);
        EXPECT_NEAR(made[i]->transform().position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(made[i]->transform().position().y, -0.5f, 1e-3f);  // the centre line sits low
        // Every item reports the percentage of the run, even the first, which stands at 48
        // percent.
        EXPECT_EQ(made[i]->PositionPercentage(), 50);
        EXPECT_EQ(made[i]->MaxRepositions(), i == 2 ? 2 : 0);
        EXPECT_EQ(made[i]->type, i == 2 ? CollectableType::Keys : CollectableType::Coins);
    }
    // Under the piece that holds it, keeping its place.
    EXPECT_EQ(made[0]->transform().parent(), &Piece(4).transform());
    // z = 500 is both the end of piece 4 and the start of piece 5. A point on such a joint belongs
    // to the later piece.
    EXPECT_EQ(made[2]->transform().parent(), &Piece(5).transform());
}

TEST_F(CollectablePlacementTest, ItemsTowardsTheWallSitHigherUpToOneUnit) {
    // Start -2.5 and step 2.5 put the three items at x = -2.5, 0 and 2.5.
    collectables->SpawnCollectablesHorizontally(CollectableType::Coins, 300.0f, 3, -2.5f, 2.5f);
    collectables->SpawnCollectablesHorizontally(CollectableType::Coins, 310.0f, 1, 1.25f, 0.0f);
    auto items = OnCourse<CollectableController>();
    ASSERT_EQ(items.size(), 4u);
    // The row at 300 comes before the single item at 310, so only the first three need ordering by
    // x, and index 3 stays the single one.
    std::sort(items.begin(), items.begin() + 3,
              [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    EXPECT_NEAR(items[0]->transform().position().x, -2.5f, 1e-3f);
    EXPECT_NEAR(items[2]->transform().position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(items[0]->transform().position().y - items[1]->transform().position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(items[2]->transform().position().y - items[1]->transform().position().y, 1.0f, 1e-3f);
    // The lift grows in proportion to the sideways offset: 2.5 units out raises an item by 1, so
    // 1.25 raises it by 0.5, from -0.5 on the centre line to 0.
    EXPECT_NEAR(items[3]->transform().position().y, 0.0f, 1e-3f);  // halfway to the wall

    float start = 0.0f;
    float step = 0.0f;
    // Rows of two and three are centred with start = -(n - 1) * 2.5 / 2, so two items stand at
    // -1.25 and 1.25. Four gets the same start and step as three.
    const struct {
        int n;
        float start, step;
    } rows[] = {{4, -2.5f, 2.5f}, {3, -2.5f, 2.5f}, {2, -1.25f, 2.5f}, {1, 0.0f, 0.0f}, {0, 0.0f, 0.0f}};
    for (const auto& row : rows) {
        // Both results come back through the reference arguments. The row for 1 follows the row
        // for 2, so it also shows that old values are overwritten with 0.
        CollectableSpawnManager::RowOffsets(row.n, start, step);
        EXPECT_FLOAT_EQ(start, row.start) << row.n;
        EXPECT_FLOAT_EQ(step, row.step) << row.n;
    }
}

TEST_F(CollectablePlacementTest, SpacedRandomDistancesKeepTheirGapAndRange) {
    // Only two values 20 apart fit into a range of 30, so the request for five is cut down to two.
    const auto few = CollectableSpawnManager::GenerateSpacedRandomFloats(0.0f, 30.0f, 20.0f, 5);
    ASSERT_EQ(few.size(), 2u);
    EXPECT_GE(few[1] - few[0], 20.0f - 1e-4f);
    EXPECT_GE(few[0], 0.0f);
    EXPECT_LE(few[1], 30.0f);
    EXPECT_TRUE(CollectableSpawnManager::GenerateSpacedRandomFloats(0.0f, 30.0f, 20.0f, 0).empty());
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // Twelve values need at least 11 * 20 = 220 units and the range has 750, so none may be
        // dropped, whatever the seed.
        const auto values = CollectableSpawnManager::GenerateSpacedRandomFloats(200.0f, 950.0f, 20.0f, 12);
        ASSERT_EQ(values.size(), 12u);
        EXPECT_GE(values.front(), 200.0f);
        EXPECT_LE(values.back(), 950.0f + 1e-3f);
        // Each gap is taken as later minus earlier, so this also proves that the values come back
        // in ascending order.
        for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i] - values[i - 1], 20.0f - 1e-3f);
    }

    const auto spread = collectables->SpawnCollectablesBetweenPercentages(CollectableType::Stars, 20, 95, 6);
    ASSERT_EQ(spread.size(), 6u);
    for (const auto* item : spread) {
        EXPECT_EQ(item->type, CollectableType::Stars);
        EXPECT_LE(std::abs(item->transform().position().x), 2.5f + 1e-3f);
        EXPECT_GE(item->transform().position().z, 200.0f - 1e-2f);
        EXPECT_LE(item->transform().position().z, 950.0f + 1e-2f);
    }
}

TEST_F(CollectablePlacementTest, EvenRowsAlternateThreeAndTwoLedByCoinRows) {
    collectables->SpawnCollectablesEvenly(CollectableType::PowerUps, 20, 80, 4, 2);
    std::vector<float> boxRows;
    std::vector<int> boxCounts;
    int coinItems = 0;
    for (auto* item : OnCourse<CollectableController>()) {
        const float z = item->transform().position().z;
        if (item->type == CollectableType::PowerUps) {
            // Items arrive sorted by z, so a box whose z differs from the last recorded row by
            // more than 0.01 opens a new row. Coins that come between are only counted.
            if (boxRows.empty() || std::abs(boxRows.back() - z) > 1e-2f) {
                boxRows.push_back(z);
                boxCounts.push_back(0);
            }
            ++boxCounts.back();
        } else {
            EXPECT_EQ(item->type, CollectableType::Coins);
            ++coinItems;
        }
    }
    ASSERT_EQ(boxRows.size(), 4u);
    // Both ends are used: four rows from 20 to 80 percent lie (80 - 20) / 3 = 20 percent apart,
    // which is 200 units.
    const float at[] = {200.0f, 400.0f, 600.0f, 800.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(boxRows[i], at[i], 1e-2f);
    EXPECT_EQ(boxCounts, (std::vector<int>{3, 2, 3, 2}));
    EXPECT_EQ(coinItems, 2 * (3 + 2 + 3 + 2));  // two coin rows of the same shape before each
}

TEST_F(CollectablePlacementTest, CoinLinesShareOneSidewaysOffsetAndStopAtTheCourseEnd) {
    coins->SpawnCoins(300.0f, 6, 10.0f);
    auto line = OnCourse<CoinController>();
    ASSERT_EQ(line.size(), 6u);
    // The sideways offset is random, so it is read from the first coin and the others only have to
    // match it.
    const float x = line.front()->transform().position().x;
    EXPECT_LE(std::abs(x), 2.5f);
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i]->transform().position().z, 300.0f + 10.0f * static_cast<float>(i), 1e-2f);
        EXPECT_NEAR(line[i]->transform().position().x, x, 1e-3f);
    }
    // Clearing the log here limits the warning count below to the second call.
    log().Clear();
    coins->SpawnCoins(980.0f, 5, 10.0f);  // 980 and 990 fit; the rest lie beyond the course
    // The six coins of the first line are still on the course, and two more make eight.
    EXPECT_EQ(OnCourse<CoinController>().size(), 8u);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);  // coins are skipped silently
}

TEST_F(CollectablePlacementTest, MissingPlacesAndTemplatesAreLoggedAndLeftOut) {
    EXPECT_TRUE(collectables->SpawnCollectables(CollectableType::Coins, 150, 1, false, 10.0f, 0, 0,
                                                CollectableType::None)
                    .empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Collectable: Failed to get position and rotation for collectable at offset 1500"));
    // A type without a template gives null and an error, while a place beyond the course gives an
    // empty result and a warning.
    EXPECT_EQ(collectables->SpawnCollectable(CollectableType::None, 10), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Collectable: no prefab provided."));

    EXPECT_FLOAT_EQ(CollectableSpawnManager::GetTubeOffset(3, course.tubes), 300.0f);
    // Valid indices run from 0 to 9, and an offset is the summed length of the pieces before the
    // index. One past the last piece gives -1 instead of the full course length.
    EXPECT_FLOAT_EQ(CollectableSpawnManager::GetTubeOffset(10, course.tubes), -1.0f);

    auto* key = collectables->SpawnCollectable(CollectableType::Keys, 10);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(collectables->TryRepositionCollectable(key, 75));
    EXPECT_NEAR(key->transform().position().z, 750.0f, 1e-2f);
    // A move also changes the parent: 750 lies in piece 7, so the key no longer hangs under piece
    // 1.
    EXPECT_EQ(key->transform().parent(), &Piece(7).transform());
    EXPECT_FALSE(collectables->TryRepositionCollectable(key, 120));
    EXPECT_FALSE(collectables->TryRepositionCollectable(nullptr, 50));
}

}  // namespace

namespace {

// A hand-made pattern on the 7-column grid: rows 10 apart from its piece's start, columns across
// the tube; a reversed pattern runs back from that start; unknown templates and points beyond the
// course are skipped.
TEST_F(CollectablePlacementTest, APatternIsLaidOnTheGridFromItsPiece) {
    CustomLevels::SpawnedCollectablePatternData data;
    data.pattern.Id = "grid";
    // Each placement starts with {column, row}. The fourth names no template, so three items are
    // expected from four entries.
    data.pattern.Placements = {{{0, 0}, "Gold coin"}, {{6, 1}, "Gold coin"}, {{3, 2}, "Star"}, {{3, 3}, "No such thing"}};
    struct Case {
        int tubeIndex;
        bool reverse;
        float z[3];
    };
    // The last argument of the call shifts the piece index by 1: index 0 starts at piece 1, z =
    // 100, and index 2 at piece 3, z = 300, from where the reversed rows run down to 280.
    for (const Case c : {Case{0, false, {100.0f, 110.0f, 120.0f}}, Case{2, true, {300.0f, 290.0f, 280.0f}}}) {
        data.tubeIndex = c.tubeIndex;
        data.reversePlacement = c.reverse;
        // A new capture in each pass keeps a message from the first case from satisfying the check
        // in the second.
        engine::LogCapture log;
        const auto made = collectables->SpawnCollectablePattern(data, course.tubes, 1);
        ASSERT_EQ(made.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(made[i]->transform().position().z, c.z[i], 1e-2f);
        // Columns 0 and 6 are the two edges of the grid, 5 units apart.
        EXPECT_NEAR(std::abs(made[0]->transform().position().x), 2.5f, 1e-3f);
        // Which edge column 0 falls on is left open. The two edge items only have to mirror each
        // other, with column 3 in the middle at x = 0.
        EXPECT_NEAR(made[0]->transform().position().x, -made[1]->transform().position().x, 1e-3f);
        EXPECT_NEAR(made[2]->transform().position().x, 0.0f, 1e-3f);
        EXPECT_EQ(made[0]->gameObject().name(), "Gold coin");
        EXPECT_EQ(made[2]->gameObject().name(), "Star");
        EXPECT_FALSE(log.Lines().empty());  // the unknown template
        for (auto* item : made) engine::Object::Destroy(item->gameObject());
    }
    // Piece 9 + 1 is beyond the course: nothing is laid.
    data.tubeIndex = 9;
    EXPECT_TRUE(collectables->SpawnCollectablePattern(data, course.tubes, 1).empty());
    engine::LogCapture log;
    EXPECT_TRUE(collectables->SpawnCollectablePattern(data, {}, 1).empty());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "Collectable: No tubes provided for spawning collectables.");
}

}  // namespace
