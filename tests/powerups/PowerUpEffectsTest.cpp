/*
 * Drives the power-up manager, its effect controllers and the HUD roulette through simulated time
 * on a straight test course and checks what racers, coins and the view look like at chosen
 * moments. The base fixture builds one shared scene, and the tests start an effect through the
 * manager or a controller, step frames, fixed updates or seconds, and raise race events to end it
 * early. Most timings rest on two spans: about three seconds until the roulette lands, then the
 * effect's own duration. A table-driven fixture runs one start, act and end routine over nine
 * effects, while the remaining tests cover behaviour peculiar to one of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "course/ICollectable.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "powerups/effects/ElectricPowerupController.h"
#include "powerups/effects/ElectricSpark.h"
#include "powerups/effects/FreezeController.h"
#include "powerups/effects/PowerUpGhostController.h"
#include "powerups/effects/PowerUpMagnetCollider.h"
#include "powerups/effects/PowerUpMagnetController.h"
#include "powerups/effects/PowerUpMagnetFollower.h"
#include "powerups/effects/PowerUpSharkController.h"
#include "powerups/effects/PowerUpWaveController.h"
#include "powerups/effects/RocketController.h"
#include "powerups/effects/ShieldController.h"
#include "powerups/effects/WhirlpoolPowerupController.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/PowerUpView.h"
#include "screens/ProgressBarView.h"
#include "tests/powerups/PowerUpsFixture.h"
#include "tests/racers/CourseFixture.h"

namespace {

using powerups_testing::Type;
using Controller::CharacterStatus;

// A roster filled by the test.
class TestRoster : public BotManager {
public:
    // Appends the address of a bot that lives in the scene, so the roster keeps the order in which
    // the test added its bots.
    void Add(BotController& bot) { _bots.emplace_back(&bot); }
};

// A collectable that counts its collections.
class CountingCollectable : public engine::Component, public ICollectable {
public:
    int collected = 0;
    void Collect() override { ++collected; }
};

// A straight course, the player's racer with its glue, a roster of bots standing on the course,
// the contacts, the race conductor, the HUD roulette (icons of seven kinds, a countdown bar) and
// the power-up manager with every kind at level 0: 3 s each.
class PowerUpEffectsTest : public powerups_testing::PowerUpsFixtureOf<racers_testing::CourseFixture> {
protected:
    // Seconds from a roulette's start until its icon lands. Tests step slightly more or less than
    // this, such as 2.9 or 3.1 s, to stand clearly on one side of the landing.
    static constexpr float kRoulette = 3.0f;
    static constexpr float kEffect = 3.0f;

    // The order matters: the course and racers come first, then the roster and contacts, then the
    // view and the manager, and only then the race start event, which needs both of the latter in
    // place.
    void SetUp() override {
        PowerUpsFixtureOf::SetUp();
        // With 0.02 s a frame, a 0.1 s half pulse of the icon takes five frames, and the 0.05 s
        // margins used by the tests still span more than two.
        SetFrameTime(0.02f);
        // Ten pieces are laid end to end from the origin along forward. PlaceAt relies on this
        // layout when it writes a course distance straight into z.
        for (int i = 0; i < 10; ++i)
            AddStraight(engine::Vector3(0.0f, 0.0f, kPieceLength * static_cast<float>(i)), engine::Vec::forward);
        player = AddRacer<Controller::PlayerCharController>(10.0f);
        glue = &AddPlayerGlue(player);
        player.body->electricParticle = &ElectricLook(*player.container);
        engine::GameObject& wave = CreateObject("FreezeWave", player.container);
        // Hidden from the start, so that finding it active later can only come from a freeze.
        wave.SetActive(false);
        player.body->freezeWaveFXObject = &wave;
        roster = &CreateObject("Bots").AddComponent<TestRoster>();
        CreateObject("Contacts").AddComponent<CharsIteractionManager>().Apply(CharsIteractionSettings::Load());
        CreateObject("GameManager").AddComponent<GameManager>();
        MakeView();
        PowerUpsConfiguration levels = powerups_testing::StandardConfiguration();
        // The kinds are unlocked before the manager receives the configuration, because the
        // roulette picks its icons from the unlocked ones.
        for (auto& s : levels.powerUpSettings) s.data->IsInitiallyUnlocked = true;
        MakeManager(levels);
        // The roulette takes the unlocked kinds at the race start.
        EventBus::OnRaceStart->Raise();
    }

    void TearDown() override {
        // This flag is static and outlives the test's scene, so it is cleared here to keep one
        // test's started race out of the next.
        GameManager::GameStarted = false;
        PowerUpsFixtureOf::TearDown();
    }

    // Builds the view's widgets by hand and can be called again within a test to replace a
    // destroyed view. Both view and bar then point at the new objects.
    void MakeView() {
        engine::GameObject& root = CreateObject("PowerUpView");
        // The root stays inactive while its fields are being filled and is switched on as the last
        // step, so the view never runs half wired.
        root.SetActive(false);
        view = &root.AddComponent<PowerUpView>();
        engine::GameObject& group = CreateObject("Group", &root.transform());
        view->_viewGroup = &group;
        group.SetActive(false);
        view->_rankGroup = &CreateObject("Ranks");
        engine::GameObject& icon = CreateObject("Icon", &group.transform());
        icon.AddComponent<engine::ui::RectTransform>();
        view->_powerUpIcon = &icon.AddComponent<engine::ui::Image>();
        view->_powerUpBg = &CreateObject("Background", &group.transform());
        view->_lockObject = &CreateObject("Lock", &group.transform());
        engine::GameObject& barObject = CreateObject("Bar", &group.transform());
        barObject.AddComponent<engine::ui::RectTransform>();
        barObject.AddComponent<engine::ui::Canvas>();
        barObject.AddComponent<engine::ui::CanvasGroup>();
        bar = &barObject.AddComponent<ProgressBarView>();
        bar->showFirstBot = false;
        engine::GameObject& fill = CreateObject("Fill", &barObject.transform());
        fill.AddComponent<engine::ui::RectTransform>();
        bar->fillBar = &fill.AddComponent<engine::ui::Image>();
        view->_progressBarView = bar;
        // Every kind but the shark.
        for (Type type : {Type::Freeze, Type::RubberDuck, Type::Shock, Type::Giant, Type::Ghost, Type::Magnet, Type::Wave})
            view->_powerUpSprites.push_back({type, nullptr});
        root.SetActive(true);
    }

    // A bot standing at a course distance, on the roster.
    BotController& AddBot(float distance) {
        // The driver and the racer are linked in both directions below, and the bot is placed
        // before it joins the roster.
        racers_testing::RacerParts parts = AddRacer<Controller::BotCharController>(10.0f);
        auto& driver = parts.racer->gameObject().AddComponent<BotController>();
        // The downcast holds because AddRacer was asked for exactly this racer type two lines
        // above.
        auto* racer = static_cast<Controller::BotCharController*>(parts.racer);
        driver.characterController = racer;
        racer->botController = &driver;
        PlaceAt(parts, distance);
        parts.body->electricParticle = &ElectricLook(*parts.container);
        // The parts are stored in the order of the AddBot calls, so botParts[0] is the first bot a
        // test adds, and the tests index by that.
        botParts.push_back(parts);
        roster->Add(driver);
        return driver;
    }

    // A racer's electric look, off until a shock plays it.
    engine::render::ParticleSystem& ElectricLook(engine::Transform& container) {
        auto& particle = CreateObject("Electric", &container).AddComponent<engine::render::ParticleSystem>();
        // Start on awake is switched off and the system is stopped as well, so isEmitting is false
        // until something plays the effect.
        particle.main().playOnAwake = false;
        particle.Stop(true);
        return particle;
    }

    // On this straight course a course distance is the racer's z.
    static void PlaceAt(const racers_testing::RacerParts& parts, float distance) {
        // Position, follow offset and passed distance are all written, so the three agree at once
        // and no simulation step is needed before the racer can be compared with others by
        // distance.
        parts.racer->transform().SetPosition(engine::Vector3(0.0f, 0.0f, distance));
        parts.follower->SetFollowOffsetDistance(distance);
        parts.follower->FollowerDistancePassed = distance;
    }

    // Puts the manager in the state of a pick-up in progress: one collected and no new one
    // allowed. Tests call it first so that a later Freed() shows the change back.
    void Held() {
        manager->isPowerupCollected = true;
        manager->canSpawnPowerup = false;
    }
    // Requires both flags to be reset; a manager with only one of them back does not count as
    // freed.
    bool Freed() const { return !manager->isPowerupCollected && manager->canSpawnPowerup; }
    float Fill() const { return bar->fillBar->fillAmount(); }

    racers_testing::RacerParts player;
    // One entry per AddBot call, in call order. Tests read frozen state, bumpers and particles
    // from here instead of going through the roster.
    std::vector<racers_testing::RacerParts> botParts;
    PlayerController* glue = nullptr;
    TestRoster* roster = nullptr;
    PowerUpView* view = nullptr;
    ProgressBarView* bar = nullptr;
};

// ---- the roulette ----

TEST_F(PowerUpEffectsTest, TheRouletteStepsEveryPulseLandsOnTheDrawnKindAndItsBarEndsThePowerUp) {
    Held();
    // The 2 s is the length of the countdown after the landing, so the whole display lasts about 5
    // s from here.
    view->SetPowerUpSprite(Type::Giant, 2.0f, true);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->_rankGroup->activeSelf());
    EXPECT_FALSE(view->_powerUpBg->activeSelf());

    // The icon steps in list order about every 0.2 s (0.1 s up, 0.1 s down) until it lands.
    int steps = 0;
    // The shown kind is read before the loop so the first change counts as a step. The change that
    // comes with the landing is left out: 3 s at 0.2 s a step gives 15 changes, less that one
    // gives 14. The limit of 100 steps bounds the count should the icon keep changing.
    Type shown = view->IconType();
    while (!view->isAssigned && steps < 100) {
        StepFrames(1);
        if (!view->isAssigned && view->IconType() != shown) ++steps;
        shown = view->IconType();
    }
    EXPECT_NEAR(steps, 14, 1);
    EXPECT_EQ(view->IconType(), Type::Giant);
    EXPECT_FALSE(view->_lockObject->activeSelf());
    EXPECT_TRUE(view->_powerUpBg->activeSelf());

    // The bar drains over the power-up's two seconds, then the power-up is over.
    StepSeconds(1.0);
    // One of the two seconds has passed, so half the bar is left. The tolerance of 0.05 stands for
    // 0.1 s, which absorbs the frame in which the roulette landed.
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    EXPECT_FALSE(Freed());
    // Together with the second before, 2.1 s have passed, just beyond the 2 s countdown.
    StepSeconds(1.1);
    EXPECT_TRUE(Freed());
    EXPECT_TRUE(view->_rankGroup->activeSelf());
    // The manager is freed and the ranks return first; the group is given another 0.2 s to close
    // before it must be hidden.
    StepSeconds(0.2);
    EXPECT_FALSE(view->IsVisible());

    // A kind without an unlocked icon lands on the first entry.
    view->SetPowerUpSprite(Type::Shark, 1.0f, true);
    StepSeconds(kRoulette + 0.1);
    // The shark is not among the view's icons, so the fallback applies, and Freeze is the first
    // kind that MakeView lists.
    EXPECT_EQ(view->IconType(), Type::Freeze);
}

TEST_F(PowerUpEffectsTest, AStoppedPowerUpsBarNoLongerEndsTheNextOne) {
    Held();
    view->SetPowerUpSprite(Type::Freeze, 2.0f, true);
    // Half a second into the 2 s countdown, so the old bar would have run for another 1.5 s.
    StepSeconds(kRoulette + 0.5);
    ASSERT_TRUE(view->isAssigned);
    // The race completes during the countdown: the view closes at once.
    EventBus::OnGameCompleted->Raise();
    EXPECT_TRUE(Freed());
    // The manager is already free when the event returns, while the view may take up to 0.3 s to
    // disappear.
    StepSeconds(0.3);
    EXPECT_FALSE(view->IsVisible());

    // The next pick-up's roulette runs past the moment the old bar would have ended.
    Held();
    view->SetPowerUpSprite(Type::Magnet, 2.0f, true);
    // The old bar's end lay 1.5 s after the event, and 2.3 s have passed by now. The new roulette
    // needs 3 s, so it is still turning and a leftover countdown would show up as a freed manager.
    StepSeconds(2.0);
    EXPECT_FALSE(Freed());
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->isAssigned);
    StepSeconds(1.1);
    EXPECT_TRUE(view->isAssigned);
    EXPECT_EQ(view->IconType(), Type::Magnet);
    // The roulette landed about 0.1 s ago, so roughly 0.05 of the 2 s bar is gone, which is inside
    // the tolerance.
    EXPECT_NEAR(Fill(), 1.0f, 0.1f);
    StepSeconds(2.1);
    EXPECT_TRUE(Freed());

    // A roulette started during a countdown replaces that countdown.
    Held();
    view->SetPowerUpSprite(Type::Freeze, 2.0f, true);
    // Again 1.5 s of countdown remain when the Ghost roulette is started on top of it, this time
    // without any event closing the view in between.
    StepSeconds(kRoulette + 0.5);
    ASSERT_TRUE(view->isAssigned);
    view->SetPowerUpSprite(Type::Ghost, 2.0f, true);
    StepSeconds(2.0);
    EXPECT_FALSE(Freed());
    EXPECT_FALSE(view->isAssigned);
    // That makes 5.2 s since the second roulette started: 3 s of turning and 2 s of countdown,
    // with 0.2 s to spare.
    StepSeconds(1.1 + 2.1);
    EXPECT_TRUE(Freed());
}

TEST_F(PowerUpEffectsTest, TheEndlessJumpAndTheBackButtonCloseAShownPowerUp) {
    for (auto* closing : {&EventBus::OnEndlessJump, &EventBus::OnBackButtonClicked}) {
        Held();
        view->SetPowerUpSprite(Type::Shock, 5.0f, true);
        // Only one of the five countdown seconds has passed, so the release checked below comes
        // from the event and not from an empty bar.
        StepSeconds(kRoulette + 1.0);
        (*closing)->Raise();
        EXPECT_TRUE(Freed());
        StepSeconds(0.2);
        EXPECT_FALSE(view->IsVisible());
    }
}

TEST_F(PowerUpEffectsTest, TheFirstVersionsRouletteShowsOnlyItsFourKinds) {
    // The flag has to change before the new view is built, since the view trims its icon list when
    // it comes up. The old view is destroyed and given a frame to go, so that two views do not
    // coexist.
    Remote().IsV2 = false;
    engine::Object::Destroy(view->gameObject());
    StepFrames(1);
    MakeView();
    StepFrames(1);
    std::vector<Type> kinds;
    for (const auto& entry : view->_powerUpSprites) kinds.push_back(entry.Type);
    EXPECT_EQ(kinds, (std::vector<Type>{Type::Freeze, Type::RubberDuck, Type::Shock, Type::Giant}));
    // No first-version widget is unlocked here, so the roulette has nothing to show.
    EXPECT_TRUE(view->_unlockedPowerUpSprites.empty());
    view->SetPowerUpSprite(Type::Freeze, 1.0f, true);
    StepSeconds(kRoulette + 1.2);
    EXPECT_TRUE(Freed());
}

// ---- every effect: start, effect and end ----

class PowerUpEffectsTableTest;

// One table row. Rows are filled by position, so the trailing fields must keep their order: giant
// gives only { true, 2.2 }, while whirlpool has to spell out all four to reach lasts.
struct EffectCase {
    // Appears in the trace of a failed check, where it tells which row was running.
    const char* name;
    std::function<void(PowerUpEffectsTableTest&)> start;
    // Fetches the controller anew on each call, because some controllers do not exist until their
    // start has run and may be gone after their end.
    std::function<Powerup*(PowerUpEffectsTableTest&)> effect;
    // The effect acts on its targets.
    std::function<bool(PowerUpEffectsTableTest&)> acting;
    // Rows with false are skipped by the duration test but still go through the race event test.
    bool endsOnItsOwn = true;
    // Seconds from the start until it acts in full: the roulette, the giant's growth or the
    // second duck's delay.
    double actsAfter = 3.3;
    // The whirlpool's object stays active once it has ended.
    bool staysActive = false;
    // Seconds it acts: the kinds' level 0, the whirlpool's own time.
    double lasts = 3.0;
};

// Adds the whirlpool and the table. The rows are lambdas written inside a member function, which
// is what lets them reach the fixture's protected members through the reference they receive.
class PowerUpEffectsTableTest : public PowerUpEffectsTest {
public:
    WhirlpoolPowerupController* whirlpool = nullptr;

protected:
    void SetUp() override {
        PowerUpEffectsTest::SetUp();
        engine::GameObject& object =
            *engine::Object::Instantiate(engine::TemplateRegistry::Current().Find("WhirlpoolEffect"));
        // A single whirlpool is made per test and started again for each round, whereas the other
        // effects are reached through the manager.
        whirlpool = object.GetComponent<WhirlpoolPowerupController>();
    }

    static bool AllBotsFrozen(const PowerUpEffectsTableTest& t) {
        // An empty roster yields false, so a test that forgot to add bots cannot pass by having
        // nobody to freeze.
        bool all = !t.botParts.empty();
        for (const auto& parts : t.botParts) all = all && parts.body->frozen;
        return all;
    }

    std::vector<EffectCase> Cases() {
        return {
            {"freeze", [](PowerUpEffectsTableTest& t) { t.manager->StartFreezePowerUp(*t.player.racer); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->freezeController.get(); },
             [](PowerUpEffectsTableTest& t) {
                 // The shooter must stay unfrozen while its bots are held, so the row also catches
                 // a freeze that hits its own user.
                 return t.manager->isFreezed && t.player.body->freezeWaveFXObject->activeSelf() && AllBotsFrozen(t) &&
                        !t.player.body->frozen;
             }},
            {"shock", [](PowerUpEffectsTableTest& t) { t.manager->StartShockPowerUp(*t.player.racer); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->shockController.get(); },
             [](PowerUpEffectsTableTest& t) { return t.player.body->electricParticle->isEmitting(); }},
            {"giant",
             [](PowerUpEffectsTableTest& t) {
                 t.manager->EnableShield();
                 t.manager->ShieldSpawn(*t.player.racer);
             },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->shieldController.get(); },
             [](PowerUpEffectsTableTest& t) {
                 // Growth starts at once here, without a wait for the roulette. One frame after
                 // the start the scale is still close to 1.0 and under the 1.1 threshold, and at
                 // 2.2 s the full size of 2.0 has been reached.
                 return t.manager->isShieldOn && t.player.body->transform().localScale().x > 1.1f;
             },
             true, 2.2},
            {"ghost", [](PowerUpEffectsTableTest& t) { t.manager->StartGhostPowerUp(); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->ghostController.get(); },
             [](PowerUpEffectsTableTest& t) { return t.glue->isGhost; }},
            {"magnet", [](PowerUpEffectsTableTest& t) { t.manager->StartMagnetPowerUp(); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->magnetController.get(); },
             [](PowerUpEffectsTableTest& t) {
                 // The controller or its collider object may be absent, depending on the moment
                 // the row is asked; either counts as not acting.
                 const PowerUpMagnetController* magnet = t.manager->magnetController.get();
                 return magnet && magnet->magnetColliderObject && magnet->magnetColliderObject->activeSelf();
             }},
            {"wave",
             [](PowerUpEffectsTableTest& t) {
                 // The test sets this flag before the start, so it is true from the first frame.
                 // That is why the row also requires disabled controls and a raised visual, which
                 // tell riding the wave from waiting for it.
                 t.glue->isOnWave = true;
                 t.manager->StartWaveController();
             },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->waveController.get(); },
             [](PowerUpEffectsTableTest& t) {
                 return t.glue->isOnWave && !t.glue->IsControlEnabled() && t.player.visual->localPosition().y > 1.0f;
             }},
            {"shark", [](PowerUpEffectsTableTest& t) { t.manager->StartSharkController(); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->sharkController.get(); },
             [](PowerUpEffectsTableTest& t) {
                 // Both sides must agree: the controller is enabled and the player's glue points
                 // at this same controller.
                 const PowerUpSharkController* shark = t.manager->sharkController.get();
                 return shark && !shark->isDisabled && t.glue->isSharkPowerUp &&
                        t.glue->m_sharkPowerUpController.get() == shark;
             },
             // Shark mode ends through the shark's exit animation, which this scene does not have.
             false},
            // The second duck of a pickup: it leaves half a second after the shooter is on the
            // tube, toward the bot ahead. Its lifetime and hit have their own tests.
            {"duck",
             [](PowerUpEffectsTableTest& t) { t.manager->StartRocketPowerUp(*t.player.racer, t.roster->Bots()[0].get(), 1); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.manager->rocketController.get(); },
             [](PowerUpEffectsTableTest& t) {
                 // Null once the duck has been destroyed, which counts as not acting.
                 const RocketController* duck = t.manager->rocketController.get();
                 return duck && duck->canMove && duck->GO->activeSelf();
             },
             false, 0.6},
            {"whirlpool", [](PowerUpEffectsTableTest& t) { t.whirlpool->StartWhirlpool(); },
             [](PowerUpEffectsTableTest& t) -> Powerup* { return t.whirlpool; },
             [](PowerUpEffectsTableTest& t) { return AllBotsFrozen(t) && !t.player.body->frozen; }, true, 3.3, true, 5.0},
        };
    }
};

TEST_F(PowerUpEffectsTableTest, EachEffectActsAfterTheRouletteAndEndsOnEveryRaceEventThatEndsIt) {
    AddBot(40.0f);
    AddBot(5.0f);
    // Control is switched on first, since the check after each round expects it to be enabled and
    // the wave takes it away meanwhile.
    glue->EnableControl();
    const std::vector<engine::WorldLocal<engine::Event<>>*> events = {&EventBus::OnDie, &EventBus::OnFinishJumpStart,
                                                                     &EventBus::OnEnterPool, &EventBus::OnGameCompleted};
    const std::vector<const char*> eventNames = {"OnDie", "OnFinishJumpStart", "OnEnterPool", "OnGameCompleted"};
    // Nine effects times four events make 36 rounds in one scene. What a round leaves behind would
    // show in the next, so each ends with checks on the player and a reset.
    for (const EffectCase& c : Cases()) {
        for (std::size_t e = 0; e < events.size(); ++e) {
            SCOPED_TRACE(std::string(c.name) + " ended by " + eventNames[e]);
            c.start(*this);
            StepFrames(1);
            EXPECT_FALSE(c.acting(*this)) << "acts before the roulette has landed";
            StepSeconds(c.actsAfter);
            // Looked up after the start and the wait, because the controller may have been created
            // by that start.
            Powerup* effect = c.effect(*this);
            ASSERT_NE(effect, nullptr);
            EXPECT_FALSE(effect->isDisabled);
            EXPECT_TRUE(c.acting(*this));

            // The reference turns null when the effect is destroyed. A plain pointer would dangle
            // for effects that go away on the event, so the checks below ask the reference each
            // time.
            engine::Ref<Powerup> held(effect);
            (*events[e])->Raise();
            if (Powerup* live = held.get()) {
                EXPECT_TRUE(live->isDisabled);
            }
            StepSeconds(2.5);  // the giant's shrink, the wave's sink
            EXPECT_FALSE(c.acting(*this));
            EXPECT_FALSE(player.body->frozen);
            EXPECT_FALSE(player.body->freezeWaveFXObject->activeSelf());
            EXPECT_NEAR(player.body->transform().localScale().x, 1.0f, 1e-3f);
            EXPECT_NEAR(player.visual->localPosition().y, 0.0f, 1e-3f);
            EXPECT_TRUE(glue->IsControlEnabled());
            // An effect may end either by being destroyed or by lingering. If it lingers, its
            // object must be inactive, except for the whirlpool.
            if (Powerup* live = held.get()) {
                EXPECT_EQ(live->gameObject().activeSelf(), c.staysActive);
            }
            // The player's own shark mode runs out on its own clock.
            glue->DisableSharkPowerUp();
            glue->EnableControl();
            // Empties the manager's list of enabled power-ups so that the next round does not
            // start with this one's entry.
            manager->EnabledPowerups.clear();
        }
    }
}

TEST_F(PowerUpEffectsTableTest, EachEffectEndsByItselfAfterItsDuration) {
    AddBot(40.0f);
    glue->EnableControl();
    for (const EffectCase& c : Cases()) {
        if (!c.endsOnItsOwn) continue;
        SCOPED_TRACE(c.name);
        c.start(*this);
        StepSeconds(c.actsAfter);
        EXPECT_TRUE(c.acting(*this));
        // Rows that wait for the roulette step their whole duration: 3.3 + 3.0 = 6.3 s, past the
        // end at 6 s. The giant has been acting since its start, so only the rest is stepped: 3.0
        // - 2.2 + 0.2 = 1.0, which gives 3.2 s in all.
        StepSeconds(c.actsAfter > kRoulette ? c.lasts : c.lasts - c.actsAfter + 0.2);
        EXPECT_FALSE(c.acting(*this));
        // Allows for closing motions, such as the wave's sink, before the height is checked.
        StepSeconds(2.5);
        EXPECT_NEAR(player.visual->localPosition().y, 0.0f, 1e-3f);
        manager->EnabledPowerups.clear();
    }
}

// ---- freeze, shock, giant, ghost ----

TEST_F(PowerUpEffectsTest, AnEarlyFreezeEndThawsEveryBotAndHidesTheShootersFreezeWave) {
    AddBot(60.0f);
    AddBot(2.0f);
    manager->StartFreezePowerUp(*player.racer);
    StepSeconds(kRoulette + 0.5);
    for (const auto& parts : botParts) EXPECT_TRUE(parts.body->frozen);
    EXPECT_TRUE(player.body->freezeWaveFXObject->activeSelf());
    EventBus::OnEnterPool->Raise();
    // Checked without stepping a frame: the bots have to be thawed inside the event itself, not at
    // the next update.
    for (const auto& parts : botParts) EXPECT_FALSE(parts.body->frozen);
    EXPECT_FALSE(player.body->freezeWaveFXObject->activeSelf());

    // A second pick-up restarts the same controller.
    FreezeController* first = manager->freezeController.get();
    manager->StartFreezePowerUp(*player.racer);
    EXPECT_EQ(manager->freezeController.get(), first);
    EXPECT_EQ(first->startCount, 2);
    StepSeconds(kRoulette + 0.5);
    EXPECT_TRUE(botParts[0].body->frozen);
}

TEST_F(PowerUpEffectsTest, ASparkHitsOnlyBotsOnTheWaterBetweenItAndTheShooterWithinItsReach) {
    PlaceAt(player, 100.0f);
    AddBot(103.0f);                                      // between: hit
    AddBot(99.0f);                                       // behind the shooter
    AddBot(104.0f).characterController->CharacterStatus(CharacterStatus::ControlJumped);  // in the air
    AddBot(115.0f);                                      // beyond the reach when the spark gets there
    manager->StartShockPowerUp(*player.racer);
    ElectricPowerupController& shock = *manager->shockController;
    // A spark is made by hand from the controller's own prefab and settings, so it can be put at
    // an exact distance without waiting for the roulette.
    engine::GameObject& sparkObject = *engine::Object::Instantiate(shock.Settings.ElectricSparkPrefab);
    ElectricSpark& spark = *sparkObject.GetComponent<ElectricSpark>();
    spark.Set(true, player.racer, shock.Settings);
    // The spark stands at 107 with the shooter at 100.
    spark.pathFollower->SetSpeed(0.0f);
    spark.pathFollower->SetFollowOffsetDistance(107.0f);
    StepFixed(2);
    EXPECT_NEAR(spark.pathFollower->FollowerDistancePassed, 107.0f, 0.1f);
    EXPECT_TRUE(botParts[0].body->electricParticle->isEmitting());
    EXPECT_EQ(botParts[0].racer->bumperChar.get(), player.racer);  // knocked aside by the shooter's spark
    // Bot 1 at 99 is behind the shooter, bot 2 at 104 lies between but is in the air, and bot 3 at
    // 115 is past the spark at 107.
    for (int i : {1, 2, 3}) EXPECT_FALSE(botParts[static_cast<std::size_t>(i)].body->electricParticle->isEmitting()) << i;

    // Farther than its reach from the shooter it hits nothing, even a bot between.
    botParts[0].body->SetElectricVFX(false);
    // The spark is now 11 from the shooter instead of 7. The bot at 103 still lies between the two
    // and must be spared because of the distance alone.
    spark.pathFollower->SetFollowOffsetDistance(111.0f);
    StepFixed(2);
    EXPECT_FALSE(botParts[0].body->electricParticle->isEmitting());
    EXPECT_FALSE(botParts[3].body->electricParticle->isEmitting());

    // The shock's end switches the hit bot's effect off and takes the spark away.
    botParts[0].body->SetElectricVFX(true);
    engine::Ref<ElectricSpark> alive(&spark);
    shock.DisablePowerUp();
    // The destroyed spark's reference is read only after a frame has passed.
    StepFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(botParts[0].body->electricParticle->isEmitting());
}

TEST_F(PowerUpEffectsTest, AShockedRacerFiresAPairOfSparksAtEachTouchDownOnTheWater) {
    // Counts the sparks present in the whole scene, so the zero checks also cover leftovers of an
    // earlier touch-down.
    auto sparks = [] { return static_cast<int>(engine::Object::FindObjectsOfType<ElectricSpark>().size()); };
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    manager->StartShockPowerUp(*player.racer);
    StepSeconds(kRoulette + 0.2);
    EXPECT_TRUE(player.body->electricParticle->isEmitting());
    EXPECT_EQ(sparks(), 0);  // in the air: none
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(2);
    EXPECT_EQ(sparks(), 2);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    StepFrames(2);
    // Leaving the water removes the pair; the next touch-down then brings two new ones and the
    // count does not build up to four.
    EXPECT_EQ(sparks(), 0);
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(2);
    EXPECT_EQ(sparks(), 2);
    // The shock landed at 3 s and lasts 3 s. With 3.2 s already stepped, this goes past its end at
    // 6 s while the racer is still on the tube.
    StepSeconds(kEffect);
    EXPECT_EQ(sparks(), 0);
    EXPECT_FALSE(player.body->electricParticle->isEmitting());
}

TEST_F(PowerUpEffectsTest, TheGiantGrowsAndShrinksOverItsTimeAndARaceEventShrinksItEarly) {
    manager->EnableShield();
    manager->ShieldSpawn(*player.racer);
    ShieldController* shield = manager->shieldController.get();
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->mr->enabled());
    StepSeconds(1.0);
    // One second into a growth of about two, the scale should be near 1.5. The bounds rule out
    // both a jump to full size and no growth.
    const float halfway = player.body->transform().localScale().x;
    EXPECT_GT(halfway, 1.2f);
    EXPECT_LT(halfway, 1.8f);
    StepSeconds(1.1);
    EXPECT_NEAR(player.body->transform().localScale().x, 2.0f, 1e-3f);
    // Raised about 2.1 s after the start, before the giant's 3 s are up, so the shrink that
    // follows is caused by the event.
    EventBus::OnDie->Raise();
    engine::Ref<ShieldController> held(shield);
    StepSeconds(1.0);
    // A second later the racer is still visibly large, which shows a gradual shrink; it is back to
    // 1.0 at 2.1 s after the event.
    EXPECT_GT(player.body->transform().localScale().x, 1.2f);
    StepSeconds(1.1);
    EXPECT_NEAR(player.body->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(held);  // destroyed after the shrink; the next giant gets a new one
}

TEST_F(PowerUpEffectsTest, AGhostLooksSeeThroughBlinksInItsLastSecondAndEndsInTheNormalLook) {
    auto& skin = player.visual->gameObject().AddComponent<engine::render::MeshRenderer>();
    const auto normal = engine::render::Material::Create("Skin");
    // Two material slots are used so that the later size check notices a ghost look that drops or
    // adds a slot.
    skin.SetSharedMaterials({normal, normal});
    manager->StartGhostPowerUp();
    PowerUpGhostController& ghost = *manager->ghostController;
    const auto looksGhost = [&] { return skin.sharedMaterials().front() == ghost.ghostMaterial; };
    StepSeconds(kRoulette - 0.1);
    EXPECT_FALSE(glue->isGhost);
    StepSeconds(0.2);
    EXPECT_TRUE(glue->isGhost);
    EXPECT_TRUE(looksGhost());
    EXPECT_EQ(skin.sharedMaterials().size(), 2u);
    EXPECT_EQ(skin.sortingOrder(), 1000);
    // Landed at 3 s: the blink starts 2 s later, a look every 0.25 s.
    StepSeconds(1.8);
    EXPECT_TRUE(looksGhost());
    // At about 5.05 s the first blink at 5.0 s has restored the normal look. The next change at
    // 5.25 s brings the ghost back for the check at 5.3 s, and the effect is over at 6 s, before
    // the last check at 6.1 s.
    StepSeconds(0.15);
    EXPECT_FALSE(looksGhost());
    StepSeconds(0.25);
    EXPECT_TRUE(looksGhost());
    StepSeconds(0.8);
    EXPECT_FALSE(glue->isGhost);
    EXPECT_FALSE(looksGhost());
    EXPECT_EQ(skin.sortingOrder(), 0);

    // After a revive the look flickers and ends normal, without the ghost's passes.
    manager->SetGhostAnimation();
    EXPECT_TRUE(looksGhost());
    EXPECT_FALSE(glue->isGhost);
    StepSeconds(2.5);
    EXPECT_FALSE(looksGhost());
    // The very material created above must be back, not merely something other than the ghost's.
    EXPECT_EQ(skin.sharedMaterials().front(), normal);
}

// ---- duck, magnet, wave, shark, whirlpool ----

TEST_F(PowerUpEffectsTest, ADuckHomesOntoItsBotAndKnocksItOff) {
    PlaceAt(player, 10.0f);
    BotController& near = AddBot(40.0f);
    AddBot(80.0f);
    // Index 0 marks the first duck of a pick-up, which leaves without the half-second delay; one
    // frame later it may move.
    manager->StartRocketPowerUp(*player.racer, &near, 0);
    engine::Ref<RocketController> duck = manager->rocketController;
    ASSERT_TRUE(duck);
    StepFrames(1);
    EXPECT_TRUE(duck->canMove);
    EXPECT_EQ(duck->target_CharController.get(), near.characterController.get());
    // The reference turning null marks the duck's end. The limit of 500 steps keeps a duck that
    // misses from stalling the test.
    EXPECT_TRUE(StepUntil([&] { return !duck; }, 500));
    // The duck's knock-out throws its bot over the rim; the other bot is left alone.
    EXPECT_EQ(botParts[0].racer->bumperChar.get(), player.racer);
    EXPECT_NE(botParts[0].racer->CharacterStatus(), CharacterStatus::OnTube);
    EXPECT_EQ(botParts[1].racer->bumperChar.get(), nullptr);
}

TEST_F(PowerUpEffectsTest, ADuckWhoseTargetFallsBehindTheShooterTurnsToTheNearestBotAhead) {
    engine::LogCapture log;
    PlaceAt(player, 10.0f);
    BotController& first = AddBot(40.0f);
    BotController& next = AddBot(120.0f);
    manager->StartRocketPowerUp(*player.racer, &first, 0);
    engine::Ref<RocketController> duck = manager->rocketController;
    StepFrames(2);
    // Only the passed distance changes, not the position, so this is the value by which the duck
    // judges its target to be behind.
    botParts[0].follower->FollowerDistancePassed = 5.0f;  // now behind the player
    StepFixed(2);
    ASSERT_TRUE(duck);
    EXPECT_EQ(duck->target_CharController.get(), next.characterController.get());
    EXPECT_TRUE(powerups_testing::Logged(log, engine::LogLevel::Info, "change target"));

    // With no bot left ahead of it, the duck ends without a hit.
    botParts[1].follower->FollowerDistancePassed = 5.0f;
    // The fixed updates make the duck give up; the frame after them lets its removal take effect.
    StepFixed(2);
    StepFrames(1);
    EXPECT_FALSE(duck);
    EXPECT_NE(botParts[1].racer->CharacterInteractionStatus(), Controller::CharInteractionStatus::BumpedToRight);
}

TEST_F(PowerUpEffectsTest, ADuckWhoseTargetIsPassedByThePlayerKeepsItWithoutRetargetingEachUpdate) {
    PlaceAt(player, 10.0f);
    BotController& bot = AddBot(40.0f);
    manager->StartRocketPowerUp(*player.racer, &bot, 0);
    engine::Ref<RocketController> duck = manager->rocketController;
    StepFrames(2);
    ASSERT_TRUE(duck);
    // Remembered to detect restarts: a duck that picked its target anew at each update would raise
    // this count.
    const int starts = duck->startCount;
    // The player passes the bot, which is still the first bot ahead of the duck.
    player.follower->FollowerDistancePassed = 60.0f;
    // Capturing starts only after the player has moved ahead, so the log holds just the updates
    // under test.
    engine::LogCapture log;
    StepFixed(4);
    ASSERT_TRUE(duck);
    EXPECT_EQ(duck->target_CharController.get(), bot.characterController.get());
    EXPECT_EQ(duck->startCount, starts);
    EXPECT_FALSE(powerups_testing::Logged(log, engine::LogLevel::Info, "change target"));
}

TEST_F(PowerUpEffectsTest, ADuckThatOutlivesItsLifetimeEndsWithoutAHit) {
    PlaceAt(player, 10.0f);
    // The bot is 170 ahead, far enough that the duck runs out of its shortened lifetime of 0.3 s
    // before reaching it.
    BotController& far = AddBot(180.0f);
    manager->StartRocketPowerUp(*player.racer, &far, 0);
    engine::Ref<RocketController> duck = manager->rocketController;
    duck->maxDuration = 0.3f;
    StepSeconds(0.5);
    EXPECT_FALSE(duck);
    EXPECT_NE(botParts[0].racer->CharacterInteractionStatus(), Controller::CharInteractionStatus::BumpedToRight);
}

TEST_F(PowerUpEffectsTest, DucksOfOnePickupLeaveOneAfterAnotherOnceTheShooterIsOnTheTube) {
    PlaceAt(player, 10.0f);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    std::vector<engine::Ref<RocketController>> ducks;
    for (int i = 0; i < 3; ++i) {
        manager->StartRocketPowerUp(*player.racer, &AddBot(40.0f + 20.0f * static_cast<float>(i)), i);
        // The manager's field refers to the latest duck only, so each one is saved before the next
        // start replaces it.
        ducks.emplace_back(manager->rocketController);
    }
    StepSeconds(0.5);
    // The wait in the air does not use up the delays: after this half second, duck 1 still waits
    // another half second from the landing.
    for (const auto& duck : ducks) EXPECT_FALSE(duck->canMove);  // the shooter is in the air
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(1);
    EXPECT_TRUE(ducks[0]->canMove);
    // Counted from the landing, this is about 0.47 s, just short of duck 1's 0.5 s. The next 0.1 s
    // takes it past that, and duck 2 follows after 1.0 s.
    StepSeconds(0.45);
    EXPECT_FALSE(ducks[1]->canMove);
    StepSeconds(0.1);
    EXPECT_TRUE(ducks[1]->canMove);
    EXPECT_FALSE(ducks[2]->canMove);
    StepSeconds(0.5);
    EXPECT_TRUE(ducks[2]->canMove);
}

TEST_F(PowerUpEffectsTest, ADuckWithNoBotAheadEndsTheShownPowerUpAtOnce) {
    PlaceAt(player, 50.0f);
    BotController& behind = AddBot(20.0f);
    Held();
    // The shown power-up would run for a further 4 s after its roulette, so being free one frame
    // later can only come from the duck finding no target ahead.
    manager->ActivateRoulette(Type::RubberDuck, 4.0f, false);
    manager->StartRocketPowerUp(*player.racer, &behind, 0);
    StepFrames(1);
    EXPECT_TRUE(Freed());
}

TEST_F(PowerUpEffectsTest, AMagnetPullsATouchedCoinToThePlayerAndCollectsItWithinOneSecond) {
    manager->StartMagnetPowerUp();
    StepSeconds(kRoulette + 0.1);
    PowerUpMagnetController& magnet = *manager->magnetController;
    ASSERT_TRUE(magnet.powerUpMagnetCollider);
    PowerUpMagnetCollider& reach = *magnet.powerUpMagnetCollider;
    // The pull's destination is set by hand to the same visual from which the coin's position is
    // measured.
    reach.playerTransform = player.visual;

    engine::GameObject& coin = CreateObject("Coin");
    coin.SetTag("coin");
    coin.transform().SetPosition(player.visual->position() + engine::Vector3(0.0f, 0.0f, 20.0f));
    auto& trigger = coin.AddComponent<engine::physics::SphereCollider>();
    trigger.SetIsTrigger(true);
    auto& follower = coin.AddComponent<PowerUpMagnetFollower>();
    follower.followingSpeed = 0.1f;  // too slow to come within 3 units in time
    // The collectable sits on a child, while the tag, trigger and follower are on the coin itself,
    // so it has to be found below the touched object.
    auto& collectable = CreateObject("Model", &coin.transform()).AddComponent<CountingCollectable>();

    engine::GameObject& other = CreateObject("Rock");
    other.SetTag("obstacle");
    auto& otherTrigger = other.AddComponent<engine::physics::SphereCollider>();
    // The contact is handed over directly instead of through the physics step. An object with
    // another tag must leave the magnet without a target.
    reach.OnTriggerEnter(otherTrigger);
    EXPECT_FALSE(magnet.lookAtTransform);

    reach.OnTriggerEnter(trigger);
    EXPECT_EQ(magnet.lookAtTransform.get(), &coin.transform());
    EXPECT_TRUE(follower.isFollowing);
    StepSeconds(0.9);
    // At 0.1 speed the coin is still almost 20 away. Nothing is collected at 0.9 s, and at 1.1 s
    // it has been collected by the time limit rather than by closeness.
    EXPECT_EQ(collectable.collected, 0);
    StepSeconds(0.2);
    EXPECT_EQ(collectable.collected, 1);
    EXPECT_FALSE(follower.isFollowing);

    // The magnet's end takes its reach away.
    EventBus::OnGameCompleted->Raise();
    EXPECT_FALSE(magnet.magnetColliderObject->activeSelf());
    EXPECT_FALSE(magnet.lookAtTransform);
}

TEST_F(PowerUpEffectsTest, AWaveCollectedInTheAirStartsOnTheTubeAndIsShortenedByTheWait) {
    glue->EnableControl();
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    glue->isOnWave = true;
    manager->StartWaveController();
    // The roulette landed at 3 s and the racer has since spent one second in the air. The wave has
    // not begun, so the player still has control.
    StepSeconds(kRoulette + 1.0);
    EXPECT_FALSE(manager->waveController->mustWave);
    EXPECT_TRUE(glue->IsControlEnabled());
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(1);
    EXPECT_TRUE(manager->waveController->mustWave);
    EXPECT_FALSE(glue->IsControlEnabled());
    // Stands at about 5.8 s, shortly before the end. The wave's time runs from the landing of the
    // roulette at 3 s, so it ends at 6 s even though riding began only at 4 s.
    StepSeconds(1.8);
    EXPECT_TRUE(glue->isOnWave);
    EXPECT_NEAR(player.visual->localPosition().y, 1.7f, 1e-3f);
    StepSeconds(0.3);  // 3 s in all, one of them waiting in the air
    EXPECT_FALSE(glue->isOnWave);
    EXPECT_TRUE(glue->IsControlEnabled());
    // Control comes back as soon as the wave ends, while the visual needs this extra time to sink
    // back to its resting height.
    StepSeconds(0.6);
    EXPECT_NEAR(player.visual->localPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(manager->waveController->gameObject().activeSelf());
}

TEST_F(PowerUpEffectsTest, TheWhirlpoolSpinsEveryBotForItsTimeThenLetsThemGo) {
    AddBot(30.0f);
    AddBot(3.0f);
    engine::GameObject& object = *engine::Object::Instantiate(engine::TemplateRegistry::Current().Find("WhirlpoolEffect"));
    WhirlpoolPowerupController& whirlpool = *object.GetComponent<WhirlpoolPowerupController>();
    Held();
    whirlpool.StartWhirlpool();
    // The roulette runs for the whirlpool without presenting it as one of the listed kinds.
    EXPECT_EQ(view->ShownType(), Type::None);
    StepSeconds(kRoulette + 0.1);
    for (const auto& parts : botParts) EXPECT_TRUE(parts.body->frozen);
    // Together 8.1 s from the start: 3 s of roulette and the whirlpool's 5 s, with 0.1 s to spare.
    StepSeconds(5.0);
    for (const auto& parts : botParts) EXPECT_FALSE(parts.body->frozen);
    EXPECT_TRUE(whirlpool.isDisabled);
    // The object stays active after its end, and the same instance is started again below.
    EXPECT_TRUE(object.activeSelf());

    // Ended during its roulette, it spins no bot afterwards.
    whirlpool.StartWhirlpool();
    StepSeconds(1.0);
    EventBus::OnDie->Raise();
    // Reaches 4 s after the restart, a second past the moment at which the bots would have been
    // caught, so a landing that ignored the event would show.
    StepSeconds(kRoulette);
    for (const auto& parts : botParts) EXPECT_FALSE(parts.body->frozen);
}

}  // namespace
