/*
 * Serves random draws from one process-wide generator behind Random and from separate ones inside
 * each RandomGenerator. Range, point and unit draws first take from a script queue, one for Random
 * and another shared by the RandomGenerators, and use PCG32 once it is empty. A second global
 * sequence supplies seeds for unseeded RandomGenerators, so creating one does not disturb the
 * numbers Random returns. Changing how many values a call takes, or their order, changes every
 * later result for the same seed.
 */
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace engine {

namespace detail {

void Pcg32::Seed(std::uint64_t seed, std::uint64_t stream) {
    state_.state = 0;
    // The increment must be odd for the generator to run through its full period. The shift drops
    // the stream's top bit, so streams differing only there are the same.
    state_.increment = (stream << 1u) | 1u;
    NextU32();
    state_.state += seed;
    NextU32();
}

std::uint32_t Pcg32::NextU32() {
    const std::uint64_t old = state_.state;
    state_.state = old * 6364136223846793005ULL + state_.increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rotation is 0, into a shift by 0; both halves
    // are then equal and the value passes unchanged.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Pcg32::Bounded(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    std::uint64_t product = std::uint64_t{NextU32()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // Unsigned wrap makes this 2^32 mod bound. For bound 3 it is 1, so only a low part of 0 is
        // redrawn and the remaining 4294967295 draws split evenly in three. The threshold is below
        // bound, so the outer test skips the division for most small bounds.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{NextU32()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32u);
}

double Pcg32::UnitExclusive() {
    const std::uint64_t high = NextU32() >> 5u;  // 27 bits
    const std::uint64_t low = NextU32() >> 6u;   // 26 bits
    // The 53 bits are divided by 2^53, so the largest result is 1 - 2^-53.
    return static_cast<double>((high << 26u) | low) / 9007199254740992.0;
}

}  // namespace detail

namespace {

constexpr std::uint64_t kSeedSequenceStream = 0x5eed5eedULL;
constexpr std::uint64_t kGeneratorStream = 0x0de9ULL;

struct GlobalRandom {
    detail::Pcg32 generator;
    detail::Pcg32 seedSequence;
    int seed = 0;
    std::deque<double> script;

    GlobalRandom() { Reseed(0); }
    // Both generators get the same seed on different streams. Going through 32 bits keeps a
    // negative seed from being sign-extended: -1 becomes 4294967295. Queued script values stay.
    void Reseed(int s) {
        seed = s;
        const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(s));
        generator.Seed(bits, 0);
        seedSequence.Seed(bits, kSeedSequenceStream);
    }
};

GlobalRandom& Global() {
    // Built on first use with seed 0, so draws made during static initialisation work too.
    static GlobalRandom global;
    return global;
}

std::deque<double>& GeneratorScript() {
    static std::deque<double> script;
    return script;
}

double Pop(std::deque<double>& script) {
    // The queue must not be empty; callers test that first.
    const double u = std::clamp(script.front(), 0.0, 1.0);
    script.pop_front();
    return u;
}

// Index in [0, range) for a unit value; u = 1 lands on the last index.
std::uint32_t ScriptedIndex(double u, std::uint32_t range) {
    const auto index = static_cast<std::uint64_t>(std::floor(u * static_cast<double>(range)));
    // Needs a range of at least 1, as range - 1 would wrap at 0. With range 4, u = 0.5 gives 2,
    // and u = 1 gives 4, capped to 3.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(index, range - 1u));
}

std::uint32_t GlobalBounded(std::uint32_t range) {
    auto& g = Global();
    if (!g.script.empty()) return ScriptedIndex(Pop(g.script), range);
    return g.generator.Bounded(range);
}

double GlobalUnit() {
    auto& g = Global();
    if (!g.script.empty()) return Pop(g.script);
    return g.generator.UnitInclusive();
}

float GlobalCoordinate() { return static_cast<float>(2.0 * GlobalUnit() - 1.0); }

// Draw order is fixed statement by statement (argument evaluation order is not).
glm::vec3 Coordinates3() {
    const float x = GlobalCoordinate();
    const float y = GlobalCoordinate();
    const float z = GlobalCoordinate();
    return glm::vec3(x, y, z);
}

bool Scripted() { return !Global().script.empty(); }

float LengthSquared(glm::vec2 v) { return v.x * v.x + v.y * v.y; }
float LengthSquared(glm::vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

void Random::InitState(int seed) { Global().Reseed(seed); }

int Random::seed() { return Global().seed; }

Random::State Random::state() {
    const auto& g = Global();
    return State{g.generator.GetState(), g.seedSequence.GetState(), g.seed};
}

void Random::SetState(const State& state) {
    // Scripted values are not part of a state, so any still queued are used up before the restored
    // generator is.
    auto& g = Global();
    g.generator.SetState(state.generator);
    g.seedSequence.SetState(state.seedSequence);
    g.seed = state.seed;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        // Widened to 64 bits because the difference can overflow int; the widest span, 4294967295,
        // still fits the unsigned type.
        const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + GlobalBounded(range));
    }
    // Counts down from min: Range(5, 2) has range 3 and yields 5, 4 or 3.
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(min) - GlobalBounded(range));
}

