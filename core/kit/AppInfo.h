#pragma once

#include "core/kit/KelmorTarvo.h"
#include "platform/device/Application.h"

// What the publisher kit knows of the application.
class AppInfo {
public:
    AppInfo() = delete;

    // The application's numeric version code.
    static int GetVersionCode() {
        KelmorTarvo::Kit();  // the same live-world rule as every kit call
        return engine::World::Current()->Service<engine::device::Application>().VersionCode();
    }
};
