/*
 * Feeds chosen speeds to the speed-driven race effects and checks what reaches the camera,
 * animator, particles, trail and image. An effect given a provider through Init turns its speed
 * into a factor between two reference speeds, moves its current factor towards that and applies
 * the result. The race start event sets the effects going and the completion event ends them, so
 * tests call StartRace before expecting any output. The air animation differs: it takes its speed
 * from the tracker on the race screen, which has its own test at the end. Turning on
 * IsSpeedEnabled removes the smoothing, which lets most tests check a value after a single frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/TextureScroll.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "racers/TransformSpeedTracker.h"
#include "racers/camera/ParticleSystemScaler.h"
#include "racers/camera/SpeedFovController.h"
#include "racers/camera/SpeedImageColorController.h"
#include "racers/camera/SpeedInTheAirCharacterAnimationController.h"
#include "racers/camera/SpeedOnTubeCharacterAnimationController.h"
#include "racers/camera/SpeedPlayerParticleEffectController.h"
#include "racers/camera/SpeedScreenParticleEffectController.h"
#include "screens/InGameScreen.h"
#include "tests/racers/DressFixture.h"
#include "ui/UIManager.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;

// A provider whose speed is a plain variable, so a test can change it between frames without
// moving a racer.
struct FixedSpeed : ISpeedProvider {
    float speed = 0.0f;
    float CurrentSpeed() const override { return speed; }
};

// Speed effects at 30 frames a second with reference speeds 10 and 30 for every effect; racers
// can be dressed in a model with an animator.
class SpeedEffectsTest : public DressFixture {
protected:
    void SetUp() override {
        DressFixture::SetUp();
        SetFrameTime(1.0f / 30.0f);
        auto c = std::make_shared<SlidingEffectsConfig>();
        // With 10 and 30 as references, a speed of 20 gives (20 - 10) / (30 - 10) = 0.5 for these
        // effects alike.
        c->_minFovReferenceSpeed = c->_minSpeedLinesReferenceSpeed = c->_minPlayerParticlesReferenceSpeed = 10.0f;
        c->_maxFovReferenceSpeed = c->_maxSpeedLinesReferenceSpeed = c->_maxPlayerParticlesReferenceSpeed = 30.0f;
        // At 30 frames a second a rate of 2 moves a factor by 2/30, or 1/15, a frame.
        c->_fovLerpSpeed = c->_speedLinesLerpSpeed = c->_playerParticlesLerpSpeed = 2.0f;
        c->_minPlayerAnimationReferenceSpeed = 10.0f;
        c->_maxPlayerAnimationReferenceSpeed = 30.0f;
        c->_playerAnimationLerpSpeed = 2.0f;
        // The expected numbers in the tests follow from the ranges below. A factor of 0.5 gives
        // animation speed 1.5, field of view 70, particle scale 1.5, trail time 0.3 and texture
        // speed 2.
        c->MinPlayerAnimationSpeed = 1.0f;
        c->MaxPlayerAnimationSpeed = 2.0f;
        c->MinFov = 60.0f;
        c->MaxFov = 80.0f;
        c->MinSpeedLinesParticlesCount = 0.0f;
        c->MaxSpeedLinesParticlesCount = 5.0f;
        c->MinSpeedLinesParticlesSpeed = 10.0f;
        c->MaxSpeedLinesParticlesSpeed = 20.0f;
        c->MinPlayerParticlesScale = 1.0f;
        c->MaxPlayerParticlesScale = 2.0f;
        c->MinPlayerParticlesTrailTime = 0.2f;
        c->MaxPlayerParticlesTrailTime = 0.4f;
        c->MinPlayerParticlesTextureSpeed = 1.0f;
        c->MaxPlayerParticlesTextureSpeed = 3.0f;
        config = c;
    }

    // Puts the effect on an object of its own but shares the fixture's config, so a later change
    // to the config reaches effects already made. T needs a _config member that takes it.
    template <class T>
    T& Add() {
        auto& effect = CreateObject("Effect").AddComponent<T>();
        effect._config = config;
        return effect;
    }

    void StartRace() {
        // The flag goes up before the event, so whatever the event calls already sees a started
        // race.
        GameManager::GameStarted = true;
        EventBus::OnRaceStart->Raise();
    }

    std::shared_ptr<SlidingEffectsConfig> config;
    // Effects hold on to the address given to Init and read the speed later, so this lives in the
    // fixture and not in a shorter scope.
    FixedSpeed provider;
};

TEST_F(SpeedEffectsTest, SpeedMapsOntoAFactorBetweenTheReferenceSpeeds) {
    auto& fov = Add<SpeedFovController>();
    EXPECT_EQ(fov.TargetLerp(), 0.0f);  // no provider
    fov.Init(&provider);
    struct Case {
        float speed, factor;
    };
    // The factor is (speed - 10) / 20 held within 0 and 1: 25 gives 15/20 = 0.75, 5 would be
    // negative and gives 0, 40 would be 1.5 and gives 1.
    for (const Case c : {Case{20.0f, 0.5f}, Case{5.0f, 0.0f}, Case{10.0f, 0.0f}, Case{40.0f, 1.0f}, Case{25.0f, 0.75f}}) {
        provider.speed = c.speed;
        EXPECT_FLOAT_EQ(fov.TargetLerp(), c.factor) << c.speed;
    }
    // An empty range would divide by zero; the factor is 0 instead, even for a speed far above it.
    config->_maxFovReferenceSpeed = 10.0f;  // equal reference speeds
    provider.speed = 40.0f;
    EXPECT_EQ(fov.TargetLerp(), 0.0f);
    // The global switches share one pair of speeds and one rate.
    config->_useGlobalReferenceSpeed = config->_useGlobalLerpSpeed = true;
    // 40 within 0 to 80 is 0.5. The effect's own range is still the empty 10 to 10, which gives 0,
    // so the result shows which pair was used.
    config->_globalMinReferenceSpeed = 0.0f;
    config->_globalMaxReferenceSpeed = 80.0f;
    config->_globalLerpSpeed = 7.0f;
    EXPECT_FLOAT_EQ(fov.TargetLerp(), 0.5f);
    EXPECT_FLOAT_EQ(fov.LerpSpeed(), 7.0f);
}

TEST_F(SpeedEffectsTest, TheFactorMovesAtItsRateUnlessTheSpeedModelSnapsIt) {
    auto& cameraObject = CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    auto& fov = Add<SpeedFovController>();
    fov._camera = &camera;
    fov.Init(&provider);
    // 50 lies outside the configured 60 to 80, so any write by the effect would show.
    camera.SetFieldOfView(50.0f);
    provider.speed = 40.0f;
    StepFrames(3);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 50.0f);  // nothing before the race starts
    // Starts the climb from a known 0, so the frames can be counted exactly.
    fov._currentLerp = 0.0f;
    StartRace();
    // Rate 2 a second: 1 is reached after 0.5 s, the 15th frame.
    StepFrames(14);
    EXPECT_LT(fov.SpeedLerp(), 1.0f);
    EXPECT_NEAR(fov.SpeedLerp(), 14.0f / 15.0f, 1e-4f);
    // The fifteenth step of 1/15 completes the factor, and the field of view reaches its maximum.
    StepFrames(1);
    EXPECT_FLOAT_EQ(fov.SpeedLerp(), 1.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 80.0f);

    provider.speed = 20.0f;
    // Smoothing would bring the factor from 1 to 14/15 in one frame; with the speed model on it
    // lands on 0.5 at once, and the view on 60 + 0.5 * 20 = 70.
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled = true;
    StepFrames(1);
    EXPECT_FLOAT_EQ(fov.SpeedLerp(), 0.5f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 70.0f);

    EventBus::OnGameCompleted->Raise();
    // A speed that would widen the view to 80 if the effect were still running.
    provider.speed = 40.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 70.0f);  // stopped with the race
}

TEST_F(SpeedEffectsTest, TheTubeAnimationSpeedsUpWithTheRacerAndReturnsOffTheTube) {
    BuildStandardCourse();
    RacerParts r = AddRacer();
    Dress(r, Profile("character_1"));
    engine::anim::Animator& animator = AnimatorOf(r);
    animator.SetSpeed(0.8f);  // the template's own speed, stored at the race start
    auto& tube = Add<SpeedOnTubeCharacterAnimationController>();
    tube._characterController = r.racer;
    tube.Init(&provider);
    // Fast enough for animator speed 2, so an unchanged 0.8 shows that the effect waits for the
    // race.
    provider.speed = 30.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator.speed(), 0.8f);  // nothing before the race
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled = true;  // no smoothing
    StartRace();
    struct Case {
        float speed, animatorSpeed;
        bool boost;
    };
    // Above the lower reference the animator runs at 1 + (speed - 10) / 20, up to 2: 12 gives 1.1
    // and 25 gives 1.75. At a factor of 0 the stored 0.8 comes back rather than the configured
    // minimum of 1, and the boost flag drops. The order switches the animation off and on again,
    // so a restart is covered too.
    for (const Case c : {Case{20.0f, 1.5f, true}, Case{30.0f, 2.0f, true}, Case{40.0f, 2.0f, true},
                         Case{25.0f, 1.75f, true}, Case{10.0f, 0.8f, false}, Case{12.0f, 1.1f, true},
                         Case{5.0f, 0.8f, false}}) {
        SCOPED_TRACE(c.speed);
        provider.speed = c.speed;
        StepFrames(1);
        EXPECT_NEAR(animator.speed(), c.animatorSpeed, 1e-4f);
        EXPECT_EQ(animator.GetBool("boost"), c.boost);
        EXPECT_EQ(tube._isAnimationEnabled, c.boost);
    }
    // In the air the stored speed returns, whatever the racer's speed.
    provider.speed = 30.0f;
    // The last case left the animation off; this frame turns it on again, so that leaving the tube
    // has something to undo.
    StepFrames(1);
    r.racer->CharacterStatus(CharacterStatus::BumpedJump);
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator.speed(), 0.8f);
    EXPECT_FALSE(tube._isAnimationEnabled);
    r.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator.speed(), 2.0f);
    // The event restores the speed by itself, before any frame. The two frames after it must not
    // restart the animation, although the racer is on the tube and still fast.
    EventBus::OnGameCompleted->Raise();
    EXPECT_FLOAT_EQ(animator.speed(), 0.8f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(animator.speed(), 0.8f);
}

TEST_F(SpeedEffectsTest, TheAirAnimationFollowsTheRaceScreensSpeedReadoutOnlyInTheAir) {
    BuildStandardCourse();
    RacerParts r = AddRacer();
    Dress(r, Profile("character_1"));
    engine::anim::Animator& animator = AnimatorOf(r);
    animator.SetSpeed(0.9f);
    // The race screen holds the readout of the racer.
    engine::GameObject& uiRoot = CreateObject("UI");
    uiRoot.AddComponent<engine::ui::RectTransform>();
    uiRoot.AddComponent<engine::ui::Canvas>();
    CreateObject("UIManager", &uiRoot.transform()).AddComponent<Trevant::UISystem::UIManager>();
    engine::GameObject& hudGo = CreateObject("InGameScreen", &uiRoot.transform());
    // Kept inactive until its tracker is assigned, so the screen is complete when it is switched
    // on.
    hudGo.SetActive(false);
    hudGo.AddComponent<engine::ui::RectTransform>();
    hudGo.AddComponent<engine::ui::Canvas>();
    hudGo.AddComponent<engine::ui::CanvasGroup>();
    auto& hud = hudGo.AddComponent<InGameScreen>();
    engine::Transform& moving = CreateObject("Moving").transform();
    auto& tracker = CreateObject("SpeedTracker").AddComponent<TransformSpeedTracker>();
    tracker.target = &moving;
    hud.SpeedTracker = &tracker;
    hudGo.SetActive(true);

    auto& air = Add<SpeedInTheAirCharacterAnimationController>();
    air._characterController = r.racer;
    air._referenceMinSpeed = 10.0f;
    air._referenceMaxSpeed = 30.0f;
    StartRace();  // no provider needed
    StepFrames(1);
    // The test doesn't hand the tracker to the effect, which has to find it through the race
    // screen.
    ASSERT_EQ(air._speedTracker.get(), &tracker);
    EXPECT_TRUE(air.IsEffectActive());

    // Moves the readout's target at `speed` long enough for a whole window at that speed.
    const auto flyAt = [&](float speed) {
        // 24 frames last 0.8 s, longer than the tracker's half second of samples, so readings from
        // the previous speed have dropped out by the end.
        for (int i = 0; i < 24; ++i) {
            moving.SetPosition(moving.position() + engine::Vector3(0.0f, 0.0f, speed / 30.0f));
            StepFrames(1);
        }
    };
    // In the air this speed would give 1.5; on the tube the animator keeps its own 0.9.
    flyAt(30.0f);
    EXPECT_FLOAT_EQ(animator.speed(), 0.9f);  // not on the tube
    struct Case {
        CharacterStatus status;
        float speed, animatorSpeed;
    };
    // Defaults 0.5..1.5 over 10..30.
    for (const Case c : {Case{CharacterStatus::TrampolineJump, 20.0f, 1.0f}, Case{CharacterStatus::BumpedJump, 5.0f, 0.5f},
                         Case{CharacterStatus::ControlJumped, 30.0f, 1.5f}, Case{CharacterStatus::CutTubeJumped, 40.0f, 1.5f},
                         Case{CharacterStatus::ControlJumped, 15.0f, 0.75f}}) {
        // The result is 0.5 + (speed - 10) / 20 within 0.5 and 1.5: 15 gives 0.75, while 5 and 40
        // stop at the ends. Unlike on the tube, a factor of 0 gives the slowest air speed and not
        // the stored one.
        SCOPED_TRACE(c.speed);
        r.racer->CharacterStatus(c.status);
        flyAt(c.speed);
        EXPECT_NEAR(animator.speed(), c.animatorSpeed, 1e-3f);
    }
    // Landing brings back the stored speed; so does the race end in the air.
    r.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator.speed(), 0.9f);
    EXPECT_FALSE(air._isAnimationEnabled);
    // Back into the air, so that the race ends with the animation running and a speed to restore.
    r.racer->CharacterStatus(CharacterStatus::ControlJumped);
    StepFrames(1);
    EXPECT_TRUE(air._isAnimationEnabled);
    EventBus::OnGameCompleted->Raise();
    EXPECT_FLOAT_EQ(animator.speed(), 0.9f);
    // The racer still has its jump status here, so a live effect would go to 1.5.
    flyAt(30.0f);
    EXPECT_FLOAT_EQ(animator.speed(), 0.9f);

    // Equal reference speeds give the slowest air animation.
    air._referenceMaxSpeed = 10.0f;
    EXPECT_EQ(air.AirLerp(), 0.0f);
}

TEST_F(SpeedEffectsTest, SpeedLinesCountAndStartSpeed) {
    auto& system = CreateObject("SpeedLines").AddComponent<engine::render::ParticleSystem>();
    auto& lines = Add<SpeedScreenParticleEffectController>();
    lines._speedEffect = &system;
    lines.Init(&provider);
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled = true;  // no smoothing
    StartRace();
    EXPECT_TRUE(system.isPlaying());
    // Before any frame the count already stands at the configured minimum, 0.
    EXPECT_EQ(system.main().maxParticles, 0);
    struct Case {
        float factor;
        int count;
        float maxSpeed;
    };
    // 2.5 rounds to the even 2; 3.5 to 4.
    for (const Case c : {Case{0.5f, 2, 15.0f}, Case{0.7f, 4, 17.0f}, Case{1.0f, 5, 20.0f}, Case{0.0f, 0, 0.0f}}) {
        SCOPED_TRACE(c.factor);
        // Turns the wanted factor back into a speed: 0.7 becomes 10 + 14 = 24.
        provider.speed = 10.0f + 20.0f * c.factor;
        StepFrames(1);
        EXPECT_EQ(system.main().maxParticles, c.count);
        // The upper start speed is 10 + 10 * factor, so 0.7 gives 17. A factor of 0 is a case
        // apart: it gives 0, not the configured 10.
        EXPECT_NEAR(system.main().startSpeed.constantMax, c.maxSpeed, 1e-3f);
        EXPECT_EQ(system.main().startSpeed.constantMin, 0.0f);
    }
    EventBus::OnGameCompleted->Raise();
    EXPECT_FALSE(system.isEmitting());
}

TEST_F(SpeedEffectsTest, TheRacersParticlesShowOnlyWhenFastOnTheTube) {
    BuildStandardCourse();
    RacerParts racer = AddRacer();
    engine::GameObject& effectObject = CreateObject("SpeedParticles");
    auto& system = effectObject.AddComponent<engine::render::ParticleSystem>();
    // Set before the scaler is added, because the scaler multiplies the values it found at
    // creation.
    system.shape().radius = 1.0f;
    auto& scaler = effectObject.AddComponent<ParticleSystemScaler>();
    auto& trail = CreateObject("Trail").AddComponent<engine::render::TrailRenderer>();
    auto& scroll = CreateObject("Scroll").AddComponent<TextureScroll>();
    auto& particles = Add<SpeedPlayerParticleEffectController>();
    particles._characterController = racer.racer;
    particles._speedEffects = {&scaler};
    particles._speedEffectObj = &effectObject;
    particles._trailRenderer = &trail;
    particles._textureScroll = &scroll;
    particles.Init(&provider);
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled = true;
    StartRace();

    // At the lower reference speed the effect object is hidden, not shown at its smallest scale.
    provider.speed = 10.0f;  // factor exactly 0
    StepFrames(1);
    EXPECT_FALSE(effectObject.activeSelf());
    provider.speed = 20.0f;
    StepFrames(1);
    EXPECT_TRUE(effectObject.activeSelf());
    EXPECT_FLOAT_EQ(scaler.scaleFactor, 1.5f);
    EXPECT_FLOAT_EQ(system.shape().radius, 1.5f);
    EXPECT_FLOAT_EQ(trail.time(), 0.3f);
    // The texture speed for a factor of 0.5 is 2, and it is applied with its sign turned.
    EXPECT_FLOAT_EQ(scroll.speedX, -2.0f);
    racer.racer->CharacterStatus(CharacterStatus::ControlJumped);
    StepFrames(1);
    EXPECT_FALSE(effectObject.activeSelf());
    racer.racer->CharacterStatus(CharacterStatus::OnTube);
    StepFrames(1);
    // The object has to be visible again here, or finding it hidden after the race end would prove
    // nothing.
    ASSERT_TRUE(effectObject.activeSelf());
    EventBus::OnGameCompleted->Raise();
    EXPECT_FALSE(effectObject.activeSelf());
}

TEST_F(SpeedEffectsTest, TheScalerScalesAroundTheValuesItWasCreatedWith) {
    engine::GameObject& go = CreateObject("Particles");
    // The values to scale from are filled in before the object is switched on.
    go.SetActive(false);
    auto& system = go.AddComponent<engine::render::ParticleSystem>();
    system.shape().shapeType = engine::render::ParticleSystemShapeType::Cone;
    system.shape().radius = 1.0f;
    system.main().startSize = engine::render::MinMaxCurve(0.5f, 1.0f);
    system.main().startSpeed = engine::render::MinMaxCurve(4.0f);
    system.emission().rateOverTime = engine::render::MinMaxCurve(10.0f);
    system.emission().SetBursts({engine::render::ParticleBurst{0.0f, 3, 5, 1, 0.01f}});
    auto& scaler = go.AddComponent<ParticleSystemScaler>();
    go.SetActive(true);
    // Repeated calls must not build on one another: compounding would give 2 * 1.5 * 2 = 6 times
    // the size, while the checks expect 2 times.
    for (const float s : {2.0f, 1.5f, 2.0f}) {
        scaler.scaleFactor = s;
        scaler.ApplyScale();
    }
    EXPECT_FLOAT_EQ(system.shape().radius, 2.0f);
    EXPECT_FLOAT_EQ(system.main().startSize.constantMin, 1.0f);
    EXPECT_FLOAT_EQ(system.main().startSize.constantMax, 2.0f);
    EXPECT_FLOAT_EQ(system.main().startSpeed.constantMax, 8.0f);
    EXPECT_FLOAT_EQ(system.emission().rateOverTime.constant(), 20.0f);
    ASSERT_EQ(system.emission().burstCount(), 1);
    // Burst counts scale as well: 3 to 5 particles become 6 to 10.
    EXPECT_EQ(system.emission().bursts[0].minCount, 6);
    EXPECT_EQ(system.emission().bursts[0].maxCount, 10);
    scaler.ResetScale();
    EXPECT_FLOAT_EQ(system.shape().radius, 1.0f);
    EXPECT_EQ(system.emission().bursts[0].maxCount, 5);

    // A box scales its size instead of a radius.
    engine::GameObject& boxObject = CreateObject("Box");
    boxObject.SetActive(false);
    auto& box = boxObject.AddComponent<engine::render::ParticleSystem>();
    box.shape().shapeType = engine::render::ParticleSystemShapeType::Box;
    box.shape().scale = engine::Vector3(1.0f, 2.0f, 3.0f);
    auto& boxScaler = boxObject.AddComponent<ParticleSystemScaler>();
    // ApplyScale isn't called for the box; switching the object on with a factor already set has
    // to apply it.
    boxScaler.scaleFactor = 2.0f;
    boxObject.SetActive(true);
    EXPECT_EQ(box.shape().scale, engine::Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_FLOAT_EQ(box.shape().radius, 1.0f);

    // With no particle system on its object the scaler disables itself and logs the object's name.
    // The object is active, so this happens without a frame being stepped.
    auto& lonely = CreateObject("NoParticles").AddComponent<ParticleSystemScaler>();
    EXPECT_FALSE(lonely.enabled());
    EXPECT_TRUE(log().Contains("ParticleSystemScaler: no particle system found on NoParticles."));
}

TEST_F(SpeedEffectsTest, TheScreenImageTintsOnlyWhileSlidingOnTheTube) {
    BuildStandardCourse();
    RacerParts racer = AddRacer();
    AddPlayerGlue(racer);
    auto& image = CreateObject("Tint").AddComponent<engine::ui::Image>();
    auto& tint = Add<SpeedImageColorController>();
    tint._graphic = &image;
    tint._offColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    tint._onColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    // The tint reads its reference speeds from its own fields, not from the shared config.
    tint._referenceMinSpeed = 10.0f;
    tint._referenceMaxSpeed = 30.0f;
    tint._usePlayerSpeed = true;  // the player's racer from the first frame
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled = true;
    StartRace();
    StepFrames(1);
    ASSERT_EQ(tint.SpeedProvider(), racer.racer);
    // Replaces the racer found through the player, so the test sets the speed from here on. The
    // _usePlayerSpeed flag stays set and must not bring the racer back.
    tint.Init(&provider);
    provider.speed = 20.0f;
    StepFrames(1);
    EXPECT_EQ(image.color(), tint._offColor);  // sliding off
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled = true;
    StepFrames(1);
    // At a factor of 0.5 the colour is halfway from off to on: red 0.5, green 0.25, alpha 0.5.
    EXPECT_NEAR(image.color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(image.color().g, 0.25f, 1e-4f);
    EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);
    racer.racer->CharacterStatus(CharacterStatus::ControlJumped);
    StepFrames(1);
    EXPECT_EQ(image.color(), tint._offColor);
    racer.racer->CharacterStatus(CharacterStatus::OnTube);
    // Tints the image again, so the event below has a colour to reset; it does so without a frame.
    StepFrames(1);
    EventBus::OnGameCompleted->Raise();
    EXPECT_EQ(image.color(), tint._offColor);
}

TEST_F(SpeedEffectsTest, ADestroyedProviderStopsTheEffect) {
    BuildStandardCourse();
    RacerParts racer = AddRacer();
    auto& fov = Add<SpeedFovController>();
    // The racer itself is the provider here, so destroying its object takes the speed source away
    // in the middle of a race.
    fov.Init(racer.racer);
    StartRace();
    EXPECT_TRUE(fov.IsEffectActive());
    engine::Object::Destroy(racer.racer->gameObject());
    StepFrames(1);
    // After the destruction the effect must report null rather than a pointer to a racer that is
    // gone.
    EXPECT_EQ(fov.SpeedProvider(), nullptr);
    EXPECT_FALSE(fov.IsEffectActive());
}

TEST_F(SpeedEffectsTest, TheSpeedReadoutMeasuresTheTransformOverItsWindow) {
    engine::Transform& moving = CreateObject("Moving").transform();
    auto& label = CreateObject("Label").AddComponent<engine::ui::TextLabel>();
    auto& tracker = CreateObject("Tracker").AddComponent<TransformSpeedTracker>();
    tracker.speedText = &label;
    tracker.target = &moving;
    // Leftover text that the tracker must clear while no race is running.
    label.SetText("old");
    StepFrames(1);
    EXPECT_EQ(label.text(), "");  // nothing before the race
    // The flag alone is enough for the tracker; no race start event is raised here.
    GameManager::GameStarted = true;
    // 12.4 units a second along +X.
    for (int i = 0; i < 45; ++i) {
        // 45 frames make 1.5 s, so the sample window holds nothing but this steady motion.
        moving.SetPosition(moving.position() + engine::Vector3(12.4f / 30.0f, 0.0f, 0.0f));
        StepFrames(1);
    }
    EXPECT_NEAR(tracker.Speed(), 12.4f, 0.05f);
    EXPECT_EQ(label.text(), "Speed: 12 u/s");
    // 15 frames span half a second, and the samples at both ends make 16.
    EXPECT_LE(tracker.SampleCount(), 16);  // 0.5 s of samples at 30 frames a second
    // Between updates the last value stays; standing still brings it down at the next.
    StepFrames(1);
    EXPECT_EQ(label.text(), "Speed: 12 u/s");
    // A second without movement outlasts the window, so the samples left in it share one position
    // and the speed is 0.
    StepSeconds(1.0);
    EXPECT_NEAR(tracker.Speed(), 0.0f, 1e-4f);
    EXPECT_EQ(label.text(), "Speed: 0 u/s");
}

}  // namespace
}  // namespace racers_testing
