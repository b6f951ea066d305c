/*
 * Checks the global random source and the separate generator class for repeatable sequences, exact
 * range ends and even spread. Both keep static state, including a queue of scripted values that
 * replaces the next draws, so the fixture clears the queues around each test and starts from one
 * fixed seed. The tests then replay draws by seeding again or restoring a saved state, and compare
 * the two runs.
 */
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

namespace {

using engine::Random;
using engine::RandomGenerator;

class RandomTest : public ::testing::Test {
protected:
    // The fixed seed also makes the sampling tests give the same result on each run, so they
    // cannot fail by chance now and then.
    void SetUp() override {
        Random::ClearScript();
        RandomGenerator::ClearScript();
        Random::InitState(1234);
    }
    // Clears values a test queued but did not draw, which would otherwise reach later users of
    // these static sources.
    void TearDown() override {
        Random::ClearScript();
        RandomGenerator::ClearScript();
    }
};

// Fixed outputs pin the generator and the mappings: any change would alter every seeded race.
TEST_F(RandomTest, SeedGivesAFixedSequence) {
    // A local generator with its own state; the global sequence is not touched.
    engine::detail::Pcg32 pcg(42u, 54u);
    const std::vector<std::uint32_t> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u,
                                                 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t value : expected) EXPECT_EQ(pcg.NextU32(), value);

    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Random::seed(), 7);
}

TEST_F(RandomTest, IntegerRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 1}, Case{-3, 4}, Case{5, 8}, Case{-10, -7}}) {
        std::set<int> seen;
        // With 7 possible values, the chance that 400 even draws miss a given one is (6/7)^400,
        // below 1e-26, so a gap points to the mapping.
        for (int i = 0; i < 400; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
    // An empty range returns its lower bound, although the upper one is normally excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-2, -2), -2);
    for (int i = 0; i < 100; ++i) {  // reversed bounds: (max, min]
        const int v = Random::Range(3, 0);
        ASSERT_GT(v, 0);
        ASSERT_LE(v, 3);
    }
    // The width of this range is 2^32 - 1, which does not fit in an int, so the mapping has to
    // compute it in an unsigned or wider type.
    const int extreme = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(extreme, std::numeric_limits<int>::max());
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Random draws rarely hit the ends exactly, so 0 and 1 are scripted to show that both are
    // reachable.
    Random::Script({0.0, 1.0, 1.0, 0.0});
    EXPECT_EQ(Random::Range(-2.5f, 4.0f), -2.5f);
    EXPECT_EQ(Random::Range(-2.5f, 4.0f), 4.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, ScriptedValuesDriveTheNextDraws) {
    // Each value is a fraction of the range: 0.5 * 10 gives 5, and 0.25 * 8 gives 2.
    Random::Script({0.0, 0.5, 1.0, 0.25});
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 5);
    EXPECT_EQ(Random::Range(0, 10), 9);  // u = 1 lands on the last value
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 8.0f), 2.0f);
    // The four scripted values are used up, so this draw comes from the generator. It equals the
    // first draw after seeding again with 1234, the seed set in SetUp.
    const int unscripted = Random::Range(0, 1000000);
    Random::InitState(1234);
    EXPECT_EQ(Random::Range(0, 1000000), unscripted);  // scripted draws left the generator alone

    // The generator class has a queue of its own: 2 + 0.5 * (6 - 2) = 4.
    RandomGenerator::Script({0.5});
    RandomGenerator generator(3);
    EXPECT_EQ(generator.Next(2, 6), 4);
}

TEST_F(RandomTest, PointsLieOnTheirShapesAndSpreadUniformly) {
    constexpr int kSamples = 20000;
    int innerDisc = 0, innerBall = 0;
    glm::vec3 sphereMean(0.0f);
    for (int i = 0; i < kSamples; ++i) {
        const glm::vec2 c = Random::insideUnitCircle();
        ASSERT_LE(glm::length(c), 1.0f);
        if (glm::length(c) <= 0.5f) ++innerDisc;
        const glm::vec3 b = Random::insideUnitSphere();
        ASSERT_LE(glm::length(b), 1.0f);
        if (glm::length(b) <= 0.5f) ++innerBall;
        const glm::vec3 s = Random::onUnitSphere();
        ASSERT_NEAR(glm::length(s), 1.0f, 1e-5f);
        sphereMean += s;
        const glm::quat q = Random::rotationUniform();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    // Uniform area: a quarter of the points inside radius 0.5; uniform volume: an eighth.
    EXPECT_NEAR(innerDisc / double(kSamples), 0.25, 0.02);
    // The tolerance is roughly six standard deviations for 20000 samples, wide enough for noise
    // but not for points that bunch at the centre.
    EXPECT_NEAR(innerBall / double(kSamples), 0.125, 0.015);
    // Even directions cancel out, so the mean stays near zero; a lean towards one side would move
    // it.
    EXPECT_LT(glm::length(sphereMean / float(kSamples)), 0.03f);
}

TEST_F(RandomTest, StateSaveAndRestoreReplaysTheSameDraws) {
    // Moves past the seeded start, so the saved state differs from what InitState alone would
    // give.
    Random::Range(0, 10);
    const Random::State saved = Random::state();
    std::vector<float> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(Random::value());
    // An unseeded generator takes its seed from global state, so the restore below has to bring
    // this value back as well.
    const auto generatorSeed = RandomGenerator().Next();
    Random::SetState(saved);
    for (float d : draws) EXPECT_EQ(Random::value(), d);
    EXPECT_EQ(RandomGenerator().Next(), generatorSeed);
    EXPECT_EQ(Random::state(), Random::state());
}

TEST_F(RandomTest, IndependentGeneratorsAreReproducibleAndBounded) {
    RandomGenerator a(99), b(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Next(), b.Next());
    for (int i = 0; i < 500; ++i) {
        const int n = a.Next(4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        const int r = a.Next(-5, -2);
        ASSERT_GE(r, -5);
        ASSERT_LT(r, -2);
        const double d = a.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // Empty and reversed bounds return the lower argument. This differs from Random::Range, which
    // reads reversed bounds as (max, min].
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(3, 3), 3);
    EXPECT_EQ(a.Next(4, 1), 4);
}

// Generators made without a seed follow the global seed, and do not disturb the global draws.
TEST_F(RandomTest, UnseededGeneratorsFollowTheGlobalSeed) {
    // Returns five values of the first generator, five of the second and then one global draw,
    // which the slices below rely on.
    auto run = [](int seed) {
        Random::InitState(seed);
        std::vector<int> values;
        RandomGenerator first, second;
        for (int i = 0; i < 5; ++i) values.push_back(first.Next(1000));
        for (int i = 0; i < 5; ++i) values.push_back(second.Next(1000));
        values.push_back(Random::Range(0, 1000000));
        return values;
    };
    const auto a = run(5);
    EXPECT_EQ(a, run(5));
    EXPECT_NE(a, run(6));
    Random::InitState(5);
    // No generator is made after this seeding, yet the global draw matches the one in run, so
    // creating and using generators did not advance it.
    EXPECT_EQ(Random::Range(0, 1000000), a.back());
    // Two generators made one after the other under the same seed must still give different
    // sequences.
    EXPECT_NE(std::vector<int>(a.begin(), a.begin() + 5), std::vector<int>(a.begin() + 5, a.begin() + 10));
}

}  // namespace
