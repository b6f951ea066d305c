/*
 * Runs jumps through the physics world and checks launch speeds, flight, landing and the events
 * raised on the way. A jump takes the racer off its path follower and makes its body non-kinematic
 * with a launch velocity; a levelling phase leads into the flight routine, and landing gives
 * control back to the follower. Tests that follow a flight therefore wait for one phase before
 * measuring the next, while the launch tests read the velocity straight after the jump call. The
 * last part replays one scenario from a seed and compares the end states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Random.h"
#include "powerups/PowerUpsManager.h"
#include "race/GameManager.h"
#include "race/ScoreManager.h"
#include "racers/BotCharController.h"
#include "racers/CharVisualController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using Controller::CharInteractionStatus;
using engine::Vector3;

class JumpTest : public CourseFixture {
protected:
    // Leaves out the vertical part, since launches set forward and upward speed separately and
    // gravity changes only the latter.
    static float HorizontalSpeed(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};

TEST_F(JumpTest, JumpOffTheCutPieceFliesAndLandsOnTheLowerPiece) {
    BuildJumpCourse();
    RacerParts r = PlayerBeforeTheCutEnd();
    std::vector<CharacterStatus> statuses;
    std::vector<bool> gliderStates;
    int landedEvents = 0, jumped = 0, landed = 0, perfect = 0;
    bool suicide = false;
    // Listeners go in before the first step, so the lists hold the whole sequence of changes from
    // the launch on, in order.
    auto s1 = EventBus::OnCharacterStatusChange->Subscribe(
        [&](Controller::CharController*, CharacterStatus, CharacterStatus now) { statuses.push_back(now); });
    auto s2 = EventBus::OnLanded->Subscribe([&] { ++landedEvents; });
    auto s3 = r.racer->OnGliderStateChange.Subscribe([&](bool open) { gliderStates.push_back(open); });
    auto s4 = PlayerController::Instance()->OnPerfectLanding.Subscribe([&] { ++perfect; });
    r.racer->SetJumpedCallback([&](bool isSuicide, Controller::CharController*, bool, bool) {
        ++jumped;
        suicide = isSuicide;
    });
    r.racer->SetLandedCallback([&] { ++landed; });

    // The racer runs off the end of the cut piece by itself; no jump is requested here.
    ASSERT_TRUE(StepUntil([&] { return r.racer->CharacterStatus() != CharacterStatus::OnTube; }, 120));
    EXPECT_FALSE(r.follower->IsFollowing());
    EXPECT_FALSE(r.rigidbody->isKinematic());
    EXPECT_EQ(jumped, 1);
    EXPECT_TRUE(suicide);  // the player's own, unguided jump
    // Cut-tube launch: forward 13 / 2 = 6.5, up the jump height x the wide tube's 1.25.
    EXPECT_NEAR(HorizontalSpeed(r.rigidbody->velocity()), 6.5f, 0.05f);
    EXPECT_NEAR(r.rigidbody->velocity().y, 12.5f, 0.3f);

    // The levelling phase leads into the flight routine, which doubles the start speed (the
    // body's ForwardSpeed of 2 in the racer data).
    ASSERT_TRUE(StepUntil([&] { return r.body->IsFlying(); }, 60));
    // The doubled speed, 2 x 6.5 = 13, is read after one physics step in the flight.
    StepFixed();
    EXPECT_NEAR(HorizontalSpeed(r.rigidbody->velocity()), 13.0f, 0.05f);
    // One count for the flight; the landing adds the second, checked further down.
    EXPECT_EQ(controlEnabled, 1);

    float highest = r.rigidbody->position().y;
    ASSERT_TRUE(StepUntil(
        [&] {
            highest = std::max(highest, r.rigidbody->position().y);
            return r.racer->CharacterStatus() == CharacterStatus::OnTube;
        },
        300));
    EXPECT_GT(highest, 2.0f);
    EXPECT_EQ(r.follower->CurrentSpline(), lower);
    EXPECT_TRUE(r.follower->IsFollowing());
    EXPECT_TRUE(r.rigidbody->isKinematic());
    EXPECT_FALSE(r.body->IsFlying());
    // The distance carries on past the length of the first piece instead of starting again at 0 on
    // the lower one.
    EXPECT_GT(r.follower->FollowerDistancePassed, kPieceLength);
    EXPECT_NEAR(r.racer->currRot, 0.0f, 5.0f);
    EXPECT_EQ(statuses, (std::vector<CharacterStatus>{CharacterStatus::CutTubeJumped, CharacterStatus::OnTube}));
    EXPECT_EQ(gliderStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(landedEvents, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(controlEnabled, 2);
    // Landing clears the remembered cut piece.
    EXPECT_EQ(r.racer->LastJumpedCutTube.get(), nullptr);

    // Straight down onto the bottom: a perfect landing, rewarded with a boost the next frame.
    StepFrames(2);
    EXPECT_EQ(perfect, 1);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    // Back on the tube the body rides the lower piece's wall.
    StepFrames(10);
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    // The lower piece's axis lies kJumpDrop below the start, and a body at the bottom of the tube
    // is one radius below that.
    EXPECT_NEAR(r.container->position().y, -kJumpDrop - kRadius, 0.1f);
}

TEST_F(JumpTest, SteeringInTheAirTurnsTheFlightAndTiltsTheBody) {
    BuildStandardCourse();
    RacerParts r = AddRacer(10.0f);
    PlayerController& glue = AddPlayerGlue(r);
    auto settings = std::make_shared<PlayerInputSettings>();
    // The rate that the expected tilt below is worked out from.
    settings->characterTiltAnimationSpeed = 6.0f;
    glue.inputSettings = settings;
    r.racer->SetFollowOffset(2.0f);
    r.racer->StartCharacter();
    StepFixed();
    r.racer->JumpFromControl();
    ASSERT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
    // Steering is tested in the flight routine, so the levelling phase has to be over first.
    ASSERT_TRUE(StepUntil([&] { return r.body->IsFlying(); }, 60));
    StepFixed();
    // A gameplay jump leaves at 31 / 2 forward; the flight doubles it.
    const Vector3 before = r.rigidbody->velocity();
    EXPECT_NEAR(HorizontalSpeed(before), 31.0f, 0.1f);

    // 20 units of drag turn the heading by 20 x the air sensitivity of 0.5; the tilt eases
    // towards 30 by the input settings' rate x the frame time.
    r.racer->ControlCharacter(0.0f, 20.0f, 30.0f);
    // One frame's share of the way to 30: with frames of 1/60 second, 30 x 6 / 60 = 3 degrees.
    const float tilt = 30.0f * 6.0f * engine::Time::deltaTime();
    EXPECT_NEAR(r.racer->currentTilt, tilt, 1e-4f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, r.container->eulerAngles().z), tilt, 0.01f);
    // The new heading shows in the velocity after the next physics step, while the tilt was
    // readable at once.
    StepFixed();
    const Vector3 after = r.rigidbody->velocity();
    EXPECT_NEAR(HorizontalSpeed(after), 31.0f, 0.1f);
    // Both vectors are flattened first, so that falling does not count as turning. The sign
    // matters: positive drag gives +10 degrees about the up axis.
    EXPECT_NEAR(engine::Vec::SignedAngle(Vector3(before.x, 0, before.z), Vector3(after.x, 0, after.z), engine::Vec::up),
                10.0f, 0.05f);
    // The vertical speed follows the body's gravity factor alone: -25 per second.
    const float vy = after.y;
    // Two readings one step apart isolate gravity; a step of 0.02 seconds would take off 0.5.
    StepFixed();
    EXPECT_NEAR(r.rigidbody->velocity().y, vy - 25.0f * engine::Time::fixedDeltaTime(), 1e-3f);
}

TEST_F(JumpTest, LaunchSpeedsByKindOfJump) {
    BuildStandardCourse();
    // With the wide tube on, the upward speed would be 10 x 1.25 = 12.5; switching it off leaves
    // the plain jump height of 10.
    FeatureManager::Configuration().WideTube.Config().IsEnabled = false;
    struct Case {
        const char* name;
        bool bot;
        bool boosting;
        int racePos;
        float forward;  // horizontal launch speed
        float up;
    };
    // A cut-tube jump leaves at 13 / 2 unless boosting, when every jump leaves at 31; the finish
    // jump stops the boost before it leaves, at 25 / 1.95 for the leader.
    for (const Case c : {Case{"player control", false, false, 1, 15.5f, 10.0f},
                         Case{"bot control", true, false, 1, 31.0f / 3.0f, 10.0f},
                         Case{"player cut", false, false, 1, 6.5f, 10.0f},
                         Case{"boosting player cut", false, true, 1, 15.5f, 10.0f},
                         Case{"leader finish", false, false, 0, 25.0f / 1.95f, 10.0f},
                         Case{"boosting leader finish", false, true, 0, 25.0f / 1.95f, 10.0f}}) {
        SCOPED_TRACE(c.name);
        RacerParts r = c.bot ? AddRacer<Controller::BotCharController>() : AddRacer();
        r.racer->SetFollowOffset(2.0f);
        r.racer->CurrentRacePos = c.racePos;
        r.racer->ForceUpdatePositionAndRotation();
        if (c.boosting) r.racer->CharacterInteractionStatus(CharInteractionStatus::Boosting);
        const std::string name = c.name;
        // The case's name picks the jump, with "finish" tested before "cut" and a control jump as
        // the fallback, so renaming a case can change what it tests.
        const bool finish = name.find("finish") != std::string::npos;
        if (finish)
            r.racer->FinishJump();
        else if (name.find("cut") != std::string::npos)
            r.racer->JumpFromCutTube(&Piece(1));
        else
            r.racer->JumpFromControl();
        // Holds for the boosting cases too: a boost does not outlast the launch, even where it set
        // the speed.
        EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
        EXPECT_NEAR(HorizontalSpeed(r.rigidbody->velocity()), c.forward, 0.05f);
        EXPECT_NEAR(r.rigidbody->velocity().y, c.up, 1e-4f);
        EXPECT_EQ(r.visualController->pose, finish ? Controller::CharVisualController::Pose::DiveJump
                                                   : Controller::CharVisualController::Pose::Fall);
        // Takes the racer out of play before the next case puts another at the same spot.
        r.racer->gameObject().SetActive(false);
    }
}

TEST_F(JumpTest, ABotThrownByThePlayerFollowsThePlayersSpeedForOneSecond) {
    BuildStandardCourse();
    RacerParts player = AddRacer();
    // Set by hand; the bot's launch reads this field, so the player need not be moving.
    player.racer->velocity = Vector3(0.0f, 0.0f, 20.0f);
    // One value on either side of the one-second limit.
    for (const float sinceBump : {0.9f, 1.1f}) {
        SCOPED_TRACE(sinceBump);
        RacerParts bot = AddRacer<Controller::BotCharController>();
        bot.racer->SetFollowOffset(5.0f);
        bot.racer->ForceUpdatePositionAndRotation();
        bool reportedPlayer = false;
        bot.racer->SetJumpedCallback(
            [&](bool, Controller::CharController*, bool playerBumpedBot, bool) { reportedPlayer = playerBumpedBot; });
        bot.racer->bumperChar = player.racer;
        // Dated back from the current time, so no frames have to pass to age the bump.
        bot.racer->lastBumpedTime = engine::Time::time() - sinceBump;
        bot.racer->JumpFromControl();
        // The callback names the player as the cause in both cases; only the launch itself depends
        // on how old the bump is.
        EXPECT_TRUE(reportedPlayer);
        if (sinceBump < 1.0f) {
            // Faster than the player's 20, with a low hop of 4 x 1.25 = 5 and a heavier body.
            EXPECT_NEAR(HorizontalSpeed(bot.rigidbody->velocity()), 24.0f, 0.05f);
            EXPECT_NEAR(bot.rigidbody->velocity().y, 4.0f * 1.25f, 1e-4f);
            EXPECT_FLOAT_EQ(bot.rigidbody->mass(), 1.3f);
        } else {
            // Past the limit the bot leaves like any control jump of its kind, at 31 / 3 = 10.33
            // with its normal mass.
            EXPECT_NEAR(HorizontalSpeed(bot.rigidbody->velocity()), 31.0f / 3.0f, 0.05f);
            EXPECT_FLOAT_EQ(bot.rigidbody->mass(), 1.0f);
        }
        bot.racer->gameObject().SetActive(false);
    }
}

TEST_F(JumpTest, AWaterJetLaunchesHigherUnlessTheShieldRuns) {
    BuildStandardCourse();
    auto& powerUps = CreateObject("PowerUps").AddComponent<PowerUpsManager>();
    for (const bool shield : {false, true}) {
        SCOPED_TRACE(shield);
        powerUps.isShieldOn = shield;
        RacerParts r = AddRacer();
        r.racer->SetFollowOffset(2.0f);
        r.racer->ForceUpdatePositionAndRotation();
        r.racer->JetStreamTriggered();
        // With the shield on the jet is ignored and the racer stays on the tube; otherwise the
        // launch has the same status as a control jump.
        EXPECT_EQ(r.racer->CharacterStatus(), shield ? CharacterStatus::OnTube : CharacterStatus::ControlJumped);
        // 12 up, x 1.25 on the wide tube.
        if (!shield) {
            EXPECT_NEAR(r.rigidbody->velocity().y, 15.0f, 1e-4f);
        }
        r.racer->gameObject().SetActive(false);
    }
}

// The race score counts the player's jet launches and each flight's glider once; a bot's jet
// counts nothing.
TEST_F(JumpTest, TheScoreCountsThePlayersJetLaunchesAndOneGliderPerFlight) {
    BuildStandardCourse();
    auto& score = CreateObject("Score").AddComponent<ScoreManager>();
    // The bot goes first, while the count is still 0, so a wrongly counted launch would show.
    RacerParts bot = RacerOnTheTube<Controller::BotCharController>(2.0f);
    bot.racer->JetStreamTriggered();
    EXPECT_EQ(score.m_CurrentGameNbJetStreamUsed, 0);
    RacerParts r = RacerOnTheTube(2.0f);
    r.racer->JetStreamTriggered();
    EXPECT_EQ(score.m_CurrentGameNbJetStreamUsed, 1);
    EXPECT_EQ(score.LastJumpType(), ScoreManager::JumpType::JetStream);
    // Opened twice within one flight, yet counted once.
    r.racer->OpenGlider();
    r.racer->OpenGlider();
    EXPECT_EQ(score.m_CurrentGameNbGliderUsed, 1);
}

TEST_F(JumpTest, SharkModeRefusesEveryJumpButTheFinish) {
    BuildStandardCourse();
    RacerParts r = AddRacer();
    r.racer->SetFollowOffset(2.0f);
    r.racer->SharkModeEnabled = true;
    r.racer->JumpFromControl();
    // Neither refused jump may leave traces: the status stays on the tube and the body stays
    // kinematic.
    r.racer->JumpFromBump();
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    EXPECT_TRUE(r.rigidbody->isKinematic());
    r.racer->FinishJump();
    // The finish jump shares its status with cut-tube jumps.
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::CutTubeJumped);
    EXPECT_FALSE(r.rigidbody->isKinematic());
}

// One run in a world of its own: the player's jump and landing and a bot's non-gameplay jumps,
// which draw random speeds.
class SeededJumpRun : public JumpTest {
public:
    // Builds the world, plays the scenario and returns six floats, which show what differs when a
    // comparison fails, along with a hash of the world's state. The test framework does not run
    // this object, so SetUp() has to be called here.
    std::pair<std::vector<float>, std::uint64_t> Run(int seed) {
        SetUp();
        // Seeded after the set-up but before the course and racers are built, so their draws and
        // those of the jumps start from the same point in each run.
        engine::Random::InitState(seed);
        BuildJumpCourse();
        RacerParts r = PlayerBeforeTheCutEnd();
        RacerParts bot = AddRacer<Controller::BotCharController>();
        bot.racer->SetFollowOffset(5.0f);
        bot.racer->ForceUpdatePositionAndRotation();
        bot.racer->RoofTriggered();
        bot.racer->FinishJump();
        // A function that returns a value cannot use the ASSERT macros, which return nothing, so a
        // timeout is recorded and the run goes on.
        EXPECT_TRUE(StepUntil([&] { return r.racer->IsFinishJump(); }, 400));
        EXPECT_TRUE(bot.racer->IsFinishJump());
        std::vector<float> state{r.rigidbody->position().x, r.rigidbody->position().z, r.racer->currRot,
                                 bot.rigidbody->position().x, bot.rigidbody->position().y, bot.rigidbody->position().z};
        return {state, world().ComputeStateHash()};
    }
    // Test declares this as pure virtual; the empty body is what lets the class be created
    // directly.
    void TestBody() override {}
};

// A plain TEST, because each run needs its own fixture. The temporary object is destroyed at the
// end of its statement, so the first world is gone before the second is built.
TEST(JumpDeterminism, AJumpIsTheSameForTheSameSeedInAFreshWorld) {
    const auto first = SeededJumpRun().Run(1234);
    const auto second = SeededJumpRun().Run(1234);
    // Exact comparison with no tolerance: a difference in the last bit of one float counts as a
    // different run.
    EXPECT_EQ(second.first, first.first);
    EXPECT_EQ(second.second, first.second);
    // Another seed sends the bot elsewhere.
    EXPECT_NE(SeededJumpRun().Run(99).first, first.first);
}

}  // namespace
}  // namespace racers_testing
