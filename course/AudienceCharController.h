#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Ref.h"

namespace engine::anim {
class Animator;
}

// A spectator: starts one of two dances after a short random delay, so a crowd never moves in step.
class AudienceCharController : public engine::Component {
public:
    // The longest wait before the dance starts, in seconds.
    static constexpr float MaxStartDelay = 2.0f;

    engine::Ref<engine::anim::Animator> animator;
    // The crowd draws from a generator of its own, so scenery never shifts the race's draws.
    engine::RandomGenerator random;

    void startAnim();

protected:
    void Start() override;
};
