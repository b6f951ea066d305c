#pragma once

#include "core/SingletonMB.h"

// The switches of the newer effects, from the NewVFX feature record.
class NewVFXManager : public SingletonMB<NewVFXManager> {
public:
    // The NewVFX feature is enabled.
    static bool IsEnabled();
    static bool CameraShake();
    static bool NewVFXEnabled();
};
