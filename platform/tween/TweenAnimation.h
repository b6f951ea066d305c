#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace engine::tween {

enum class TweenAnimationKind {
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
};

// A tween of the object's own transform set up in designer data. `endValue` is the end
// position, Euler angles or scale, or the punch or shake strength.
struct TweenAnimationSettings {
    TweenAnimationKind kind = TweenAnimationKind::LocalMove;
    Vector3 endValue{0.0f};
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    bool relative = false;
    bool from = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::string id;
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;
};

// Designer data form: {"kind": "LocalMove", "endValue": [x, y, z], "duration", "ease": "OutBack",
// "loops", "loopType": "Restart"|"Yoyo"|"Incremental", "delay", "relative", "from", "autoPlay",
// "autoKill", "ignoreTimeScale", "id", "vibrato", "elasticity", "randomness"}; missing fields keep
// their defaults. False with `error` set when a name or a field is wrong (the rest still read).
bool ReadTweenAnimationSettings(const nlohmann::json& j, TweenAnimationSettings& out, std::string* error = nullptr);

// Plays its settings on its own transform. With auto-play the tween is made (or restarted) each
// time the component is enabled; it is linked to the object, so it dies with it.
class TweenAnimation : public Component {
public:
    TweenAnimationSettings settings;

    // Makes the tween if there is none alive, else resumes it.
    void Play();
    void Pause();
    // From the start again (made anew if it had been killed).
    void Restart();
    // Back to the start, paused.
    void Rewind();
    void Kill();
    const Tween& tween() const { return tween_; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Create();
    Tween tween_;
};

}  // namespace engine::tween
