#pragma once

// What both start-boost variants do to the player's racer at "GO!", and their shared timings.
class StartBoostJudging {
public:
    StartBoostJudging() = delete;

    // A burn-out brakes this long after "GO!"; the charge is reset this long after it.
    static constexpr float BrakeDelay = 0.1f;
    static constexpr float ResetDelay = 0.25f;
    static constexpr float BrakeFactor = 5.0f;
    // Classic build-up particles from the shake force.
    static constexpr float ClassicEmissionFactor = 80000.0f;
    static constexpr float ClassicMaxEmission = 100.0f;
    static constexpr float ClassicSideSizeFactor = 200.0f;

    static float ClassicEmissionRate(float force) {
        const float rate = force * ClassicEmissionFactor;
        return rate < ClassicMaxEmission ? rate : ClassicMaxEmission;
    }

    // A start boost of the player's racer for `duration` seconds, with its effects.
    static void BoostPlayer(float duration);
    // The burn-out brake of the player's racer.
    static void BrakePlayer(float durationFactor);
};
