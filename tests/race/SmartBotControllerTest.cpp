/*
 * Drives single smart bots through steering, temperament swaps, joint jumps, behaviour tasks and
 * both kinds of decision tree, and checks the resulting rotation, status or control flag. A test
 * spawns its bot through the shared fixture, which opens the game, gives the bot a fresh
 * temperament and unlocks its steering. The fixture keeps a pointer to that temperament, so a test
 * can alter chances or times on a live bot and see its next decision change. Chances are set to 0
 * or 1 wherever an outcome is checked, which keeps random rolls from deciding a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Object.h"
#include "race/BotBehaviorTasks.h"
#include "race/BotBehaviorTreeConfig.h"
#include "course/ObstacleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "race/SimpleBehaviourTreeAIController.h"
#include "race/SmartBotController.h"
#include "race/SmartBotSensors.h"
#include "racers/CharRigidController.h"
#include "race/records/SmartBotsV4RemoteConfig.h"
#include "tests/race/RaceFixture.h"

namespace {

using race_testing::RaceFixture;
using Trevant::Features::SmartBots::SmartBotBehaviorProfile;

// One smart bot placed on the laid-out course beside the race's own bots.
class SmartBotControllerTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // The base set-up has to run first, since the template is registered with the fixture it
        // prepares. The race hook below reads careerRace at the moment it is called, so a test can
        // change the race number after set-up.
        smartBot = RegisterTemplate("SmartBotV4", [this](engine::GameObject& root) { BuildBot<SmartBotController>(root); });
        *SmartBotsV4RemoteConfig::CareerRaceNumber = [this] { return careerRace; };
    }

    // Opens the game and returns a running bot at the given rotation in degrees. An accuracy of 1
    // makes it accurate and -1 makes it sloppy. The generation switch is set before the game
    // opens. A later call replaces the profile pointer, so a test with several bots can adjust
    // just the newest one through it.
    SmartBotController& Spawn(bool v4, float accuracy, float rotation) {
        configuration->SmartBotsV4.Config().IsEnabled = v4;
        OpenGame();
        engine::GameObject* root = engine::Object::Instantiate(smartBot);
        auto* bot = root->GetComponent<SmartBotController>();
        profile = std::make_shared<SmartBotBehaviorProfile>();
        profile->name = "Test";
        profile->Accuracy = accuracy;
        // Equal ends leave the random speed no room, so Speed is 10 and a move of 0.5 with factor
        // 1 turns the bot by 0.5 * 10 = 5 degrees. The rotations expected in the steering tests
        // follow from this step.
        profile->MoveSpeed = {10.0f, 10.0f};
        bot->SetBehaviorProfile(profile);
        bot->InitBot(0, 5.0f, rotation);
        bot->StartBot();
        bot->characterController->RaceStarted();  // steering is locked until the race starts
        return *bot;
    }

    engine::Template smartBot;
    // Race 5 is one of the races in which the fourth generation opens, so a test that asks for it
    // gets it without touching this field.
    int careerRace = 5;
    // The temperament of the bot spawned last.
    std::shared_ptr<SmartBotBehaviorProfile> profile;
};

// The switch and the career race must both agree. The table covers the gaps at 6 and 9 as well as
// the start of the unbroken run at 10.
TEST_F(SmartBotControllerTest, TheFourthGenerationOpensInCareerRacesFiveEightAndFromTenOn) {
    SmartBotsV4RemoteConfig record;
    record.IsEnabled = true;
    for (const auto& [race, open] : {std::pair{1, false}, {4, false}, {5, true}, {6, false}, {8, true}, {9, false},
                                     {10, true}, {11, true}, {30, true}}) {
        careerRace = race;
        EXPECT_EQ(record.GetIsEnabledValue(), open) << "race " << race;
    }
    // Race 5 passed with the switch on, so a refusal here can come from the switch alone.
    record.IsEnabled = false;
    careerRace = 5;
    EXPECT_FALSE(record.GetIsEnabledValue());
}

// At 75 degrees an accurate bot already counts as being on its side, so a plain move leaves it
// there, while a forced one adds the 5 degree step and reaches 80. The sign of the side mirrors
// the same numbers for left and right.
TEST_F(SmartBotControllerTest, AnAccurateBotStopsAtTheSideItSteersTo) {
    // Each side, by the plain move and by the move from a rotation just read.
    struct Case {
        const char* name;
        float side;
        // The entries differ in which method they call and share a step of 0.5 and a factor of 1.
        // Captureless lambdas convert to this plain function pointer, and the force flag is left
        // for the loop to choose.
        void (*move)(SmartBotController&, bool force);
    };
    const Case cases[] = {
        {"left", -1.0f, [](SmartBotController& b, bool force) { b.MoveLeft(0.5f, force, true, 1.0f); }},
        {"right", 1.0f, [](SmartBotController& b, bool force) { b.MoveRight(0.5f, force, true, 1.0f); }},
        {"left from", -1.0f,
         [](SmartBotController& b, bool force) { b.MoveLeftFrom(b.CurrentRotation(), 0.5f, force, true, 1.0f); }},
        {"right from", 1.0f,
         [](SmartBotController& b, bool force) { b.MoveRightFrom(b.CurrentRotation(), 0.5f, force, true, 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartBotController& accurate = Spawn(false, 1.0f, 75.0f * c.side);
        ASSERT_TRUE(accurate.IsAccurate);
        EXPECT_FLOAT_EQ(accurate.Speed, 10.0f);
        c.move(accurate, false);
        EXPECT_NEAR(accurate.CurrentRotation(), 75.0f * c.side, 1e-3f);
        c.move(accurate, true);
        EXPECT_NEAR(accurate.CurrentRotation(), 80.0f * c.side, 1e-3f) << "a forced move ignores accuracy";
    }

    // A sloppy bot keeps going from the same 75 degrees. The factor of 2 doubles the step to 10,
    // giving -85. That is past 80 even though the clamp flag is set, because the fourth generation
    // is off here.
    SmartBotController& sloppy = Spawn(false, -1.0f, -75.0f);
    ASSERT_FALSE(sloppy.IsAccurate);
    sloppy.MoveLeft(0.5f, false, true, 2.0f);
    EXPECT_NEAR(sloppy.CurrentRotation(), -85.0f, 1e-3f);
}

// A 5 degree step shrinks the angle from either side: 30 becomes 25 and -30 becomes -25. At 3
// degrees a full step would cross zero to -2, so the bot counts as centred and stays where it is.
TEST_F(SmartBotControllerTest, MovingToTheCentreSteersTowardsZero) {
    SmartBotController& bot = Spawn(false, 1.0f, 30.0f);
    bot.MoveCenter(0.5f, false, true, 1.0f);
    EXPECT_NEAR(bot.CurrentRotation(), 25.0f, 1e-3f);
    SmartBotController& left = Spawn(false, 1.0f, -30.0f);
    left.MoveCenter(0.5f, false, true, 1.0f);
    EXPECT_NEAR(left.CurrentRotation(), -25.0f, 1e-3f);
    SmartBotController& centred = Spawn(false, 1.0f, 3.0f);
    centred.MoveCenter(0.5f, false, true, 1.0f);
    EXPECT_NEAR(centred.CurrentRotation(), 3.0f, 1e-3f);
}

// The limit of 80 degrees needs three things together: the fourth generation, the clamp flag and
// no closed tube under the bot. From 78 a 5 degree step aims at 83, so 80 shows the limit at work
// and 83 shows it lifted.
TEST_F(SmartBotControllerTest, TheFourthGenerationKeepsBotsInsideTheTube) {
    SmartBotController& open = Spawn(true, -1.0f, 78.0f);
    open.MoveRight(0.5f, false, true, 1.0f);
    EXPECT_NEAR(open.CurrentRotation(), 80.0f, 1e-3f);

    SmartBotController& closed = Spawn(true, -1.0f, 78.0f);
    TubeSceneController& tube = AddPiece({{50.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 20.0f}}, engine::spline::Direction::Forward,
                                         TubeType::Closed);
    // The piece is put on the bot's own list of tubes by hand, so the bot counts as standing on a
    // closed tube without having to ride onto it.
    closed.characterController->TubesThatCharacterIsOn.emplace_back(&tube);
    closed.MoveRight(0.5f, false, true, 1.0f);
    EXPECT_NEAR(closed.CurrentRotation(), 83.0f, 1e-3f);

    SmartBotController& unclamped = Spawn(true, -1.0f, 78.0f);
    unclamped.MoveRight(0.5f, false, false, 1.0f);
    EXPECT_NEAR(unclamped.CurrentRotation(), 83.0f, 1e-3f) << "without the clamp a bot may leave the tube";
}

// A lent temperament takes effect at once and its name is appended to the object's name. The
// original is remembered by the bot, so returning to it needs no argument.
TEST_F(SmartBotControllerTest, TemperamentSwapsReturnToTheOriginal) {
    SmartBotController& bot = Spawn(false, 1.0f, 0.0f);
    const auto original = bot.GetBehaviorProfile();
    auto lent = std::make_shared<SmartBotBehaviorProfile>();
    lent->name = "Near";
    bot.SetNearbyBotProfile(lent);
    EXPECT_EQ(bot.GetBehaviorProfile(), lent);
    EXPECT_EQ(bot.gameObject().name(), "SmartBot (BotPrefabV3) (Near)");
    bot.SetToOriginalProfile();
    EXPECT_EQ(bot.GetBehaviorProfile(), original);
}

// The jump takes control away and holds it until landing. A request for control in between is
// dropped, and a second jump request leaves the bot still jumping. After the landing callback a
// new request for control is honoured.
TEST_F(SmartBotControllerTest, AJumpWithThePlayerIgnoresControlSwitchesUntilItEnds) {
    SmartBotController& bot = Spawn(false, 1.0f, 0.0f);
    bot.JumpWithPlayer(false);
    EXPECT_TRUE(bot.IsJumpingWithPlayer());
    EXPECT_FALSE(bot.ControlEnabled);
    bot.EnableControl();
    EXPECT_FALSE(bot.ControlEnabled) << "control stays off during the jump";
    bot.JumpWithPlayer(false);
    EXPECT_TRUE(bot.IsJumpingWithPlayer());
    bot.LandedCallback();
    EXPECT_FALSE(bot.IsJumpingWithPlayer());
    bot.EnableControl();
    EXPECT_TRUE(bot.ControlEnabled);
}

// A bot that flies along with the player is carried at the player's velocity plus its own side
// offset, and faces where it goes.
TEST_F(SmartBotControllerTest, ABotFlyingWithThePlayerIsCarriedAtThePlayersVelocity) {
    SmartBotController& bot = Spawn(false, 1.0f, 0.0f);
    engine::physics::Rigidbody* playerBody = playerParts.rigidbody;
    // The player's body must be non-kinematic to carry a velocity, and without gravity the
    // vertical part is not pulled down while the bot copies it.
    playerBody->SetIsKinematic(false);
    playerBody->SetUseGravity(false);
    const engine::Vector3 playerVelocity(6.0f, 2.0f, 18.0f);
    playerBody->SetVelocity(playerVelocity);
    bot.JumpWithPlayer(true);  // a suicide jump flies along for 3.5 s at least
    Controller::BotCharController& racer = *bot.characterController;
    racer.GetCharRigidController()->charController = &racer;  // as the game's template wires it
    racer.CharacterStatus(Controller::CharacterStatus::ControlJumped);
    racer.Jump(true, false);
    // The flight from its first step, while the bot is still well above the tube.
    racer.GetCharRigidController()->StartFlightControl();
    StepFrames(3);
    ASSERT_TRUE(bot.IsJumpingWithPlayer());
    ASSERT_NE(racer.CharacterStatus(), Controller::CharacterStatus::OnTube);
    // The three frames before this may have altered the player's velocity, so it is set again to
    // make the next frame's result comparable with known numbers.
    playerBody->SetVelocity(playerVelocity);
    StepFrames(1);
    const engine::physics::Rigidbody& body = *racer.rb;
    // The side offset belongs to the bot's flight and is read after the step, so the expectation
    // uses the value the flight holds then. Its length is checked separately against 20.
    const engine::Vector3 expected = playerVelocity + racer.GetCharRigidController()->velocityOffset;
    EXPECT_NEAR(body.velocity().x, expected.x, 0.3f);
    EXPECT_NEAR(body.velocity().z, expected.z, 0.3f);
    EXPECT_LE(engine::Vec::Magnitude(racer.GetCharRigidController()->velocityOffset), 20.0f);
    const engine::Vector3 heading = body.rotation() * engine::Vec::forward;
    // Height is dropped before normalising, because the bot turns along the ground plane and does
    // not pitch with its climb. With no side offset, (6, 2, 18) would give a heading of about
    // (0.32, 0, 0.95).
    const engine::Vector3 flat = engine::Vec::Normalize(engine::Vector3(expected.x, 0.0f, expected.z));
    EXPECT_NEAR(heading.x, flat.x, 0.05f);
    EXPECT_NEAR(heading.z, flat.z, 0.05f);
}

namespace tasks = Trevant::Features::ImprovedBots::Behavior;
using engine::behaviour::TaskStatus;

// The answer is rolled once and kept for a time drawn between 1 and 3 seconds. Waiting 0.9 s stays
// below the shortest draw, and the further 2.2 s makes 3.1 s, beyond the longest, so both checks
// hold whatever was drawn.
TEST_F(SmartBotControllerTest, AReactionHoldsItsAnswerForTheReactionTime) {
    SmartBotController& bot = Spawn(false, 1.0f, 0.0f);
    profile->MoveChance = 1.0f;
    profile->ReactionTime = {1.0f, 3.0f};
    tasks::IsAbleToMove move;
    tasks::IsAbleToMoveInAir moveInAir;
    move.BotController = &bot;
    moveInAir.BotController = &bot;
    EXPECT_EQ(move.OnUpdate(), TaskStatus::Success);
    profile->MoveChance = 0.0f;
    EXPECT_EQ(moveInAir.OnUpdate(), TaskStatus::Failure) << "each task rolls for itself";
    StepSeconds(0.9);
    EXPECT_EQ(move.OnUpdate(), TaskStatus::Success) << "held within the reaction time";
    StepSeconds(2.2);
    EXPECT_EQ(move.OnUpdate(), TaskStatus::Failure);
    move.OnReset();
    profile->MoveChance = 1.0f;
    EXPECT_EQ(move.OnUpdate(), TaskStatus::Success) << "a reset rolls again at once";
}

// Without a bot the conditions and the joint jump fail, which lets a tree try another branch,
// while the move action reports success and steers nothing. The missing variable is also logged as
// an error.
TEST_F(SmartBotControllerTest, TasksWithoutABotFailOrDoNothing) {
    tasks::IsAbleToMove condition;
    tasks::IsGrounded grounded;
    tasks::Move move;
    tasks::JumpWithPlayer follow;
    EXPECT_EQ(condition.OnUpdate(), TaskStatus::Failure);
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Failure);
    EXPECT_EQ(move.OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(follow.OnUpdate(), TaskStatus::Failure);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Variable SmartBotController not found in behavior "));
}

TEST_F(SmartBotControllerTest, ATreeTaskFollowsWhatItsBotVariableHolds) {
    SmartBotController& bot = Spawn(false, 1.0f, 0.0f);
    auto& tree = CreateObject("Tree").AddComponent<engine::behaviour::BehaviorTree>();
    auto& grounded = tree.SetRoot<tasks::IsGrounded>();
    // Errors are counted from here, so messages logged while spawning the bot or building the tree
    // do not disturb the comparison.
    const std::size_t errors = log().ErrorCount();
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Failure);
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Failure);
    EXPECT_EQ(log().ErrorCount(), errors + 2) << "a missing variable is looked for, and logged, each time";

    tree.SetVariable("SmartBotController", engine::Ref<engine::Component>(&bot));
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Success);
    // The tree itself serves as a component of the wrong type. The task then treats its bot as
    // absent, but the variable does exist, so nothing is logged.
    tree.SetVariable("SmartBotController", engine::Ref<engine::Component>(&tree));
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Failure) << "a replaced variable is read again";
    tree.SetVariable("SmartBotController", engine::Ref<engine::Component>(&bot));
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(log().ErrorCount(), errors + 2) << "a component of another type is no error";

    engine::Object::Destroy(bot.gameObject());
    // The destruction is given a frame to complete before the task reads the variable, which still
    // refers to the destroyed bot.
    StepFrames(1);
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Failure) << "a destroyed bot reads as none";
}

TEST_F(SmartBotControllerTest, TheMoveTaskSteersOnTheTube) {
    // A sloppy bot is used because accuracy could otherwise hold it in place and hide the
    // steering.
    SmartBotController& bot = Spawn(false, -1.0f, -40.0f);
    tasks::IsGrounded grounded;
    grounded.BotController = &bot;
    EXPECT_EQ(grounded.OnUpdate(), TaskStatus::Success);
    tasks::Move move;
    move.BotController = &bot;
    EXPECT_EQ(move.OnUpdate(), TaskStatus::Success);
    // From the left side the bot heads for the centre or to the right, never further left.
    EXPECT_GT(bot.CurrentRotation(), -40.0f);
}

TEST_F(SmartBotControllerTest, TheShippedTreeNamesOnlyKnownTasks) {
    auto& tree = CreateObject("Tree").AddComponent<engine::behaviour::BehaviorTree>();
    // Counting before and after the load separates a task name the loader cannot resolve from
    // errors logged earlier by the fixture.
    const std::size_t errors = log().ErrorCount();
    const bool loaded = tasks::LoadBotBehaviorTree(tree);
    EXPECT_EQ(log().ErrorCount(), errors);
    ASSERT_TRUE(loaded);
    ASSERT_NE(tree.root(), nullptr);
    EXPECT_EQ(tree.root()->ChildCount(), 3) << "ground, land and air branches";
}

// The fixed tree's choice in situations the bot's racer alone decides: on the tube without
// sensors only the move option can act; the air options then go unused.
TEST_F(SmartBotControllerTest, TheFixedTreeMovesABotOnTheTube) {
    SmartBotController& bot = Spawn(false, -1.0f, -40.0f);
    profile->MoveChance = 1.0f;
    Trevant::Features::SmartBots::BotBehaviorTreeConfig config;
    // Each call builds a separate tree with its own reaction state. Both are taken up front so
    // that the second has not yet rolled when the move chance drops to 0. The first tree could
    // still be holding its earlier success.
    auto first = config.GetTopNode(bot);
    auto second = config.GetTopNode(bot);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    using Trevant::AI::Scripts::Behaviour_Trees::NodeState;
    EXPECT_EQ(first->Evaluate(), NodeState::Success);
    EXPECT_GT(bot.CurrentRotation(), -40.0f);

    profile->MoveChance = 0.0f;
    EXPECT_EQ(second->Evaluate(), NodeState::Failure) << "no ground option acts, and the land sensors are off";
}

// With optimisation off the controller takes the detailed update. An interval of 0 in the
// configuration is not used as a wait and falls back to 0.2 s. Init leaves the behaviour disabled
// until it is switched on, and TurnOff disables it again.
TEST_F(SmartBotControllerTest, TheSimpleControllerDecidesEveryFrameUnlessOptimised) {
    SmartBotController& bot = Spawn(false, 1.0f, 0.0f);
    auto& performance = configuration->PerformanceConfig.Config();
    performance.IsOptimizedAIEnabled = false;
    performance.OptimizedAIUpdateIntervalInSeconds = 0.0f;
    auto& ai = bot.gameObject().AddComponent<SimpleBehaviourTreeAIController>();
    ai._aiConfig = &bot.gameObject().AddComponent<Trevant::Features::SmartBots::BotBehaviorTreeConfig>();
    ai.Init(bot);
    EXPECT_FLOAT_EQ(ai.LowDetailWaitTime(), 0.2f) << "the fallback interval";
    EXPECT_FALSE(ai.IsEnabled());
    EXPECT_TRUE(ai.UseHighDetailUpdate());
    ai.EnableBehavior();
    ai.TurnOff();
    EXPECT_FALSE(ai.IsEnabled());
}

// The fixed tree on a table of sensed situations: a racer in reach to the right, an obstacle
// ahead, and the temperament's chances choose the branch, seen in where the bot steers.
TEST_F(SmartBotControllerTest, TheFixedTreeChoosesByWhatTheBotSensesAndItsTemperament) {
    // The layer numbers are arbitrary. They need only differ from each other and match the sensor
    // masks, so that the racer sensor does not report the obstacle or the other way round.
    constexpr int kRacerLayer = 9;
    constexpr int kObstacleLayer = 10;
    // The opponent is spawned first, at 30 degrees to the right, so that the profile pointer ends
    // up on the deciding bot and the chances set per case leave the opponent alone.
    SmartBotController& opponent = Spawn(false, -1.0f, 30.0f);
    engine::Transform& opponentBody = *opponent.characterController->charRigidContainer;
    opponentBody.gameObject().SetLayer(kRacerLayer);
    auto& contact = opponentBody.gameObject().AddComponent<engine::physics::SphereCollider>();
    contact.SetRadius(0.5f);
    contact.SetIsTrigger(true);
    // Points the body that carries the collider back to its racer, so that a contact can be traced
    // to the opponent.
    opponentBody.gameObject().GetComponent<Controller::CharRigidController>()->charController = opponent.characterController.get();

    SmartBotController& bot = Spawn(false, -1.0f, 0.0f);
    profile->MoveSpeed = {100.0f, 100.0f};
    // Spawning already drew a speed of 10 from the old range, so the new one is written directly
    // as well. The high speed makes one evaluation turn the bot clearly past the 0.1 degree
    // threshold.
    bot.Speed = 100.0f;
    engine::Transform& body = *bot.characterController->charRigidContainer;
    auto& sensors = bot.gameObject().AddComponent<SmartBotSensors>();
    sensors._characterController = bot.characterController.get();
    // The sensors start at the bot's own body, which is excluded so that the bot does not sense
    // itself.
    sensors._ignoredObjects.emplace_back(&body.gameObject());
    bot._sensors = &sensors;
    // Adds a one-sensor set under the given category. Its origin is a child of the body, so it
    // follows the bot, and sits half a unit above it. The mask holds the single bit of the given
    // layer.
    auto addSensor = [&](SmartBotSensorCategory category, SmartBotSensorType type, float size, int layer) {
        engine::GameObject& origin = CreateObject("Sensor", &body);
        origin.transform().SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
        SmartBotSensor& sensor = sensors.AddSensorSet("", category).AddSensor();
        sensor.Type = type;
        sensor.Size = size;
        sensor.Transform = &origin.transform();
        sensor.LayerMask = 1 << layer;
    };
    addSensor(SmartBotSensorCategory::Obstacle, SmartBotSensorType::Line, 12.0f, kObstacleLayer);
    addSensor(SmartBotSensorCategory::Player, SmartBotSensorType::Sphere, 3.0f, kRacerLayer);

    engine::GameObject& box = CreateObject("Obstacle");
    box.SetLayer(kObstacleLayer);
    box.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(1.0f));
    auto& obstacle = box.AddComponent<ObstacleController>();

    using Pos = ObstacleController::ObstaclePos;
    // One sensed situation, the temperament's chances and the expected turn. As the chances are 0
    // or 1, each row names the branches that may act. A chance of 1 has no effect where its
    // trigger is absent, as in the last row, where nothing is sensed and just the move chance
    // could turn the bot.
    struct Case {
        const char* what;
        bool racerNear;
        bool obstacleAhead;
        Pos obstaclePos;
        float bump, kill, avoidRacer, avoidObstacle, move;
        int steer;  // -1 left, 0 none, 1 right
    };
    const Case cases[] = {
        {"attacks a racer in reach", true, false, Pos::Center, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1},
        {"kills it when it may", true, false, Pos::Center, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1},
        {"a calm bot keeps away", true, false, Pos::Center, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, -1},
        {"racer ignored, obstacle on the left avoided", true, true, Pos::Left, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1},
        {"obstacle on the right avoided", false, true, Pos::Right, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1},
        {"obstacle seen but not avoided, no move", false, true, Pos::Right, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        {"nothing sensed, no move", false, false, Pos::Center, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0},
    };
    Trevant::Features::SmartBots::BotBehaviorTreeConfig config;
    for (const Case& c : cases) {
        // An inactive object takes no part in physics, so this decides what the sensors can find
        // without rebuilding the scene for each case.
        opponent.gameObject().SetActive(c.racerNear);
        box.SetActive(c.obstacleAhead);
        obstacle.obstaclePos = c.obstaclePos;
        profile->BumpChance = c.bump;
        profile->KillChance = c.kill;
        profile->AvoidPlayerChance = c.avoidRacer;
        profile->AvoidObstaclesChance = c.avoidObstacle;
        profile->MoveChance = c.move;
        // Jumping is ruled out in each case, which leaves steering as the outcome to be measured.
        profile->JumpChance = 0.0f;
        // Earlier cases have turned the bot, so it goes back to the middle. The step that follows
        // lets its body take that pose before the box is placed relative to it.
        bot.characterController->SetCurrentRotation(0.0f);
        StepFixed(1);
        // Six units ahead and half a unit up puts the box on the line sensor's path. The box is 1
        // wide, so its near face is about 5.5 away, well within the reach of 12.
        box.transform().SetPosition(body.position() + body.forward() * 6.0f + body.up() * 0.5f);
        // A second step lets physics register the moved box. The sensors are refreshed after it,
        // so the tree decides on the current scene and not on the previous case.
        StepFixed(1);
        sensors.UpdateSensors();
        const float before = bot.CurrentRotation();
        auto tree = config.GetTopNode(bot);  // fresh reaction timers
        tree->Evaluate();
        const float turned = bot.CurrentRotation() - before;
        if (c.steer > 0)
            EXPECT_GT(turned, 0.1f) << c.what;
        else if (c.steer < 0)
            EXPECT_LT(turned, -0.1f) << c.what;
        else
            EXPECT_NEAR(turned, 0.0f, 1e-4f) << c.what;
    }
}

}  // namespace
