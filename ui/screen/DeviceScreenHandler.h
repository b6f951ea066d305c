#pragma once

#include "platform/runtime/Component.h"

// Lowers the rendering load on Android 6.0 and older: a near far-clipping distance and the lowest
// quality level. Runs once, when created.
class DeviceScreenHandler : public engine::Component {
public:
    static constexpr int OldAndroidSdkLevel = 23;
    static constexpr float OldAndroidFarClip = 500.0f;

protected:
    void Awake() override;
};
