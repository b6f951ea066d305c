#pragma once

#include <string_view>

namespace engine::tween {

// Easing functions. `Unset` means "use the manager's default ease" (OutQuad unless changed).
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    // Set by SetEase(curve) or SetEase(function); never passed to EaseValue.
    Custom,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

std::string_view EaseName(Ease ease);
// The ease of that exact name ("OutBack"); false (ease untouched) for an unknown name.
bool ParseEase(std::string_view name, Ease& ease);

// Eased progress for `time` in [0, duration]. `overshootOrAmplitude` is the Back overshoot, the
// Elastic amplitude or the Flash count; `period` is the Elastic period (0: 0.3 x duration) or the
// Flash period in [-1, 1] (0: every flash at full strength, above 0 fading, below 0 growing).
// Returns 0 at time 0 and 1 (or the Flash end) at the end; Back, Elastic and Bounce may leave [0, 1].
float EaseValue(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                float period = 0.0f);

}  // namespace engine::tween
