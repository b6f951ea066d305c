#pragma once

#include "platform/runtime/Component.h"

// Base of every power-up effect. Effects are made once and re-activated, so a start clears
// isDisabled and an end does nothing when the effect has ended already.
class Powerup : public engine::Component {
public:
    bool isDisabled = true;
    // How often the effect was started; the effect controllers' own steps come with the effects.
    int startCount = 0;

    virtual void DisablePowerUp() {
        if (isDisabled) return;
        isDisabled = true;
        OnPowerUpDisabled();
    }

protected:
    void BeginPowerUp() {
        isDisabled = false;
        ++startCount;
    }
    virtual void OnPowerUpDisabled() {}
};
