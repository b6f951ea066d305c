#pragma once

#include "platform/runtime/Component.h"

namespace engine::ui {

// A highlight that sweeps once across an image (its progress runs 0..1 over `duration`), or
// again and again with `loop`, `loopDelay` seconds apart. Headless it keeps its progress.
class ShineEffect : public Component {
public:
    float duration = 1.0f;
    bool loop = false;
    float loopDelay = 0.0f;
    bool playOnEnable = false;
    bool ignoreTimeScale = true;

    // From the start, or on from where it was.
    void Play(bool fromStart = true);
    // Stops where it is.
    void Stop() { playing_ = false; }
    // Back to the start, stopped.
    void Reset();
    bool IsPlaying() const { return playing_; }
    // Sweep progress 0..1.
    float location() const { return location_; }
    int completedSweeps() const { return sweeps_; }

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

private:
    bool playing_ = false;
    float location_ = 0.0f;
    float delayLeft_ = 0.0f;
    int sweeps_ = 0;
};

}  // namespace engine::ui
