#pragma once

#include "platform/runtime/Ref.h"
#include "platform/tween/Tweens.h"

namespace Trevant::Common::Animation {

// Plays `animation` after `delay` seconds of unscaled time. The wait belongs to no object, so
// disabling the animation does not cancel it; a destroyed animation is not played.
template <class A>
void DelayedPlay(A& animation, float delay) {
    const engine::Ref<A> target(&animation);
    engine::tween::DelayedCall(
        delay,
        [target] {
            if (target) target->Play();
        },
        true);
}

}  // namespace Trevant::Common::Animation
