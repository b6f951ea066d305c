/*
 * Drives particle systems through frames of a quarter second and checks counts and play states
 * against emission worked out by hand. Make gives each system a lifetime of 1 s and a rate of 8
 * per second, so a steady system holds 8 particles. Random ranges resolve to their midpoint, which
 * makes exact counts possible. Play, Stop and Pause reach child systems unless told not to.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using namespace engine::render;

class ParticleSystemTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { SetFrameTime(0.25f); }
    ParticleSystem& Make(std::string_view name = "fx", Transform* parent = nullptr, bool playOnAwake = false) {
        GameObject& go = CreateObject(name, parent);
        // The object stays inactive while the system is set up, so that playOnAwake and the
        // emission settings are in place when SetActive(true) first enables it.
        go.SetActive(false);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.main().playOnAwake = playOnAwake;
        ps.main().startLifetime = MinMaxCurve(0.5f, 1.5f);  // lives 1 s
        ps.emission().rateOverTime = 8.0f;
        go.SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmissionByRateWithLifetimeFromTheMidpoint) {
    auto& ps = Make();
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    StepFrames(2);  // 0.5 s: 4 born
    EXPECT_EQ(ps.particleCount(), 4);
    StepFrames(4);  // 1.5 s: the first ones have died, 8 alive at any time
    EXPECT_EQ(ps.particleCount(), 8);
    ps.main().maxParticles = 5;
    StepFrames(4);
    EXPECT_LE(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, FrameStepsThatDoNotAddUpExactlyStillEndEachStep) {
    // Steps of a thirtieth of a second: their float sums leave rounding crumbs, which must not
    // stall the cycle clock. 200 s of frames, through 40 cycles of 5 s.
    auto& ps = Make();
    ps.Play();
    for (int i = 0; i < 6000; ++i) ps.Simulate(1.0f / 30.0f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GE(ps.time(), 0.0f);
    // A looping system's time wraps and stays below the duration.
    EXPECT_LT(ps.time(), ps.main().duration);
    EXPECT_EQ(ps.particleCount(), 8);
}

TEST_F(ParticleSystemTest, StoppingEmissionKeepsItPlayingWhileParticlesLive) {
    auto& ps = Make();
    ps.Play();
    StepFrames(2);
    // A plain Stop ends emission only. The four particles already born live out their 1 s, and
    // isPlaying holds until the last is gone.
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    StepFrames(2);
    EXPECT_TRUE(ps.isPlaying());
    StepFrames(3);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    StepFrames(2);
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, BurstsAndAOneShotDuration) {
    auto& ps = Make();
    ps.emission().rateOverTime = 0.0f;
    // The first burst gives the midpoint of 10 and 20, which is 15; the second gives 4 twice, so
    // the total reaches 15 + 8 = 23 and falls to 8 once the first burst dies.
    ps.emission().bursts = {{0.0f, 10, 20, 1, 0.01f}, {0.5f, 4, 4, 2, 0.25f}};
    ps.main().duration = 1.0f;
    ps.main().loop = false;
    ps.Play();
    StepFrames(1);
    EXPECT_EQ(ps.particleCount(), 15);
    StepFrames(3);  // 0.75 s: both repeats of the second burst
    EXPECT_EQ(ps.particleCount(), 23);
    StepFrames(1);  // 1 s: the duration is over, the first burst has died
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 8);
    StepFrames(4);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ChildrenFollowTheirParentWhenAsked) {
    auto& parent = Make("parent");
    auto& child = Make("child", &parent.transform());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    parent.Stop(false);
    StepFrames(1);
    EXPECT_TRUE(child.isEmitting());
    // The parent was stopped before any frame and has no particles of its own; it counts as alive
    // through its child.
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop();
    StepFrames(6);
    EXPECT_FALSE(parent.IsAlive());
    parent.Pause();
    child.Play(false);
    // The parent is not playing, yet its Pause still reaches the child, which was started alone. A
    // paused child emits nothing in the frames that follow.
    parent.Pause();
    EXPECT_TRUE(child.isPaused());
    StepFrames(2);
    EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenFirstEnabled) {
    auto& ps = Make("auto", nullptr, true);
    EXPECT_TRUE(ps.isPlaying());
    ps.gameObject().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(ps.particleCount(), 0);  // inactive systems do not advance
}

}  // namespace
