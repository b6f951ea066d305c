#pragma once

#include <cstdint>
#include <initializer_list>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace detail {

// PCG32 (XSH RR): small, fast and identical on every machine. The range mappings are our own,
// so a seed always yields the same numbers.
class Pcg32 {
public:
    struct State {
        std::uint64_t state = 0;
        std::uint64_t increment = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    Pcg32() { Seed(0, 0); }
    explicit Pcg32(std::uint64_t seed, std::uint64_t stream = 0) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream = 0);
    std::uint32_t NextU32();
    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    std::uint32_t Bounded(std::uint32_t bound);
    // Uniform in [0, 1], both ends reachable.
    double UnitInclusive() { return NextU32() / 4294967295.0; }
    // Uniform in [0, 1) with 53 random bits.
    double UnitExclusive();

    State GetState() const { return state_; }
    void SetState(const State& state) { state_ = state; }

private:
    State state_;
};

}  // namespace detail

// The global generator. Integer ranges exclude max, float ranges include both ends.
// Main thread only.
class Random {
public:
    struct State {
        detail::Pcg32::State generator;
        detail::Pcg32::State seedSequence;  // feeds unseeded RandomGenerators
        int seed = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Reseeds the generator and the seed sequence of independent generators.
    static void InitState(int seed);
    static int seed();
    static State state();
    static void SetState(const State& state);

    // [min, max); min when min == max. With min > max the result lies in (max, min].
    static int Range(int min, int max);
    // [min, max], both ends reachable (order of the bounds does not matter).
    static float Range(float min, float max);
    // [0, 1], both ends reachable.
    static float value();

    static glm::vec2 insideUnitCircle();  // uniform over the disc, length <= 1
    static glm::vec3 insideUnitSphere();  // uniform over the ball, length <= 1
    static glm::vec3 onUnitSphere();      // uniform over the sphere, length 1
    static glm::quat rotationUniform();   // uniform over all rotations

    // Test control: the next draws take these unit values (each in [0, 1]) instead of the
    // generator, one per draw: an int range maps u to min + floor(u * (max - min)) (u = 1 gives
    // the last value), a float range to min + u * (max - min). Points and rotations take one value
    // per coordinate, mapped to 2u - 1 and pulled onto the unit shape when they fall outside it.
    static void Script(std::initializer_list<double> unitValues);
    static void ClearScript();

    // Seed for the next unseeded RandomGenerator, from the sequence derived from the global seed.
    static std::uint64_t NextGeneratorSeed();
};

// An independent generator, as code that makes "a new generator" expects.
class RandomGenerator {
public:
    // Seeded from the global seed's sequence, so seeded runs stay reproducible.
    RandomGenerator();
    explicit RandomGenerator(int seed);

    int Next();                 // [0, 2^31 - 1)
    int Next(int maxExclusive);  // [0, n); 0 when n <= 0
    int Next(int minInclusive, int maxExclusive);  // [a, b); a when b <= a
    double NextDouble();        // [0, 1)

    // Test control shared by every independent generator: scripted unit values in [0, 1]
    // replace the next draws (int ranges map u to a + floor(u * (b - a)), as Random::Script).
    static void Script(std::initializer_list<double> unitValues);
    static void ClearScript();

private:
    std::uint32_t Draw(std::uint32_t bound);
    detail::Pcg32 generator_;
};

}  // namespace engine
