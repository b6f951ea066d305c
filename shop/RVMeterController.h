#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

// The rewarded-video multiplier meter: a needle sweeping over multipliers, paused while a video
// for it is asked for. Its needle and zones come with the meter itself; until then it holds the
// multiplier it points at and whether it is paused.
class RVMeterController : public engine::Component {
public:
    engine::Event<int> OnMultiplierChanged;

    int Multiplier() const { return _multiplier; }
    bool IsPaused() const { return _paused; }
    void PauseMovement() { _paused = true; }
    void ResumeMovement() { _paused = false; }
    // The needle reached another multiplier.
    void SetMultiplier(int multiplier) {
        if (multiplier == _multiplier) return;
        _multiplier = multiplier;
        OnMultiplierChanged.Raise(multiplier);
    }

private:
    int _multiplier = 1;
    bool _paused = false;
};
