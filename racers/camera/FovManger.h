#pragma once

#include "core/SingletonMB.h"

enum class AnimatedFOVType : int { Jump = 0, Obstacles = 1, Speed_Boost = 2, FinalJump = 3, RaceStart = 4 };

// The one field-of-view manager: zooms the game camera on race events and returns it to its
// resting field of view. The start-up loader instantiates one of the two kinds per gameplay
// group; callers reach it only through this base.
class FovManger : public SingletonMB<FovManger> {
public:
    virtual bool IsEnabled() const = 0;
    virtual void DoAnimatedFOV(AnimatedFOVType type) = 0;
    virtual void StopAnimatedFOV() = 0;
    // Stops both tweens at once; the aspect-ratio field of view takes over again.
    virtual void Kill() = 0;

    // The feature switch both kinds report.
    static bool FeatureEnabled();
    // Shortcuts for callers: nothing when no manager exists.
    static void Animate(AnimatedFOVType type);
    static void Stop();
    static void KillRunning();
};

// The inert kind: it reports the switch and ignores every request.
class SimpleFovManager final : public FovManger {
public:
    bool IsEnabled() const override { return FeatureEnabled(); }
    void DoAnimatedFOV(AnimatedFOVType) override {}
    void StopAnimatedFOV() override {}
    void Kill() override {}
};