float Random::Range(float min, float max) {
    const double u = GlobalUnit();
    // Interpolating from both ends makes u = 0 and u = 1 land exactly on min and max.
    const double v = (1.0 - u) * static_cast<double>(min) + u * static_cast<double>(max);
    // std::clamp requires its low bound first, so the bounds are sorted for callers that pass them
    // reversed.
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

float Random::value() { return static_cast<float>(GlobalUnit()); }

// Rejection sampling keeps the points uniform and needs no trigonometry, whose last bits differ
// between maths libraries.
glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        // Read before drawing, since the draws may empty the queue and a scripted point would then
        // be taken for a random one and redrawn. Scripted values 1, 1 give the point (1, 1),
        // scaled back to about (0.707, 0.707).
        const bool scripted = Scripted();
        const float x = GlobalCoordinate();
        const float y = GlobalCoordinate();
        const glm::vec2 p(x, y);
        const float lengthSquared = LengthSquared(p);
        if (lengthSquared <= 1.0f) return p;
        if (scripted) return p / std::sqrt(lengthSquared);
    }
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        const bool scripted = Scripted();
        const glm::vec3 p = Coordinates3();
        const float lengthSquared = LengthSquared(p);
        if (lengthSquared <= 1.0f) return p;
        if (scripted) return p / std::sqrt(lengthSquared);
    }
}

glm::vec3 Random::onUnitSphere() {
    for (;;) {
        const bool scripted = Scripted();
        const glm::vec3 p = Coordinates3();
        const float lengthSquared = LengthSquared(p);
        // Random points outside the ball are redrawn, as projecting the cube's corners would
        // favour those directions. Points close to the centre are refused because their length is
        // too small to divide by reliably.
        if ((lengthSquared <= 1.0f || scripted) && lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
        // Scripted values 0.5, 0.5, 0.5 map to the centre, which has no direction, so a fixed one
        // is returned.
        if (scripted) return glm::vec3(0.0f, 0.0f, 1.0f);
    }
}

glm::quat Random::rotationUniform() {
    // A uniform point on the 4-sphere is a uniform rotation.
    for (;;) {
        const bool scripted = Scripted();
        // w is drawn first, so a script lists w, x, y, z: 1, 0.5, 0.5, 0.5 gives the identity.
        const float w = GlobalCoordinate();
        const glm::vec3 v = Coordinates3();
        const float x = v.x, y = v.y, z = v.z;
        const float lengthSquared = w * w + x * x + y * y + z * z;
        if ((lengthSquared <= 1.0f || scripted) && lengthSquared > 1e-6f) {
            const float inverse = 1.0f / std::sqrt(lengthSquared);
            return glm::quat(w * inverse, x * inverse, y * inverse, z * inverse);
        }
        if (scripted) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

void Random::Script(std::initializer_list<double> unitValues) {
    auto& script = Global().script;
    script.insert(script.end(), unitValues.begin(), unitValues.end());
}

void Random::ClearScript() { Global().script.clear(); }

std::uint64_t Random::NextGeneratorSeed() {
    auto& sequence = Global().seedSequence;
    // Separate statements fix which draw becomes the high half; within one expression the order
    // would be unspecified.
    const std::uint64_t high = sequence.NextU32();
    return (high << 32u) | sequence.NextU32();
}

// Each construction advances the shared sequence, so the seed received depends on how many
// unseeded generators were made before.
RandomGenerator::RandomGenerator() : generator_(Random::NextGeneratorSeed(), kGeneratorStream) {}

RandomGenerator::RandomGenerator(int seed)
    : generator_(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)), kGeneratorStream) {}

std::uint32_t RandomGenerator::Draw(std::uint32_t bound) {
    auto& script = GeneratorScript();
    // A scripted draw leaves generator_ where it was. Callers pass a bound of at least 1, which
    // ScriptedIndex relies on.
    if (!script.empty()) return ScriptedIndex(Pop(script), bound);
    return generator_.Bounded(bound);
}

int RandomGenerator::Next() { return static_cast<int>(Draw(2147483647u)); }

int RandomGenerator::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(Draw(static_cast<std::uint32_t>(maxExclusive)));
}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Draw(range));
}

double RandomGenerator::NextDouble() {
    auto& script = GeneratorScript();
    // The cap is the largest double below 1, so a scripted 1 still keeps the upper end excluded.
    if (!script.empty()) return std::min(Pop(script), 0x1.fffffffffffffp-1);
    return generator_.UnitExclusive();
}

void RandomGenerator::Script(std::initializer_list<double> unitValues) {
    auto& script = GeneratorScript();
    script.insert(script.end(), unitValues.begin(), unitValues.end());
}

void RandomGenerator::ClearScript() { GeneratorScript().clear(); }

}  // namespace engine
