/*
 * Turns elapsed time into tween progress and maps eases to their names and back. EaseValue
 * normalises the time to 0..1, settles the end points and then evaluates one curve, using the
 * bounce, elastic and flash helpers for the longer shapes. Progress may leave 0..1 for the back
 * and elastic curves, and a flash may end on 0. The overshoot argument changes its role with the
 * ease: amplitude for elastic, pull-back for back, number of moves for flash. Nothing is kept
 * between calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas with the same steepness, each shifted to its own low point. As 2.75 squared is
// 7.5625, they all reach 1 where they meet: at t = 1/2.75 the first gives 1, and the second gives
// 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1. The added constants and the shifts therefore
// have to change together.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic on normalised time t in (0, 1), with amplitude a and period p as a fraction of the
// duration. Below 1 the amplitude is taken as 1.
float ElasticShift(float& a, float p) {
    // The amplitude is raised through the reference, so the caller's own formula uses the
    // corrected value too. Without this, asin would get an argument above 1 and return NaN. At
    // exactly 1 both branches agree, since asin(1) is a quarter turn and gives p / 4.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / kTwoPi * std::asin(1.0f / a);
}

// The shift s makes the curve start at 0: at t = 0 the sine is -1/a, so the sum is a * (-1/a) + 1
// = 0. Call ElasticShift before using a, because it may change it.
float ElasticOut(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// The standard In form. It is the mirror of Out only while the amplitude is 1.
float ElasticIn(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
}

// Flash: `count` moves between start (0) and end (1); move i runs over [i/count, (i+1)/count],
// odd moves going back. Each move's own shape depends on the ease: linear, eased in, eased out or
// both. A period above 0 pulls the swings towards the final value as time goes on, below 0 it
// grows them from the start value; at 0 every flash keeps full strength.
float FlashValue(Ease ease, float t, float countRaw, float period) {
    // The move count arrives as a float and is rounded, with at least one move, which also keeps
    // the modulo and the step limit below valid.
    const int count = std::max(1, static_cast<int>(std::lround(countRaw)));
    const float scaled = t * static_cast<float>(count);
    int step = static_cast<int>(std::floor(scaled));
    // At t = 1 the floor gives count itself, one past the last move. Staying on the last move
    // makes s equal 1, its end: with 4 moves, step is 3 and s is 4 - 3 = 1.
    if (step >= count) step = count - 1;
    float s = scaled - static_cast<float>(step);
    switch (ease) {
        case Ease::InFlash: s = s * s; break;
        case Ease::OutFlash: s = 1.0f - (1.0f - s) * (1.0f - s); break;
        case Ease::InOutFlash: s = s < 0.5f ? 2.0f * s * s : 1.0f - 2.0f * (1.0f - s) * (1.0f - s); break;
        default: break;
    }
    const bool goingBack = (step % 2) == 1;
    // Easing was applied to s before this reversal, so a move back also follows its shape in its
    // own direction: with InFlash it leaves 1 slowly.
    float value = goingBack ? 1.0f - s : s;
    // An odd number of moves ends on 1, an even number back on 0.
    const float finalValue = (count % 2) == 1 ? 1.0f : 0.0f;
    period = std::clamp(period, -1.0f, 1.0f);
    if (period > 0.0f) {
        // With count 3, t = 0.5 and period 1, the second move is half done, so value is 0.5 and
        // finalValue is 1; the result is 1 - 0.5 * 0.5 = 0.75. With period -1 the branch below
        // gives 0.5 * 0.5 = 0.25.
        value = finalValue + (value - finalValue) * std::pow(1.0f - t, period);
    } else if (period < 0.0f) {
        value = value * std::pow(t, -period);
    }
    return value;
}

}  // namespace

// The enum's numeric value is the index, so this table must keep the order of the Ease
// declaration. Values past its end read as "Unset".
std::string_view EaseName(Ease ease) {
    static constexpr std::string_view names[] = {
        "Unset",     "Linear",     "InSine",      "OutSine",    "InOutSine",  "InQuad",    "OutQuad",
        "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",    "OutQuart",  "InOutQuart",
        "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",     "OutExpo",    "InOutExpo", "InCirc",
        "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic", "InOutElastic", "InBack",  "OutBack",
        "InOutBack", "InBounce",   "OutBounce",   "InOutBounce", "Flash",     "InFlash",   "OutFlash",
        "InOutFlash", "Custom"};
    const auto i = static_cast<std::size_t>(ease);
    return i < std::size(names) ? names[i] : std::string_view("Unset");
}

// Matches the exact spelling, including case. "Unset" and "Custom" lie outside the loop and are
// refused, and ease keeps its old value on failure.
bool ParseEase(std::string_view name, Ease& ease) {
    for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::Custom); ++i) {
        if (EaseName(static_cast<Ease>(i)) == name) {
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

float EaseValue(Ease ease, float time, float duration, float overshoot, float period) {
    // A tween without duration is already at its end, and returning here also avoids the division
    // below. Flashes still need evaluating at t = 1, because 4 moves end on 0 and 3 on 1. The
    // range test relies on the flash eases being adjacent in the enum.
    if (duration <= 0.0f) return ease >= Ease::Flash && ease <= Ease::InOutFlash ? FlashValue(ease, 1.0f, overshoot, period) : 1.0f;
    const float t = std::clamp(time / duration, 0.0f, 1.0f);
    // Every ease but the flashes ends on exactly 1, whatever its formula rounds to.
    if (t == 1.0f && (ease < Ease::Flash || ease > Ease::InOutFlash)) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { const float u = t - 1.0f; return u * u * u + 1.0f; }
        // The halves meet at 0.5. In the second, u runs from -1 to 0, so t = 0.75 gives u = -0.5
        // and 0.5 * -0.125 + 1 = 0.9375.
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { const float u = t - 1.0f; return 1.0f - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { const float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        // The power never reaches 0: at t = 0 it would give 2^-10, about 0.001, and the tween
        // would start with a small jump.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            if (t == 0.0f || t == 1.0f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        }
        // The max keeps the root's argument from dropping below 0, where sqrt returns NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: { const float u = t - 1.0f; return std::sqrt(std::max(0.0f, 1.0f - u * u)); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            // The period is given in seconds like the duration; 0 picks 0.3 of the duration.
            float p = period > 0.0f ? period / duration : 0.3f;
            // Each half below runs on doubled time, so this default of 0.45 is a fraction of one
            // half, not of the whole duration.
            if (ease == Ease::InOutElastic && period <= 0.0f) p = 0.3f * 1.5f;
            if (ease == Ease::InElastic) return ElasticIn(t, overshoot, p);
            if (ease == Ease::OutElastic) return ElasticOut(t, overshoot, p);
            if (t < 0.5f) return 0.5f * ElasticIn(2.0f * t, overshoot, p);
            return 0.5f + 0.5f * ElasticOut(2.0f * t - 1.0f, overshoot, p);
        }
        // Dips below 0 before rising: with overshoot 1, t = 0.25 gives 0.0625 * (0.5 - 1) =
        // -0.03125. Overshoot 0 leaves a plain cubic.
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // The halves join at 0.5 whatever s is: u = 1 gives 0.5 * (s + 1 - s), and u = -1
            // gives 0.5 * (-(s + 1) + s + 2).
            const float s = overshoot * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        // BounceOut played backwards and upside down, so the small bounces come first.
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t)) : 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashValue(ease, t, overshoot, period);
    }
    // Reached for a number that matches no case above; it is treated as linear.
    return t;
}

}  // namespace engine::tween
