#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/AirRingController.h"
#include "course/PendulumObstacleController.h"
#include "course/PoolController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "powerups/PowerUpsManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "race/BotController.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/CharsIteractionManager.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using Controller::CharInteractionStatus;
using Direction = CharsIteractionManager::CollisionDirectionStatus;
using engine::Vector3;

// A driver that counts the distance reports of its bot's movement updates.
class CountingDriver : public BotController {
public:
    int updates = 0;
    void UpdatePassedDistance(float dist) override {
        (void)dist;
        ++updates;
    }
};

class ContactsTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
        contacts = &CreateObject("Interactions").AddComponent<CharsIteractionManager>();
        contacts->Apply(CharsIteractionSettings::Load());
        // Round numbers for the forces below; the hybrid meta's force scale is tested on its own.
        contacts->MinMaxBumpForce = engine::Vector2(30.0f, 60.0f);
        contacts->BumpForceDecreasingK = 50.0f;
        contacts->CheckingEnabled = true;
        FeatureManager::Configuration().HybridMeta.Config().IsEnabled = false;
        GameManager::GameStarted = true;
    }

    // The player's racer with its glue.
    RacerParts Player() {
        RacerParts p = RacerOnTheTube();
        glue = &AddPlayerGlue(p);
        return p;
    }

    // A bot whose body sits `side` to the right and `ahead` in front of `of`'s body.
    RacerParts BotBeside(const RacerParts& of, float side, float ahead, int botIndex = 0) {
        RacerParts b = RacerOnTheTube<Controller::BotCharController>();
        auto& driver = CreateObject("Driver").AddComponent<BotController>();
        driver.BotIndex = botIndex;
        static_cast<Controller::BotCharController*>(b.racer)->botController = &driver;
        b.container->SetPositionAndRotation(
            of.container->position() + of.container->right() * side + of.container->forward() * ahead,
            of.container->rotation());
        return b;
    }

    engine::physics::Collider& Trigger(const std::string& tag) {
        engine::GameObject& go = CreateObject(tag);
        go.SetTag(tag);
        auto& box = go.AddComponent<engine::physics::BoxCollider>();
        box.SetIsTrigger(true);
        return box;
    }

    // The roll a running bump turns in the next physics step: its force less one step's decay.
    float NextTurn(const RacerParts& r) {
        const float before = r.racer->currRot;
        StepFixed();
        return std::fabs(r.racer->currRot - before);
    }

    CharsIteractionManager* contacts = nullptr;
    PlayerController* glue = nullptr;
};

