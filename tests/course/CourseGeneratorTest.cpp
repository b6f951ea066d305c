/*
 * Builds courses from the designer data and checks that their pieces form one unbroken chain from
 * start to finish. The middle pieces can come from a hand-made level, a remote preset, a stored
 * list, the fixed lists of the first two races or random draws. Tests choose among these through
 * the race index and the flags, which must be set before the build, and then read back the piece
 * list and its names. Boosters, gliders and pattern records belong to the course and are checked
 * to go with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "course/BoosterController.h"
#include "course/CollectableSpawnManager.h"
#include "course/CustomLevels.h"
#include "course/LevelManager.h"
#include "course/SceneManager.h"
#include "course/SpawnedCollectablePatternComponent.h"
#include "course/TubeSceneController.h"
#include "course/records/CustomLevelsRemoteConfig.h"
#include "modes/CupManager.h"
#include "platform/physics/MeshCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "race/RaceManager.h"

namespace {

using engine::Vector3;

// The generator on its designer data (data/course/), with the race state, the cup career that
// gives the race index and the remote records the scene pick reads.
class CourseGeneratorTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The fixture and the feature manager share this one object, so a flag a test changes
        // later reaches the manager without being handed over again.
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        remote = &CreateObject("Remote").AddComponent<RemoteConfigs::RemoteConfigsManager>();
        // Tests that want presets fill LevelParams and set IsEnabled on this record themselves.
        remote->LevelsRemoteConfig = std::make_shared<LevelsRemoteConfig>();
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        race->SceneLength = RaceManager::FallbackSceneLength;
        cups = &CreateObject("CupManager").AddComponent<CupManager>();
        cups->cups.emplace_back(CupSettings{"Cup 1", "world_a", 50}, 1).SetProgress(1);
        generator = &CreateObject("SceneManager").AddComponent<Marquel::SceneManager>();
        engine::GameObject& go = CreateObject("LevelManager");
        // The component is added while its object is inactive, so it is not started before
        // DefaultLevelGenerator is assigned. Adding it to an active object would start it without
        // a generator.
        go.SetActive(false);
        level = &go.AddComponent<LevelManager>();
        level->DefaultLevelGenerator = generator;
        go.SetActive(true);
    }

    // The career race with 0-based index r.
    void SetRace(int r) {
        cups->cups.front().SetProgress(r + 1);
        // Progress counts from 1, so index 0 is stored as 1, and this confirms that the race
        // number reads back as r. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(cups->GetCurrentRaceNumber() - 1, r);
    }

    // Seeds before every build, so two builds with the same seed make the same draws whatever ran
    // before them. Race index, flags and SceneLength have to be set by then, because changing them
    // afterwards does not alter a finished course.
    void Build(int seed) {
        engine::Random::InitState(seed);
        generator->Clear();
        generator->Generate();
        StepFrames(1);  // the cleared pieces go at the end of the frame
    }

    // The pointers are borrowed from the generator and must not be used after the next Build or
    // Clear, so tests fetch the list again after rebuilding.
    std::vector<TubeSceneController*> Pieces() const {
        std::vector<TubeSceneController*> list;
        for (const auto& t : generator->Tubes()) list.push_back(t.get());
        return list;
    }

    std::vector<std::string> PieceNames() const {
        std::vector<std::string> names;
        // A null entry gets a placeholder name, so it shows up as a mismatch in a comparison
        // instead of crashing the test.
        for (const TubeSceneController* t : Pieces()) names.push_back(t ? t->gameObject().name() : "(dead)");
        return names;
    }

    // Every piece starts where the one before it ends, the first at the course start; the first is
    // a start piece and only the last a finish piece; every piece carries a "tube" collider.
    void ExpectChained() const {
        const auto pieces = Pieces();
        // A start and a finish are the least a course can have. The check also protects the front
        // and back calls below, which are undefined on an empty list.
        ASSERT_GE(pieces.size(), 2u);
        ASSERT_TRUE(pieces.front() && pieces.back());
        EXPECT_TRUE(pieces.front()->isFirstScene);
        EXPECT_TRUE(pieces.back()->isFinishScene);
        EXPECT_EQ(generator->StartingTube(), pieces.front());
        EXPECT_EQ(generator->FinishTube(), pieces.back());
        const Vector3 start = pieces.front()->GetFirstPointPosition();
        EXPECT_NEAR(glm::length(start - TubeSceneController::FirstPiecePosition), 0.0f, 1e-3f);
        float total = 0.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ASSERT_TRUE(pieces[i]);
            total += pieces[i]->Length;
            if (i + 1 < pieces.size()) {
                EXPECT_FALSE(pieces[i]->isFinishScene) << i;
            }
            if (i > 0) {
                // Each piece is placed from the exit of the one before, so rounding errors add up
                // along the course. The tolerance is therefore ten times that of the first piece.
                EXPECT_NEAR(glm::length(pieces[i]->GetFirstPointPosition() - pieces[i - 1]->GetLastPointPosition()),
                            0.0f, 1e-2f)
                    << "piece " << i << " " << pieces[i]->gameObject().name();
            }
            bool tubeCollider = false;
            // One tagged collider anywhere under the piece is enough; its other colliders may
            // carry different tags.
            for (auto* collider : pieces[i]->GetComponentsInChildren<engine::physics::MeshCollider>(false))
                tubeCollider = tubeCollider || collider->gameObject().CompareTag("tube");
            EXPECT_TRUE(tubeCollider) << i;
        }
        // The length the generator reports includes the start and the finish piece, not just the
        // middle ones.
        EXPECT_NEAR(generator->SpawnedSceneLength(), total, 1e-2f);
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    // These components belong to their game objects, and the raw pointers do not own them. A test
    // that destroys one has to assign its replacement here before other helpers run.
    RemoteConfigs::RemoteConfigsManager* remote = nullptr;
    RaceManager* race = nullptr;
    CupManager* cups = nullptr;
    Marquel::SceneManager* generator = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(CourseGeneratorTest, TheDesignerDataGivesTheGeneratorItsTemplatesAndSettings) {
    EXPECT_TRUE(generator->m_FirstTubeObject);
    EXPECT_TRUE(generator->m_FinishTubeObject);
    ASSERT_GE(generator->m_TubeObjects.size(), 10u);  // the patterns draw indices 2 to 9
    for (const auto& t : generator->m_TubeObjects) EXPECT_TRUE(t);
    EXPECT_FALSE(generator->LevelPatterns.empty());
    EXPECT_TRUE(generator->booster);
    EXPECT_TRUE(generator->midAirCollectable);
    // The pair is a range of waiting times with the shorter one first. The booster test relies on
    // the second as the longest possible wait.
    EXPECT_LT(generator->BoosterSpawnTimerSeconds[0], generator->BoosterSpawnTimerSeconds[1]);
    EXPECT_GT(generator->LevelSetting().MaxAcceleration, 0.0f);
    EXPECT_GT(generator->LevelSetting().AccelerationDuration, 0.0f);
}

// One course to build: the seed drives the draws, while the 0-based race index and the presets
// flag decide which list of pieces is used.
struct ChainCase {
    int seed;
    int race;
    bool presets;
};

TEST_F(CourseGeneratorTest, EveryPieceMeetsThePreviousExitAndTheFinishIsLast) {
    // Only races 0 and 1 have a preset. The preset cases with races 2 and 9 lie past the end of
    // this list and get a course from another source.
    remote->LevelsRemoteConfig->LevelParams = {LevelParams{{0, 4, 7, 9, 8}}, LevelParams{{12, 10, 11}}};
    const ChainCase cases[] = {{1, 0, false}, {2, 1, false}, {3, 2, false}, {4, 5, false}, {99, 7, false},
                               {5, 0, true},  {6, 1, true},  {7, 2, true},  {123, 9, true}};
    race->GenerateNewScene = true;
    for (const ChainCase& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " race " + std::to_string(c.race) +
                     (c.presets ? " presets" : ""));
        remote->LevelsRemoteConfig->IsEnabled = c.presets;
        SetRace(c.race);
        Build(c.seed);
        ExpectChained();
        // A prepared list decides its own length, so only the other courses are measured against
        // SceneLength.
        if (!generator->IsNewPreparedScene()) {
            // Long enough, and over by no more than the last middle piece and the finish.
            EXPECT_GE(generator->SpawnedSceneLength(), race->SceneLength);
            const auto pieces = Pieces();
            // Without the finish and the last middle piece the course must be too short. If it
            // were not, the target would have been reached earlier and that middle piece would not
            // have been added.
            EXPECT_LT(generator->SpawnedSceneLength() - pieces[pieces.size() - 2]->Length - pieces.back()->Length,
                      race->SceneLength);
        }
    }
}

TEST_F(CourseGeneratorTest, TheSameSeedBuildsTheSameCoursePieceByPiece) {
    race->GenerateNewScene = true;
    SetRace(3);
    Build(42);
    // This has to be a copy, because the second build replaces the list inside the generator.
    const auto scene = generator->CurrentScene();
    const auto names = PieceNames();
    std::vector<Vector3> exits;
    // Exit positions are compared as well as names, since the same pieces could still be joined at
    // different places.
    for (const auto* t : Pieces()) exits.push_back(t->GetLastPointPosition());
    Build(42);
    EXPECT_EQ(generator->CurrentScene(), scene);
    EXPECT_EQ(PieceNames(), names);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), exits.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(glm::length(pieces[i]->GetLastPointPosition() - exits[i]), 0.0f, 1e-4f) << i;
    // A different seed has to give a different list. Otherwise the equality above would also hold
    // for a generator that ignores the seed.
    Build(43);
    EXPECT_NE(generator->CurrentScene(), scene);
}

TEST_F(CourseGeneratorTest, AStoredCourseIsReplayedExactly) {
    int sceneLoads = 0;
    // The event marks newly generated courses: the count reaches 1 with the first build and stays
    // there through the replay.
    auto s = EventBus::OnSceneLoad->Subscribe([&] { ++sceneLoads; });
    SetRace(2);
    race->GenerateNewScene = true;
    Build(7);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_TRUE(generator->GeneratesNewScene());
    const auto stored = generator->CurrentScene();
    const auto names = PieceNames();
    const std::vector<int> firstRace = generator->FirstLevelScene;

    // The stored list replaces the draws only together with GenerateNewScene being off, so both
    // are set before the build.
    race->RaceSettings.lastSavedScene = stored;
    race->GenerateNewScene = false;
    Build(1234);  // another seed: nothing is drawn
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_FALSE(generator->GeneratesNewScene());
    EXPECT_EQ(generator->CurrentScene(), stored);
    EXPECT_EQ(PieceNames(), names);
    ExpectChained();
    EXPECT_EQ(generator->FirstLevelScene, firstRace);  // designer lists are never changed
}

TEST_F(CourseGeneratorTest, AShortStoredListEndsWithTheFinishAsSoonAsItRunsOut) {
    SetRace(4);
    race->GenerateNewScene = false;
    race->RaceSettings.lastSavedScene = {0, 2, 99};  // an index outside the set is drawn instead
    Build(3);
    ExpectChained();
    // The start, three middle pieces and the finish make five, although the course is still short
    // of SceneLength. The third middle piece is random, so only its presence is checked.
    ASSERT_EQ(Pieces().size(), 5u);
    // The start piece takes index 0, so entry i of the list is piece i + 1. Instantiated pieces
    // carry the template's name with "(Clone)" added.
    EXPECT_EQ(PieceNames()[1], generator->m_TubeObjects[0].name() + "(Clone)");
    EXPECT_EQ(PieceNames()[2], generator->m_TubeObjects[2].name() + "(Clone)");
}

TEST_F(CourseGeneratorTest, PreparedPresetsEndWhenTheirListEndsAndLaterRacesGenerate) {
    remote->LevelsRemoteConfig->IsEnabled = true;
    // One, eighteen and one piece: a short preset is not extended to reach SceneLength, and a long
    // one is not cut when it passes it.
    const std::vector<std::vector<int>> presets = {{0}, {2, 3, 4, 5, 6, 9, 11, 0, 2, 3, 4, 5, 6, 9, 11, 0, 2, 3}, {7}};
    for (const auto& p : presets) remote->LevelsRemoteConfig->LevelParams.push_back(LevelParams{p});
    for (int r = 0; r < 3; ++r) {
        SetRace(r);
        Build(r + 10);
        EXPECT_TRUE(generator->IsNewPreparedScene());
        EXPECT_EQ(generator->CurrentScene(), presets[static_cast<std::size_t>(r)]);
        // The presets list only middle pieces. The start and the finish are added to them, so the
        // eighteen entries give twenty pieces.
        EXPECT_EQ(Pieces().size(), presets[static_cast<std::size_t>(r)].size() + 2) << r;
        ExpectChained();
    }
    // Three presets cover race indices 0 to 2, so index 3 is the first without one, and the
    // minimum length applies again.
    SetRace(3);
    Build(20);
    EXPECT_FALSE(generator->IsNewPreparedScene());
    EXPECT_TRUE(generator->GeneratesNewScene());
    EXPECT_GE(generator->SpawnedSceneLength(), race->SceneLength);
    // Building must not alter the remote record, or a later build for the same race would get a
    // different course.
    EXPECT_EQ(remote->LevelsRemoteConfig->LevelParams[0].levelPresetsIDs, presets[0]);
}

TEST_F(CourseGeneratorTest, FirstAndSecondRaceListsAreReplayedUntilTheCourseIsLongEnough) {
    for (int r = 0; r < 2; ++r) {
        SetRace(r);
        Build(r);
        const auto& list = r == 0 ? generator->FirstLevelScene : generator->SecondLevelScene;
        EXPECT_EQ(generator->CurrentScene(), list);
        const auto names = PieceNames();
        // The loop follows the pieces that were built and not the list, because the course may be
        // long enough before the list runs out. Piece i is compared with entry i - 1, since the
        // start piece is not in the list.
        for (std::size_t i = 1; i + 1 < names.size(); ++i)
            EXPECT_EQ(names[i], generator->m_TubeObjects[static_cast<std::size_t>(list[i - 1])].name() + "(Clone)");
        EXPECT_GE(generator->SpawnedSceneLength(), race->SceneLength);
        ExpectChained();
    }
}

TEST_F(CourseGeneratorTest, PatternsPickTheirPiecesAndTheGliderHangsAtTheSecondSlot) {
    SetRace(5);
    race->GenerateNewScene = true;
    race->SceneLength = 3000.0f;  // long enough for both patterns
    generator->LevelPatterns = {1, 2};
    configuration->RemoveLevelGlider.Config().IsEnabled = false;
    Build(8);
    const auto& scene = generator->CurrentScene();
    ASSERT_GE(scene.size(), 8u);
    // Every pattern fills four entries, so the list is read in blocks of four. The first index of
    // a block is drawn from 2 to 9 and the other three are fixed by the pattern. An incomplete
    // last block is not checked.
    for (std::size_t i = 0; i + 4 <= scene.size(); i += 4) {
        SCOPED_TRACE(i);
        EXPECT_GE(scene[i], 2);
        EXPECT_LT(scene[i], 10);
        // The two patterns take turns: i = 0 is block 0, pattern 1, which repeats index 0, and i =
        // 4 is block 1, pattern 2, which repeats index 1.
        const int repeated = (i / 4) % 2 == 0 ? 0 : 1;
        for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(scene[i + k], repeated);
    }
    // One glider: under the piece before pattern 2's first piece, to its right.
    int gliders = 0;
    TubeSceneController* holder = nullptr;
    for (TubeSceneController* t : Pieces())
        for (auto* child : t->GetComponentsInChildren<engine::Transform>(false))
            if (child->gameObject().CompareTag("midAirCollectable")) {
                ++gliders;
                holder = t;
            }
    EXPECT_EQ(gliders, 1);
    EXPECT_EQ(holder, Pieces()[4]);  // the start, then pattern 1's four pieces

    configuration->RemoveLevelGlider.Config().IsEnabled = true;
    // The seed is the same as before, so the removal flag is the only thing that differs between
    // the two builds.
    Build(8);
    gliders = 0;
    for (TubeSceneController* t : Pieces())
        for (auto* child : t->GetComponentsInChildren<engine::Transform>(false))
            gliders += child->gameObject().CompareTag("midAirCollectable") ? 1 : 0;
    EXPECT_EQ(gliders, 0);

    // Pattern 0 has no repeated filler piece, so every entry has to lie between 2 and 9.
    generator->LevelPatterns = {0};
    race->SceneLength = RaceManager::FallbackSceneLength;
    Build(9);
    for (int index : generator->CurrentScene()) {
        EXPECT_GE(index, 2);
        EXPECT_LT(index, 10);
    }
    EXPECT_EQ(generator->MidAirCollectableSpawnTries(), 0);
}

TEST_F(CourseGeneratorTest, BoostersSpawnDuringTheRaceAndGoWithTheCourse) {
    SetRace(3);
    race->GenerateNewScene = true;
    race->BoostersEnabled = true;
    Build(5);
    generator->OnRaceStart(3);
    // Each wait lasts at most the second timer value, so three times that value guarantees three
    // spawns whatever waits are drawn. The extra 0.1 s keeps the last one off the exact limit.
    StepSeconds(generator->BoosterSpawnTimerSeconds[1] * 3.0f + 0.1f);
    const std::size_t spawned = generator->Boosters().size();
    EXPECT_GE(spawned, 3u);
    for (const auto& b : generator->Boosters()) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->Initialized());
        // Boosters hang under the generator and not under a piece, so removing the pieces alone
        // would leave them behind. Clear has to empty both lists.
        EXPECT_EQ(b->transform().parent(), &generator->transform());
    }
    generator->Clear();
    EXPECT_TRUE(generator->Boosters().empty());
    EXPECT_TRUE(generator->Tubes().empty());
    // Twice the longest wait is enough for a spawner that was still running to show itself.
    StepSeconds(generator->BoosterSpawnTimerSeconds[1] * 2.0f);
    EXPECT_TRUE(generator->Boosters().empty());  // the spawner stopped with the course

    race->BoostersEnabled = false;
    generator->OnRaceStart(3);
    // The same wait as above, now with the flag off before the race starts, must leave the list
    // empty.
    StepSeconds(generator->BoosterSpawnTimerSeconds[1] * 2.0f);
    EXPECT_TRUE(generator->Boosters().empty());
}

}  // namespace

namespace {

// Hand-made courses: the set's entry for the career race replaces the generated course.
class CustomLevelTest : public CourseGeneratorTest {
protected:
    void SetUp() override {
        // The base setup creates the generator, so it has to run before the elements and the set
        // are assigned to it.
        CourseGeneratorTest::SetUp();
        CustomLevels::Data data;
        data.Elements = {"Tube straight long", "Tube curve right", "Tube finish"};
        generator->LevelElements = CustomLevels::MakeRepository(data);
        CustomLevels::CustomLevelsSet set;
        set.Id = "CustomLevelsSetA";
        CustomLevels::CustomLevelData first;
        // The second name is missing from the elements above, which makes this the case for an
        // unknown piece.
        first.Elements = {"Tube straight long", "Tube nowhere", "Tube curve right", "Tube finish"};
        CustomLevels::CustomLevelData third;
        third.Elements = {"Tube finish"};
        // Entries follow the race index: 0 has a level, 1 is left empty and 2 has only a finish.
        set._levels = {first, std::nullopt, third};
        generator->CustomLevelsSet = set;
    }
};

TEST_F(CustomLevelTest, TheSetEntryOfTheCareerRaceIsBuiltAndAnUnknownPieceIsSkipped) {
    SetRace(0);
    engine::LogCapture log;
    Build(3);
    EXPECT_TRUE(generator->UseCustomLevel());
    const auto names = PieceNames();
    // A hand-made level lists its own finish, so only the start is added to it: one start and the
    // three known names make four.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.end()),
              (std::vector<std::string>{"Tube straight long(Clone)", "Tube curve right(Clone)", "Tube finish(Clone)"}));
    ExpectChained();
    bool warned = false;
    for (const engine::LogLine& line : log.Lines())
        warned = warned || (line.level == engine::LogLevel::Warning &&
                            line.text == "Element with ID or name 'Tube nowhere' not found in repository.");
    EXPECT_TRUE(warned);
}

TEST_F(CustomLevelTest, AnEmptyEntryOrARaceBeyondTheSetGivesAGeneratedCourse) {
    race->GenerateNewScene = true;
    // Index 1 is the empty entry, and index 3 is one past the last of the three.
    for (int r : {1, 3}) {
        SetRace(r);
        EXPECT_FALSE(generator->UseCustomLevel()) << r;
        Build(3);
        // No level in this set gives more than four pieces, so a larger count shows that the
        // course was generated.
        EXPECT_GT(Pieces().size(), 4u) << r;
        ExpectChained();
    }
    // GetLevel counts from 1, unlike the race index, so 0 never names a level.
    EXPECT_EQ(generator->CustomLevelsSet->GetLevel(0), nullptr);
}

TEST_F(CustomLevelTest, AFinishOnlyCourseHasTwoPieces) {
    SetRace(2);
    Build(3);
    // The level has no middle piece, which leaves the start and the finish, the shortest chain
    // ExpectChained accepts.
    EXPECT_EQ(Pieces().size(), 2u);
    ExpectChained();
}

// Each pattern laid on a hand-made course leaves its record on the piece where its row 0 lies,
// with the collectables it placed; a pattern beyond the course is not laid and has none.
TEST_F(CustomLevelTest, EachLaidPatternLeavesItsRecordOnItsPiece) {
    // The base fixture has no collectable manager, so one has to exist before Build for the
    // patterns to be laid.
    CreateObject("Collectables").AddComponent<Marquel::CollectableSpawnManager>();
    CustomLevels::CustomLevelData level;
    level.Elements = {"Tube straight long", "Tube curve right", "Tube finish"};
    CustomLevels::SpawnedCollectablePatternData line;
    line.pattern.Id = "Line";
    line.pattern.Placements = {{{3, 0}, "Gold coin"}, {{3, 1}, "Gold coin"}, {{3, 2}, "No such thing"}};
    // The other two patterns are copies of this one, so all three place the same items and differ
    // only in id, position and direction.
    CustomLevels::SpawnedCollectablePatternData back = line;
    back.pattern.Id = "Back";
    back.tubeIndex = 2;
    back.reversePlacement = true;
    CustomLevels::SpawnedCollectablePatternData beyond = line;
    beyond.pattern.Id = "Beyond";
    // The piece index is counted from the one after the start: index 2 is piece 3, the finish, and
    // index 3 would be piece 4 of a course that ends at 3.
    beyond.tubeIndex = 3;
    level.CollectablePatterns = {line, back, beyond};
    // The set already holds three entries, so this becomes the fourth and belongs to race index 3.
    generator->CustomLevelsSet->_levels.push_back(level);
    SetRace(3);
    Build(3);
    ASSERT_TRUE(generator->HasCustomCollectables);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4u);

    struct Case {
        const char* id;
        std::size_t piece;
    };
    for (const Case c : {Case{"Line", 1}, Case{"Back", 3}}) {
        SCOPED_TRACE(c.id);
        const auto records = pieces[c.piece]->GetComponentsInChildren<SpawnedCollectablePatternComponent>();
        ASSERT_EQ(records.size(), 1u);
        const SpawnedCollectablePatternComponent& record = *records.front();
        EXPECT_EQ(record.gameObject().name(), c.id);
        EXPECT_EQ(record.patternData.pattern.Id, c.id);
        ASSERT_EQ(record.collectables.size(), 2u) << "the unknown template is skipped";
        for (const auto& item : record.collectables) {
            ASSERT_TRUE(item);
            EXPECT_EQ(item->gameObject().name(), "Gold coin");
        }
    }
    // Counting over all pieces also catches a record that ended up under a piece where it does not
    // belong.
    std::size_t records = 0;
    for (const TubeSceneController* piece : pieces)
        records += piece->GetComponentsInChildren<SpawnedCollectablePatternComponent>().size();
    EXPECT_EQ(records, 2u) << "nothing records the pattern beyond the course";

    // The records go with the course.
    SetRace(0);
    Build(3);
    // The level of race 0 has no patterns, so a record found now would be left over from the
    // previous course. Build has already stepped the frame in which the old pieces go.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<SpawnedCollectablePatternComponent>().empty());
}

TEST_F(CourseGeneratorTest, TheRecordPicksTheDesignerSetWhenTheGeneratorIsCreated) {
    struct Case {
        const char* setId;
        bool custom;
    };
    for (const Case c : {Case{"CustomLevelsSetA", true}, Case{"NoSuchSet", false}}) {
        SCOPED_TRACE(c.setId);
        // The configuration is changed before the new generator is created, because a generator
        // that already exists keeps the set it chose.
        configuration->CustomLevelsConfig.Config().IsEnabled = true;
        configuration->CustomLevelsConfig.Config().CustomLevelSetId = c.setId;
        // The set is chosen when the generator is created: replace the fixture's.
        engine::Object::Destroy(generator->gameObject());
        StepFrames(1);
        // The capture opens before the generator is created, since an unknown set id is reported
        // at that moment.
        engine::LogCapture log;
        generator = &CreateObject("Hand-made").AddComponent<Marquel::SceneManager>();
        // The level manager still refers to the destroyed generator and has to be given the new
        // one.
        level->DefaultLevelGenerator = generator;
        SetRace(0);
        EXPECT_EQ(generator->UseCustomLevel(), c.custom);
        // A known id logs nothing and an unknown id logs something, so an empty log has to agree
        // with the custom flag.
        EXPECT_EQ(log.Lines().empty(), c.custom);
        if (!c.custom) continue;
        Build(3);
        // Race 1 of the designer set: the first piece and its six.
        ASSERT_EQ(Pieces().size(), 7u);
        EXPECT_EQ(PieceNames()[1], "Tube straight long(Clone)");
        EXPECT_TRUE(generator->HasCustomCollectables);
        ExpectChained();
    }
}

TEST(CustomLevelsData, TheDesignerSetIsTheRecordDefault) {
    const CustomLevels::Data data = CustomLevels::Load();
    // The id is taken from a default-constructed record, so renaming the set in the data without
    // changing that default fails here.
    const CustomLevels::CustomLevelsSet* set = data.FindSet(CustomLevelsRemoteConfig{}.CustomLevelSetId);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->GetLevel(1), nullptr);
    // Hand-made levels get no finish added, so the data itself has to end with one.
    EXPECT_EQ(set->GetLevel(1)->Elements.back(), "Tube finish");
    EXPECT_TRUE(set->GetLevel(1)->HasCustomCollectables());
    EXPECT_EQ(set->GetLevel(3), nullptr);
}

}  // namespace
