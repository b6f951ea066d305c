/*
 * Exercises the choice of level mechanics and the way they reshape a course while it is laid piece
 * by piece. The first group drives the manager: cup, round, forced set and remote text decide a
 * bit mask, and the mask decides which entries run. The second group bypasses the manager and
 * feeds straight pieces to a single mechanic, then reads back which pieces changed type. The last
 * tests put a racer on a cut piece and watch the jump. Random ranges are narrowed to one outcome
 * where exact piece numbers are expected, so no seed is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/CourseData.h"
#include "course/LevelMechanicsManager.h"
#include "course/NearTubeSpawnManager.h"
#include "course/TubeLevelMechanics.h"
#include "modes/CupManager.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;

// A mechanic that counts what the pass asks of it.
class CountingMechanic : public LevelMechanic {
public:
    // Set by the test after the component is added; the manager compares it with the active mask
    // to decide whether this entry runs.
    LevelMechanicType type = LevelMechanicType::None;
    int initialized = 0;
    int processed = 0;
    int disposed = 0;

    LevelMechanicType Type() const override { return type; }
    void Initialize() override { ++initialized; }
    void Process(TubeSceneController*, const Tubes&) override { ++processed; }
    void Dispose() override { ++disposed; }
};

// The mechanics on the course fixture: its straight pieces (kPieceLength each) are handed to a
// mechanic one by one as the generator would, with the course's templates registered.
class LevelMechanicsTest : public CourseFixture {
protected:
    // The level mechanics manager is left out on purpose of this set-up: it takes in the
    // configuration when it is created, so a test can still change the remote text before asking
    // for it.
    void SetUp() override {
        CourseFixture::SetUp();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        cups = &CreateObject("CupManager").AddComponent<CupManager>();
        for (int i = 0; i < 3; ++i) cups->cups.emplace_back(CupSettings{"Cup", "world_a", 50}, 1).SetProgress(1);
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        // A large length keeps the course end out of the way of the runs. The test of an intro
        // near the end shortens it to 6.5 pieces.
        race->SceneLength = 10000.0f;
        CourseData::RegisterTemplates();
    }

    // Creates the manager on the first call and returns the same one afterwards. Remote text must
    // be in the configuration before that first call, while the cup, round and forced set may
    // change between calls.
    LevelMechanicsManager& Manager() {
        if (!manager) manager = &CreateObject("LevelMechanicsManager").AddComponent<LevelMechanicsManager>();
        return *manager;
    }

    // Appends `count` straights after the ones there and hands each to the mechanic.
    void Feed(LevelMechanic& mechanic, int count) {
        for (int i = 0; i < count; ++i) {
            // The start follows from the number of pieces already laid, so a second call continues
            // the course and an emptied list starts again at z = 0. With three pieces present, the
            // next one starts at 3 * kPieceLength.
            const Vector3 from(0.0f, 0.0f, kPieceLength * static_cast<float>(course.tubes.size()));
            TubeSceneController& tube = AddStraight(from, engine::Vec::forward);
            // The mechanic sees the piece only after it has joined the course list, so the list it
            // gets already ends with that piece.
            mechanic.Process(&tube, course.tubes);
        }
    }

    // 1-based indices of the pieces of a type.
    std::vector<int> PiecesOf(TubeType type) {
        // The numbers start at 1 to match the piece counts in the expectations, but Piece() takes
        // an index from 0: piece 2 of a result is Piece(1).
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(course.tubes.size()); ++i)
            if (Piece(i).TubeType == type) found.push_back(i + 1);
        return found;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    CupManager* cups = nullptr;
    RaceManager* race = nullptr;
    LevelMechanicsManager* manager = nullptr;
};

// ---- the active set ----

TEST_F(LevelMechanicsTest, TheActiveSetFollowsTheCupAndItsRound) {
    // With a mechanic for every round, the level is (cup - 1 - cupsWithout) * 3 + round - 1, so
    // cup 2 in round 2 gives 1 * 3 + 1 = 4. With one level per cup the round drops out, and cup 3
    // gives level 2. A negative result, as for cup 1 with one cup left out, means no mechanic.
    struct Case {
        int cup, round, cupsWithout;
        bool everyRound;
        LevelMechanicType expected;
    };
    using T = LevelMechanicType;
    const std::vector<Case> cases = {
        {1, 1, 0, true, T::ClosedTube},      // level 0
        {1, 3, 0, true, T::DownwardTube},    // level 2
        {2, 2, 0, true, T::BouncePad},       // level 4
        {2, 3, 0, true, T::ClosedTube},      // level 5 wraps to 0 in a list of 5
        {1, 2, 1, true, T::None},            // the first cup plays none
        {2, 1, 1, true, T::ClosedTube},      // the first cup with mechanics starts the list
        {3, 2, 0, false, T::DownwardTube},   // one level per cup
        {4, 1, 0, true, T::BouncePad},       // level 9 wraps to 4
    };
    // The entries are bit masks, one per level. Level 0 reads 1, the closed tube; level 2 reads 4,
    // the downward tube; level 4 reads 16, the bounce pad. Five entries against three rounds per
    // cup make the list wrap inside the second cup.
    Manager()._configuration->LevelMechanics = {1, 2, 4, 8, 16};
    auto& record = configuration->LevelMechanics.Config();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        record.FirstCupsWithoutMechanics = c.cupsWithout;
        record.DifferentMechanicsEveryRound = c.everyRound;
        cups->SetCurrentCupNumber(c.cup);
        // The last case asks for cup 4 although the fixture made three cups, so a cup must still
        // come back for a number past the list.
        ASSERT_NE(cups->CurrentCup(), nullptr);
        // Progress belongs to the cup, so it is set after the cup has been chosen.
        cups->CurrentCup()->SetProgress(c.round);
        EXPECT_EQ(Manager().GetActiveLevelMechanics(), c.expected);
    }
    // Levels below zero play nothing.
    EXPECT_EQ(Manager()._configuration->GetLevelMechanicsForLevel(-1), T::None);
}

TEST_F(LevelMechanicsTest, AForcedSetHoldsWhateverTheCupUntilTheCourseIsCleared) {
    // With a single entry, any level from 0 up reads the closed tube, so a different answer below
    // can only come from the forced set.
    Manager()._configuration->LevelMechanics = {1};
    cups->SetCurrentCupNumber(1);
    // Forcing None must count as a forced set of its own. If None were taken to mean that nothing
    // is forced, the list would answer with the closed tube.
    Manager().ForceMechanic(LevelMechanicType::None);
    EXPECT_EQ(Manager().GetActiveLevelMechanics(), LevelMechanicType::None);
    Manager().ForceMechanic(LevelMechanicType::BouncePad | LevelMechanicType::CutTube);
    EXPECT_EQ(Manager().GetActiveLevelMechanics(), LevelMechanicType::BouncePad | LevelMechanicType::CutTube);
    // Clearing drops the forced set, and the answer comes from the list again: cup 1 in round 1 is
    // level 0, which holds 1.
    Manager().Clear();
    EXPECT_FALSE(Manager().IsMechanicForced());
    EXPECT_EQ(Manager().GetActiveLevelMechanics(), LevelMechanicType::ClosedTube);
}

TEST_F(LevelMechanicsTest, TheRemoteTextOverwritesTheLevelListWhenTheManagerIsCreated) {
    // The text has to be in place before the first Manager() call below creates the manager. The
    // entry 24 is 8 + 16, one level that plays two mechanics at once.
    configuration->LevelMechanics.Config().JsonConfig = R"({"LevelMechanics":[8,24]})";
    EXPECT_EQ(Manager()._configuration->LevelMechanics, (std::vector<int>{8, 24}));
}

TEST_F(LevelMechanicsTest, ABrokenRemoteTextKeepsTheDesignerList) {
    // The designer list is loaded separately as the reference. It must not be empty, or the
    // comparison would also pass for a manager that had lost its list.
    const std::vector<int> designer = LoadLevelMechanicsData().LevelMechanics;
    ASSERT_FALSE(designer.empty());
    // The array breaks off after its first number. The result must be the whole designer list and
    // a logged error, not a list holding just the 8 that could be read.
    configuration->LevelMechanics.Config().JsonConfig = R"({"LevelMechanics":[8,)";
    EXPECT_EQ(Manager()._configuration->LevelMechanics, designer);
    EXPECT_GE(log().ErrorCount(), 1u);
}

TEST_F(LevelMechanicsTest, EntriesRunInTheirPassesOnlyWhileTheirTypeIsActive) {
    LevelMechanicsManager& m = Manager();
    // Drops the entries the manager came with, so only the counting mechanics below take part.
    m._levelMechanics.clear();
    auto& every = m.gameObject().AddComponent<CountingMechanic>();
    every.type = LevelMechanicType::ClosedTube;
    auto& first = m.gameObject().AddComponent<CountingMechanic>();
    first.type = LevelMechanicType::CutTube;
    auto& inactive = m.gameObject().AddComponent<CountingMechanic>();
    inactive.type = LevelMechanicType::DownwardTube;
    using P = LevelMechanicProcessingType;
    // An entry runs when its pass mask contains the current pass and its type is in the active
    // mask. The first entry listens to two passes, the second to one, and the third has a matching
    // pass but a type that is not forced below.
    m._levelMechanics = {{P::Default | P::PostProcess, &every}, {P::PreProcess, &first}, {P::Default, &inactive}};
    m.ForceMechanic(LevelMechanicType::ClosedTube | LevelMechanicType::CutTube);

    m.Initialize();
    // The passes come in the order of a course being built: the start, three middle pieces, the
    // finish. The counting mechanic ignores its tube argument, so null is enough here.
    m.Process(P::PreProcess, nullptr, course.tubes);
    for (int i = 0; i < 3; ++i) m.Process(P::Default, nullptr, course.tubes);
    m.Process(P::PostProcess, nullptr, course.tubes);
    // Clearing also disposes the entries, whatever their type, so a mechanic can release what it
    // made even after the active set has changed.
    m.Clear();

    EXPECT_EQ(every.initialized, 1);
    EXPECT_EQ(every.processed, 4);  // three middle pieces and the finish
    EXPECT_EQ(first.initialized, 1);
    EXPECT_EQ(first.processed, 1);
    EXPECT_EQ(inactive.initialized, 0);
    EXPECT_EQ(inactive.processed, 0);
    EXPECT_EQ(inactive.disposed, 1);  // disposed all the same
    EXPECT_EQ(every.disposed, 1);
}

TEST_F(LevelMechanicsTest, NothingRunsWhenNoMechanicIsActive) {
    LevelMechanicsManager& m = Manager();
    auto& counting = m.gameObject().AddComponent<CountingMechanic>();
    counting.type = LevelMechanicType::ClosedTube;
    m._levelMechanics = {{LevelMechanicProcessingType::Default, &counting}};
    // One cup without mechanics and cup 1 as the current one give a level below zero, so the
    // active set is empty although the entry's type and pass would match.
    configuration->LevelMechanics.Config().FirstCupsWithoutMechanics = 1;
    cups->SetCurrentCupNumber(1);
    m.Initialize();
    m.Process(LevelMechanicProcessingType::Default, nullptr, course.tubes);
    // Both counters only go up from zero, so their sum is zero only if neither call was made.
    EXPECT_EQ(counting.initialized + counting.processed, 0);
}

TEST_F(LevelMechanicsTest, TheMechanicsAreFoundByType) {
    LevelMechanicsManager& m = Manager();
    EXPECT_NE(m.GetMechanic<CutTubeLevelMechanic>(LevelMechanicType::CutTube), nullptr);
    // The lookup goes by type first and then checks the class. The cut entry exists but is not a
    // closed tube mechanic, so the result is null and not a wrongly cast pointer.
    EXPECT_EQ(m.GetMechanic<ClosedTubeLevelMechanic>(LevelMechanicType::CutTube), nullptr);
    m._levelMechanics.clear();
    EXPECT_EQ(m.Get(LevelMechanicType::BouncePad), nullptr);
    EXPECT_TRUE(log().Contains("LevelMechanic of type BouncePad not found"));
}

// ---- runs of closed and downward pieces ----

TEST_F(LevelMechanicsTest, ClosedRunsFollowTheCourseLength) {
    // The upper end is exclusive, so 1 to 2 always gives runs of one. One cycle takes the run plus
    // two pieces: with runs of one, piece 2 closes, 3 restarts the gap, 4 lies in it and 5 closes
    // again. With runs of three the cycle is five pieces, and the run starting at piece 12 is cut
    // short by the end of the feed.
    struct Case {
        int sequenceMin, sequenceMax;
        std::vector<int> closed;
    };
    // Gaps of 2 pieces from the course start; the first piece after a run only restarts the gap.
    const std::vector<Case> cases = {
        {1, 2, {2, 5, 8, 11}},
        {2, 3, {2, 3, 6, 7, 10, 11}},
        {3, 4, {2, 3, 4, 7, 8, 9, 12}},
        // A range whose ends are equal gives that one length.
        {2, 2, {2, 3, 6, 7, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequenceMin);
        for (const auto& t : course.tubes) engine::Object::Destroy(t->gameObject());
        course.tubes.clear();
        // A new mechanic for each case keeps gap and run counts of the previous course out of this
        // one.
        auto& closed = CreateObject("Closed").AddComponent<ClosedTubeLevelMechanic>();
        closed._closedTubePrefab = engine::TemplateRegistry::Current().Find("Closed tube mesh");
        // The values are the start offset, the smallest and largest gap, and the two ends of the
        // run length. Equal gaps leave nothing to the random draw.
        closed._configuration = {0.0f, 2.0f * kPieceLength, 2.0f * kPieceLength, c.sequenceMin, c.sequenceMax};
        closed.Initialize();
        Feed(closed, 12);
        EXPECT_EQ(PiecesOf(TubeType::Closed), c.closed);
        EXPECT_EQ(closed.MadeMeshes().size(), c.closed.size());
        closed.Dispose();
        // The mechanic keeps track of the meshes it made, one per closed piece, and disposing it
        // must leave none on that list.
        EXPECT_TRUE(closed.MadeMeshes().empty());
    }
}

TEST_F(LevelMechanicsTest, DownwardRunsHaveAStartAMiddleAndAnEnd) {
    auto& downward = CreateObject("Downward").AddComponent<DownwardTubeLevelMechanic>();
    const engine::Template mesh = engine::TemplateRegistry::Current().Find("Downward tube mesh");
    // One mesh serves for start, middle and end, so the flags on the pieces have to tell the three
    // parts apart.
    downward._downwardTubePrefabStart = mesh;
    downward._downwardTubePrefabMiddle = mesh;
    downward._downwardTubePrefabEnd = mesh;
    downward._configuration.StartSpawnOffset = 0.0f;
    downward._configuration.SpawnDistanceMin = downward._configuration.SpawnDistanceMax = 2.0f * kPieceLength;
    downward._configuration.SequenceLengthMix = 3;
    // The upper end is exclusive here too, so the run is always three pieces long.
    downward._configuration.SequenceLengthMax = 4;
    downward.Initialize();
    Feed(downward, 5);
    EXPECT_EQ(PiecesOf(TubeType::Downward), (std::vector<int>{2, 3, 4}));
    struct Expect {
        int piece;
        bool booster, startOrEnd;
    };
    // The start and the middle boost, the end does not, and only the middle lacks the edge flag.
    // The follow direction turns backward on the whole run, edges included.
    for (const Expect& e : {Expect{2, true, true}, Expect{3, true, false}, Expect{4, false, true}}) {
        SCOPED_TRACE(e.piece);
        EXPECT_EQ(Piece(e.piece - 1).isBooster, e.booster);
        EXPECT_EQ(Piece(e.piece - 1).isDownwardStartOrEnd, e.startOrEnd);
        EXPECT_EQ(Piece(e.piece - 1).followDirection, engine::spline::Direction::Backward);
    }

    // A run of one is a single start piece without boost.
    downward._configuration.SequenceLengthMix = 1;
    downward._configuration.SequenceLengthMax = 2;
    // Initializing again applies the new lengths and restarts the gap, so the run falls on piece 2
    // as it did on the first course.
    downward.Initialize();
    for (const auto& t : course.tubes) engine::Object::Destroy(t->gameObject());
    course.tubes.clear();
    Feed(downward, 2);
    EXPECT_EQ(PiecesOf(TubeType::Downward), (std::vector<int>{2}));
    EXPECT_FALSE(Piece(1).isBooster);
    EXPECT_TRUE(Piece(1).isDownwardStartOrEnd);
}

TEST_F(LevelMechanicsTest, APieceTakenByAnEarlierMechanicCountsInTheRunButStays) {
    auto& downward = CreateObject("Downward").AddComponent<DownwardTubeLevelMechanic>();
    const engine::Template mesh = engine::TemplateRegistry::Current().Find("Downward tube mesh");
    downward._downwardTubePrefabStart = downward._downwardTubePrefabMiddle = downward._downwardTubePrefabEnd = mesh;
    downward._configuration = {0.0f, 2.0f * kPieceLength, 2.0f * kPieceLength, 2, 3, {}};
    downward.Initialize();
    Feed(downward, 1);
    TubeSceneController& closed = AddStraight(Vector3(0.0f, 0.0f, kPieceLength), engine::Vec::forward);
    // The piece gets its type before the downward mechanic sees it, as if another mechanic had run
    // first. The run of two starts here at piece 2, which keeps its type but uses up one place, so
    // piece 3 is already the end.
    closed.Initialize(TubeType::Closed);
    downward.Process(&closed, course.tubes);
    Feed(downward, 1);
    EXPECT_EQ(closed.TubeType, TubeType::Closed);
    EXPECT_EQ(PiecesOf(TubeType::Downward), (std::vector<int>{3}));
    EXPECT_FALSE(Piece(2).isBooster);  // the run's end piece
}

// ---- cut pairs ----

TEST_F(LevelMechanicsTest, CutPairsMakeAnIntroAndAnOutro) {
    auto& cut = CreateObject("Cut").AddComponent<CutTubeLevelMechanic>();
    cut._introPath = cut._outroPath = engine::TemplateRegistry::Current().Find("Cut tube mesh");
    cut._configuration.StartSpawnOffset = 0.0f;
    cut._configuration.SpawnDistanceMin = cut._configuration.SpawnDistanceMax = 2.0f * kPieceLength;
    cut._configuration.FinishSpawnOffset = 0.0f;
    cut.Initialize();
    // Gaps of two pieces and pairs of two make a cycle of four: intro 2, outro 3, a restart at 4,
    // a gap piece at 5, then intro 6 and outro 7.
    Feed(cut, 8);
    EXPECT_EQ(PiecesOf(TubeType::Cut), (std::vector<int>{2, 3, 6, 7}));
    EXPECT_TRUE(Piece(1).isCutTube);
    EXPECT_FALSE(Piece(2).isCutTube);
    EXPECT_TRUE(Piece(5).isCutTube);
    EXPECT_EQ(cut.MadeMeshes().size(), 4u);
}

TEST_F(LevelMechanicsTest, AnIntroNearTheCourseEndStaysWithoutOutro) {
    auto& cut = CreateObject("Cut").AddComponent<CutTubeLevelMechanic>();
    cut._introPath = cut._outroPath = engine::TemplateRegistry::Current().Find("Cut tube mesh");
    cut._configuration.StartSpawnOffset = 0.0f;
    cut._configuration.SpawnDistanceMin = cut._configuration.SpawnDistanceMax = 6.0f * kPieceLength;
    cut._configuration.FinishSpawnOffset = kPieceLength * 0.5f;
    // The length less the finish offset leaves 6.5 - 0.5 = 6 pieces for cuts. Piece 6 ends right
    // there and becomes an intro, while an outro on piece 7 would reach beyond it. The sequence
    // length stays at 1, and pieces 7 to 10 get no new cut.
    race->SceneLength = 6.5f * kPieceLength;
    cut.Initialize();
    Feed(cut, 10);
    EXPECT_EQ(PiecesOf(TubeType::Cut), (std::vector<int>{6}));
    EXPECT_TRUE(Piece(5).isCutTube);
    EXPECT_EQ(cut.CurrentSequenceLength(), 1);
}

// A cut intro without outro: the next piece starts at the intro's exit, and a racer jumping off
// the intro lands on it instead of falling through.
TEST_F(LevelMechanicsTest, ARacerJumpingOffAnIntroWithoutOutroLandsOnTheNextPiece) {
    TubeSceneController& intro = AddStraight(Vector3(0.0f), engine::Vec::forward);
    intro.Initialize(TubeType::Cut);
    intro.isCutTube = true;
    TubeSceneController& next = AddStraight(intro.GetLastPointPosition(), engine::Vec::forward);
    AddStraight(next.GetLastPointPosition(), engine::Vec::forward);
    RacerParts r = AddRacer(10.0f);
    AddPlayerGlue(r);
    GameManager::GameStarted = true;
    // Starting three units before the end of the intro keeps the run-up short.
    r.racer->SetFollowOffset(kPieceLength - 3.0f);
    r.racer->StartCharacter();

    // The racer has to be seen off the tube first. Without this wait the next one could succeed at
    // once, with the racer still running on the intro.
    ASSERT_TRUE(StepUntil([&] { return r.racer->CharacterStatus() != Controller::CharacterStatus::OnTube; }, 120));
    // The lowest height is updated inside the waiting condition, so it covers the flight and not
    // just the moment of landing.
    float lowest = r.container->position().y;
    ASSERT_TRUE(StepUntil(
        [&] {
            lowest = std::min(lowest, r.container->position().y);
            return r.racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
        },
        600));
    EXPECT_NE(r.follower->CurrentSpline(), &intro);
    EXPECT_GT(lowest, -kRadius - 0.5f);  // never below the next piece's floor
    // Further frames show that the racer stays on the piece and does not sink through it after the
    // first contact.
    StepFrames(30);
    EXPECT_EQ(r.racer->CharacterStatus(), Controller::CharacterStatus::OnTube);
    EXPECT_GT(r.container->position().y, -kRadius - 0.5f);
}

TEST_F(LevelMechanicsTest, TheCutMechanicCanTakeThePlayersJumpOutOfItsHands) {
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        auto* cutMechanic = Manager().GetMechanic<CutTubeLevelMechanic>(LevelMechanicType::CutTube);
        ASSERT_NE(cutMechanic, nullptr);
        // The setting is changed on the manager's own mechanic, so the jump has to look it up
        // there. Both values run on a new course with a new racer.
        cutMechanic->_configuration.DisablePlayerControl = disable;
        for (const auto& t : course.tubes) engine::Object::Destroy(t->gameObject());
        course.tubes.clear();
        BuildJumpCourse();
        RacerParts r = AddRacer(10.0f);
        PlayerController& glue = AddPlayerGlue(r);
        GameManager::GameStarted = true;
        // Holds -1 until the jump callback comes, then 0 or 1, so a jump that never happened is
        // not mistaken for an uncontrolled one.
        int controlled = -1;
        r.racer->SetJumpedCallback([&](bool isControlled, Controller::CharController*, bool, bool) {
            controlled = isControlled ? 1 : 0;
        });
        r.racer->SetFollowOffset(kPieceLength - 3.0f);
        r.racer->StartCharacter();
        ASSERT_TRUE(StepUntil([&] { return controlled >= 0; }, 120));
        EXPECT_EQ(controlled, disable ? 0 : 1);
        // The callback holds a reference to a variable of this loop pass, so the racer is removed
        // before the pass ends.
        engine::Object::Destroy(r.racer->gameObject());
        engine::Object::Destroy(glue.gameObject());
        StepFrames(1);
    }
}

}  // namespace
}  // namespace racers_testing