TEST_F(ContactsTest, EachTagReachesItsReactionAndUnknownTagsAreIgnored) {
    RacerParts p = Player();
    int wallHits = 0, sprinklers = 0, playerSprinklers = 0, wallAvoids = 0, boosterPicks = 0, hitObstacle = 0;
    auto s1 = EventBus::OnWallHit->Subscribe([&] { ++wallHits; });
    auto s2 = EventBus::OnHitSprinkler->Subscribe([&] { ++sprinklers; });
    auto s3 = EventBus::OnPlayerHitSprinkler->Subscribe([&] { ++playerSprinklers; });
    auto s4 = EventBus::OnWallAvoid->Subscribe([&] { ++wallAvoids; });
    auto s5 = EventBus::OnBoosterPick->Subscribe([&] { ++boosterPicks; });
    auto s6 = p.racer->HitObstacle.Subscribe([&] { ++hitObstacle; });

    p.body->OnTriggerEnter(Trigger("somethingElse"));
    p.body->OnTriggerEnter(Trigger("Coin"));  // tags compare exactly
    EXPECT_EQ(p.racer->CoinsCollected, 0);
    EXPECT_EQ(p.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);

    p.body->OnTriggerEnter(Trigger("coin"));
    EXPECT_EQ(p.racer->CoinsCollected, 1);

    p.body->OnTriggerEnter(Trigger("booster"));  // no collectable above it: still a boost
    EXPECT_EQ(p.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    EXPECT_EQ(boosterPicks, 1);

    // An obstacle ends the boost, brakes lightly and is reported.
    p.body->OnTriggerEnter(Trigger("obstacle"));
    EXPECT_EQ(wallHits, 1);
    EXPECT_EQ(hitObstacle, 1);
    EXPECT_NE(p.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    EXPECT_TRUE(p.racer->IsSpeedChanging());

    p.body->OnTriggerEnter(Trigger("WallAvoid"));
    EXPECT_EQ(wallAvoids, 1);

    engine::physics::Collider& ring = Trigger("airRing");
    ring.gameObject().AddComponent<AirRingController>().boostAmount = 2.0f;
    p.body->OnTriggerEnter(ring);
    EXPECT_TRUE(p.body->isAirBoosting);
    EXPECT_EQ(p.body->airBoostDirection, Vector3(0.0f, 2.0f, 1.0f));
    p.body->OnTriggerExit(ring);
    EXPECT_FALSE(p.body->isAirBoosting);
    p.body->OnTriggerEnter(Trigger("airRing"));  // a ring without its controller
    EXPECT_FALSE(p.body->isAirBoosting);

    // Ghost or wave: no sprinkler, no obstacle reaction; the wall hit is still reported.
    glue->isGhost = true;
    p.body->OnTriggerEnter(Trigger("jetstream"));
    p.body->OnTriggerEnter(Trigger("obstacle"));
    EXPECT_EQ(sprinklers, 0);
    EXPECT_EQ(wallHits, 2);
    EXPECT_EQ(hitObstacle, 1);
    glue->isGhost = false;
    p.body->OnTriggerEnter(Trigger("jetstream"));
    EXPECT_EQ(sprinklers, 1);
    EXPECT_EQ(playerSprinklers, 1);
    EXPECT_EQ(p.racer->CharacterStatus(), CharacterStatus::ControlJumped);

    // The pool ends the race once.
    p.body->OnTriggerEnter(Trigger("poolWater"));
    EXPECT_TRUE(p.racer->enteredPool);
    EXPECT_TRUE(p.body->IsDiving());
}

// Which racer a tag reaches, with the player's ghost and wave flags.
TEST_F(ContactsTest, TagsReachThePlayerOrEveryRacerAsTheGhostAndWaveAllow) {
    RacerParts p = Player();
    FeatureManager::Configuration().HybridMeta.Config().IsEnabled = true;
    struct Case {
        const char* tag;
        bool bot, ghost, wave;
        bool reacts;
    };
    // Each reaction as the racer shows it after the contact.
    const auto reacted = [](const std::string& tag, const RacerParts& r, int gemsBefore, int obstacleHits) {
        if (tag == "booster") return r.racer->CharacterInteractionStatus() == CharInteractionStatus::Boosting;
        if (tag == "roof" || tag == "jetstream") return r.racer->CharacterStatus() != CharacterStatus::OnTube;
        if (tag == "gem") return r.racer->GemsCollected > gemsBefore;
        return obstacleHits > 0;  // "obstacle"
    };
    for (const Case& c : std::vector<Case>{
             {"booster", false, false, false, true},
             {"booster", false, true, false, true},  // a ghost still boosts
             {"booster", false, false, true, false},
             {"booster", true, false, true, false},  // the player's wave counts for bots too
             {"obstacle", false, true, false, false},
             {"obstacle", true, true, false, true},  // only the player passes through as a ghost
             {"roof", true, false, false, true},
             {"jetstream", false, false, true, false},
             {"jetstream", true, true, false, false},
             {"jetstream", true, false, false, true},
             {"gem", false, false, false, true},
             {"gem", true, false, false, false},
         }) {
        SCOPED_TRACE(std::string(c.tag) + (c.bot ? " bot" : " player") + (c.ghost ? " ghost" : "") +
                     (c.wave ? " wave" : ""));
        RacerParts r = c.bot ? BotBeside(p, 0.0f, 0.0f) : p;
        glue->isGhost = c.ghost;
        glue->isOnWave = c.wave;
        int obstacleHits = 0;
        auto s = r.racer->HitObstacle.Subscribe([&] { ++obstacleHits; });
        const int gems = r.racer->GemsCollected;
        r.body->OnTriggerEnter(Trigger(c.tag));
        EXPECT_EQ(reacted(c.tag, r, gems, obstacleHits), c.reacts);
        // A fresh racer for the next case; the glue stays.
        r.racer->gameObject().SetActive(false);
        if (!c.bot) {
            p = RacerOnTheTube();
            glue->characterController = static_cast<Controller::PlayerCharController*>(p.racer);
        }
    }
}

TEST_F(ContactsTest, NothingIsHandledBeforeTheRaceOrForAKnockedOutRacer) {
    RacerParts p = Player();
    GameManager::GameStarted = false;
    p.body->OnTriggerEnter(Trigger("coin"));
    EXPECT_EQ(p.racer->CoinsCollected, 0);
    GameManager::GameStarted = true;
    p.racer->CharacterAlive = false;
    p.body->OnTriggerEnter(Trigger("coin"));
    EXPECT_EQ(p.racer->CoinsCollected, 0);
}

TEST_F(ContactsTest, APendulumPushesLeftOnlyWhileItsAngleIsPositive) {
    RacerParts p = Player();
    for (const auto& [angle, expected, sign] : std::vector<std::tuple<float, CharInteractionStatus, float>>{
             {10.0f, CharInteractionStatus::BumpedToLeft, -1.0f},
             {0.0f, CharInteractionStatus::BumpedToRight, 1.0f},
             {-5.0f, CharInteractionStatus::BumpedToRight, 1.0f}}) {
        SCOPED_TRACE(angle);
        p.racer->currRot = 0.0f;
        engine::physics::Collider& pendulum = Trigger("pendulum");
        pendulum.gameObject().AddComponent<PendulumObstacleController>().angle = angle;
        p.body->OnTriggerEnter(pendulum);
        EXPECT_EQ(p.racer->CharacterInteractionStatus(), expected);
        // Force 20: the push's first turn, at the contact, is 19 degrees.
        EXPECT_NEAR(p.racer->currRot, sign * 19.0f, 1e-3f);
    }
}

TEST_F(ContactsTest, AGameOverTriggerSparesThePlayerOnTheTubeAndEndsTheRaceInTheAir) {
    RacerParts p = Player();
    int triggered = 0;
    auto s = p.body->GameOverTriggered.Subscribe([&] { ++triggered; });
    p.body->OnTriggerEnter(Trigger("gameOver"));
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(p.racer->CharacterAlive);

    p.racer->JumpFromControl();
    p.body->OnTriggerEnter(Trigger("gameOverObject"));
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(p.racer->CharacterAlive);
    // Dead racers take no more contacts.
    p.body->OnTriggerEnter(Trigger("gameOver"));
    EXPECT_EQ(triggered, 1);
}

TEST_F(ContactsTest, ThePoolDiveSinksBelowTheSurfaceThenRisesToFloatOnIt) {
    RacerParts p = Player();
    auto& game = CreateObject("GameManager").AddComponent<GameManager>();
    auto& pool = CreateObject("Pool").AddComponent<PoolController>();
    engine::GameObject& water = CreateObject("PoolWater", &pool.transform());
    water.transform().SetPosition(Vector3(0.0f, -20.0f, 0.0f));
    pool.PoolWater = &water;
    game.poolController = &pool;
    engine::GameObject& exitFx = CreateObject("PoolWaterExitEffects");
    exitFx.SetActive(false);
    p.body->PoolWaterExitEffects = &exitFx;

    p.racer->JumpFromControl();  // racers reach the pool through the air
    p.body->OnTriggerEnter(Trigger("poolWater"));
    ASSERT_TRUE(p.body->IsDiving());
    StepSeconds(2.0);
    // 13 or 14 below the surface.
    const float depth = -20.0f - p.body->transform().position().y;
    EXPECT_TRUE(std::fabs(depth - 13.0f) < 0.2f || std::fabs(depth - 14.0f) < 0.2f) << depth;
    EXPECT_FALSE(exitFx.activeSelf());

    StepSeconds(3.5);  // the swim pause and the rise
    EXPECT_FALSE(p.body->IsDiving());
    EXPECT_NEAR(p.body->transform().position().y, -20.1f, 1e-3f);
    EXPECT_TRUE(exitFx.activeSelf());
    EXPECT_TRUE(p.rigidbody->isKinematic());
}

TEST_F(ContactsTest, TheMultiplierGateCountsFromTwo) {
    RacerParts p = Player();
    auto& label = CreateObject("Label").AddComponent<engine::ui::TextLabel>();
    p.body->multiplierText = &label;
    p.body->AddMultiplier();
    EXPECT_EQ(label.text(), "Coins x2");
    p.body->AddMultiplier();
    EXPECT_EQ(label.text(), "Coins x3");
}

// ---- racer contacts ----

TEST_F(ContactsTest, TheDesignerContactValuesLoad) {
    const CharsIteractionSettings settings = CharsIteractionSettings::Load();
    EXPECT_EQ(log().ErrorCount(), 0u);
    EXPECT_GT(settings.MinBumpForce, 0.0f);
    EXPECT_GT(settings.MaxBumpForce, settings.MinBumpForce);
}

TEST_F(ContactsTest, DirectionOfTheOtherRacer) {
    RacerParts p = Player();
    struct Case {
        const char* name;
        float side, ahead;
        bool boosting, shark;
        Direction expected;
    };
    for (const Case& c : std::vector<Case>{
             {"behind", 0.0f, -1.0f, false, false, Direction::CollidedFromBack},
             {"ahead", 0.0f, 1.0f, false, false, Direction::CollidedFromFront},
             {"right", 1.0f, 0.0f, false, false, Direction::CollidedFromRight},
             {"left", -1.0f, 0.0f, false, false, Direction::CollidedFromLeft},
             // A boosting racer that is not riding meets the racer ahead by the side.
             {"ahead while boosting", 0.1f, 1.0f, true, false, Direction::CollidedFromRight},
             // Shark mode sorts by side only.
             {"behind in shark mode", -0.1f, -1.0f, false, true, Direction::CollidedFromLeft},
         }) {
        SCOPED_TRACE(c.name);
        RacerParts b = BotBeside(p, c.side, c.ahead);
        if (c.boosting) p.racer->Boost(nullptr, 5.0f, false, false);
        EXPECT_EQ(contacts->GetCollisionDirecitonStatus(*p.racer, *b.racer, c.shark), c.expected);
        p.racer->ForceStopBoosting();
        b.racer->gameObject().SetActive(false);
    }
}

TEST_F(ContactsTest, FromBehindTheRacerBehindSpeedsUpAndTheOneAheadBrakes) {
    RacerParts p = Player();
    RacerParts ahead = BotBeside(p, 0.0f, 1.0f);
    contacts->CharsCollided(*p.body, *ahead.body);
    EXPECT_EQ(p.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    EXPECT_TRUE(p.racer->IsSpeedChanging());
    EXPECT_EQ(ahead.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedForward);
    EXPECT_EQ(ahead.racer->bumperChar.get(), p.racer);

    RacerParts behind = BotBeside(p, 0.0f, -1.0f);
    contacts->CharsCollided(*p.body, *behind.body);
    EXPECT_EQ(p.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedForward);
    EXPECT_TRUE(behind.racer->IsSpeedChanging());

    // The bot's own report of the player is ignored, and so is everything while checking is off.
    RacerParts other = BotBeside(p, 0.0f, -1.0f);
    contacts->CharsCollided(*other.body, *p.body);
    EXPECT_FALSE(other.racer->IsSpeedChanging());
    contacts->CheckingEnabled = false;
    contacts->CharsCollided(*p.body, *other.body);
    EXPECT_FALSE(other.racer->IsSpeedChanging());
}

TEST_F(ContactsTest, SideBySideTheFasterSidewaysRacerWinsWithThePlayersSpeedCountingThrice) {
    RacerParts p = Player();
    // The player's ordinary contact force is scaled by 6.5 / 30, by 6493.5 / 30 when boosting.
    const float ordinary = 6.5f / 30.0f;
    // 3 x 12 = 36 beats the bot's 5: the bot is pushed away with 36 x 6.5 / 30.
    {
        RacerParts b = BotBeside(p, 1.0f, 0.0f);
        p.racer->velocity = Vector3(12.0f, 0.0f, 10.0f);
        b.racer->velocity = Vector3(5.0f, 0.0f, 10.0f);
        // The tube slopes: the body's right axis is not quite the world's.
        const float force = contacts->GetCollisionForcePriority(*p.racer, *b.racer);
        EXPECT_NEAR(force, 36.0f, 0.1f);
        const int disabled = controlDisabled;
        contacts->CharsCollided(*p.body, *b.body);
        EXPECT_EQ(b.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
        EXPECT_EQ(controlDisabled, disabled + 2);  // the bot's bump and the player's control stop
        EXPECT_EQ(b.racer->bumperChar.get(), p.racer);
        // The push turned once at the contact; the next step turns one more decay less.
        EXPECT_NEAR(NextTurn(b), force * ordinary - 2.0f, 1e-3f);
        b.racer->gameObject().SetActive(false);
    }
    // 3 x 1 loses to 5: the player is pushed away with a third of the bot's force in race 0.
    {
        contacts->MinMaxBumpForce = engine::Vector2(300.0f, 600.0f);
        p.racer->currRot = 0.0f;
        p.racer->ForceUpdatePositionAndRotation();
        RacerParts b = BotBeside(p, -1.0f, 0.0f);
        p.racer->velocity = Vector3(1.0f, 0.0f, 10.0f);
        b.racer->velocity = Vector3(5.0f, 0.0f, 10.0f);
        EXPECT_FLOAT_EQ(contacts->GetCollisionForcePriority(*p.racer, *b.racer), -100.0f);
        contacts->CharsCollided(*p.body, *b.body);
        EXPECT_EQ(p.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
        EXPECT_NE(b.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToLeft);
        EXPECT_NEAR(NextTurn(p), 100.0f * ordinary / 3.0f - 2.0f, 1e-3f);
        b.racer->gameObject().SetActive(false);
        contacts->MinMaxBumpForce = engine::Vector2(30.0f, 60.0f);
    }
}

TEST_F(ContactsTest, ABoostingPlayerKnocksOutABotItRunsIntoFromBehind) {
    RacerParts p = Player();
    RacerParts b = BotBeside(p, 0.3f, 1.0f);
    p.racer->Boost(nullptr, 5.0f, false, false);
    // Slower sideways than the bot: the boost wins anyway.
    p.racer->velocity = Vector3(0.0f, 0.0f, 10.0f);
    b.racer->velocity = Vector3(5.0f, 0.0f, 10.0f);
    EXPECT_EQ(contacts->GetCollisionDirecitonStatus(*p.racer, *b.racer, false), Direction::CollidedFromRight);
    contacts->CharsCollided(*p.body, *b.body);
    EXPECT_EQ(b.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
    EXPECT_FALSE(b.racer->IsSpeedChanging());  // no front or back result
    StepFixed();
    EXPECT_NE(b.racer->CharacterStatus(), CharacterStatus::OnTube);  // over the rim
    EXPECT_EQ(b.racer->bumperChar.get(), p.racer);
}

TEST_F(ContactsTest, PowerUpContactsKnockTheBotAsideByTheirOwnRules) {
    RacerParts p = Player();
    auto& powerUps = CreateObject("PowerUps").AddComponent<PowerUpsManager>();
    p.racer->velocity = Vector3(1.0f, 0.0f, 10.0f);
    int playerStops = 0;
    p.racer->SetDisableControlCallback([&] { ++playerStops; });

    // Freeze: the bot on the left leaves to the right, and the player keeps steering.
    powerUps.isFreezed = true;
    {
        RacerParts b = BotBeside(p, -1.0f, 0.0f);
        contacts->CharsCollided(*p.body, *b.body);
        EXPECT_EQ(b.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
        EXPECT_EQ(playerStops, 0);
        EXPECT_EQ(contacts->colDirStatus, Direction::CollidedFromLeft);
        b.racer->gameObject().SetActive(false);
    }
    powerUps.isFreezed = false;

    // Shield: a bot on the right goes right; the player's control stops.
    powerUps.isShieldOn = true;
    {
        RacerParts b = BotBeside(p, 1.0f, 0.0f);
        contacts->CharsCollided(*p.body, *b.body);
        EXPECT_EQ(b.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
        EXPECT_EQ(playerStops, 1);
        EXPECT_EQ(contacts->colDirStatus, Direction::CollidedFromRight);
        EXPECT_GE(contacts->rand, 0);
        EXPECT_LT(contacts->rand, 10);
    }
}

TEST_F(ContactsTest, TwoBotsAreHandledOnceFromTheHigherIndex) {
    RacerParts p = Player();
    RacerParts low = BotBeside(p, 3.0f, 0.0f, 1);
    RacerParts high = BotBeside(low, 1.0f, 0.0f, 2);
    // Equal sideways speeds: the first wins with a bot's force of 30 / 3.
    EXPECT_FLOAT_EQ(contacts->GetCollisionForcePriority(*high.racer, *low.racer), 10.0f);
    contacts->CharsCollided(*low.body, *high.body);
    EXPECT_EQ(high.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    EXPECT_EQ(low.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    contacts->CharsCollided(*high.body, *low.body);
    // low is on high's left; the push turned 9 at the contact and turns 8 in the next step.
    EXPECT_EQ(low.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToLeft);
    EXPECT_NEAR(NextTurn(low), 8.0f, 1e-3f);
}

TEST_F(ContactsTest, ARocketDoesNothingToABotInTheAir) {
    RacerParts p = Player();
    RacerParts b = BotBeside(p, 1.0f, 0.0f);
    b.racer->JumpFromControl();
    contacts->RocketBotCollided(*b.body);
    EXPECT_EQ(b.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
}

// ---- bot movement rate ----

class BotRateTest : public ContactsTest {
protected:
    struct Bot {
        Controller::BotCharController* racer;
        CountingDriver* driver;
    };

    Bot AddBot(float offset, bool withRenderer) {
        RacerParts b = AddRacer<Controller::BotCharController>();
        auto* bot = static_cast<Controller::BotCharController*>(b.racer);
        auto* driver = &CreateObject("Driver").AddComponent<CountingDriver>();
        bot->botController = driver;
        if (withRenderer) CreateObject("Model", b.visual).AddComponent<engine::render::SkinnedMeshRenderer>();
        bot->InitCharacter();
        bot->SetFollowOffset(offset);
        bot->ForceUpdatePositionAndRotation();
        bot->StartCharacter();
        return {bot, driver};
    }

    // Movement updates over half a second after "GO!".
    int UpdatesInHalfASecond(const Bot& bot) {
        EventBus::OnCountDownFinish->Raise();
        StepSeconds(0.5);
        return bot.driver->updates;
    }
};

TEST_F(BotRateTest, ThresholdFollowsTheInterval) {
    Player();
    auto& record = FeatureManager::Configuration().PerformanceConfig.Config();
    for (const auto& [interval, threshold, wait] : std::vector<std::tuple<float, float, float>>{
             {0.2f, 15.0f, 0.2f}, {0.4f, 30.0f, 0.4f}, {1.0f, 30.0f, 1.0f}, {0.0f, 0.0f, 0.2f}, {-1.0f, 0.0f, 0.2f}}) {
        SCOPED_TRACE(interval);
        record.OptimizedMovementUpdateIntervalInSeconds = interval;
        Bot bot = AddBot(5.0f, true);
        EXPECT_FLOAT_EQ(bot.racer->CalculateNearPlayerThreshold(), threshold);
        EXPECT_FLOAT_EQ(bot.racer->LowDetailWaitTime(), wait);
        bot.racer->gameObject().SetActive(false);
    }
}

TEST_F(BotRateTest, AnInvisibleFarBotUpdatesAtTheLowRateAndEveryOtherEveryStep) {
    Player();  // at course distance 5
    auto& record = FeatureManager::Configuration().PerformanceConfig.Config();
    record.IsOptimizedMovementEnabled = true;
    record.OptimizedMovementUpdateIntervalInSeconds = 0.2f;
    struct Case {
        const char* name;
        float offset;
        bool renderer;
        bool optimised;
        bool high;
    };
    for (const Case& c : std::vector<Case>{
             {"invisible and far", 60.0f, true, true, false},
             {"invisible and near", 7.0f, true, true, true},
             {"visible and far", 60.0f, true, true, true},
             {"without a renderer", 60.0f, false, true, true},
             {"optimisation off", 60.0f, true, false, true},
         }) {
        SCOPED_TRACE(c.name);
        record.IsOptimizedMovementEnabled = c.optimised;
        Bot bot = AddBot(c.offset, c.renderer);
        engine::GameObject* camera = nullptr;
        if (std::string(c.name).starts_with("visible")) {
            // A camera a little behind the bot, looking its way.
            camera = &CreateObject("GameCamera");
            camera->AddComponent<engine::render::Camera>();
            const engine::Transform& model =
                bot.racer->gameObject().GetComponentInChildren<engine::render::SkinnedMeshRenderer>()->transform();
            camera->transform().SetPositionAndRotation(model.position() - model.forward() * 5.0f, model.rotation());
            StepFrames(1);
        }
        EXPECT_EQ(bot.racer->UseHighDetailUpdate(), c.high);
        const int updates = UpdatesInHalfASecond(bot);
        if (c.high)
            EXPECT_GE(updates, 24);  // every 0.02 s physics step
        else
            EXPECT_LE(updates, 4);  // every 0.2 s
        EXPECT_GE(updates, 2);
        bot.racer->gameObject().SetActive(false);
        if (camera) camera->SetActive(false);
    }
}

TEST_F(BotRateTest, ASecondGoRestartsTheOneRoutineAndADeadBotStops) {
    Player();
    Bot bot = AddBot(60.0f, false);
    EventBus::OnCountDownFinish->Raise();
    EventBus::OnCountDownFinish->Raise();  // each start updates once at once
    const int started = bot.driver->updates;
    StepFixed(10);
    // One routine: one update per step (the first step may land on either side of the wait).
    EXPECT_LE(bot.driver->updates - started, 11);
    EXPECT_GE(bot.driver->updates - started, 9);
    EXPECT_TRUE(bot.racer->IsMoving());
    bot.racer->CharacterAlive = false;
    StepFixed(2);
    EXPECT_FALSE(bot.racer->IsMoving());
    const int updates = bot.driver->updates;
    StepFixed(5);
    EXPECT_EQ(bot.driver->updates, updates);
}

}  // namespace
}  // namespace racers_testing
