#pragma once

#include "platform/tween/Tween.h"
#include "racers/camera/AnimatedFOVConfig.h"
#include "racers/camera/FovManger.h"

// The animating field-of-view manager: each zoom is a tween of the game camera's field of view,
// and a return tweens it back to the aspect-ratio component's resting value.
class AnimatedFOVManager final : public FovManger {
public:
    AnimatedFOVConfig Config;
    engine::tween::Tween DoAnimatedFOVSequence;
    engine::tween::Tween StopAnimatedFOVSequence;

    bool IsEnabled() const override { return FeatureEnabled(); }
    void DoAnimatedFOV(AnimatedFOVType type) override;
    void StopAnimatedFOV() override;
    void Kill() override;
    void ForceStopAnimatedFOV();

protected:
    void Start() override;
};
