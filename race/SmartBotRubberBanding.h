#pragma once

#include "core/SingletonMB.h"

// One-instance rubber banding of the smart bots.
class SmartBotRubberBanding : public SingletonMB<SmartBotRubberBanding> {
public:
    // Whether the bots' speeds follow the player; the speed rules come with the rubber banding.
    bool IsActive() const { return _isActive; }
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

private:
    bool _isActive = false;
};
