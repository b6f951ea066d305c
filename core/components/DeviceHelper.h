#pragma once

namespace Trevant::Common::Utils {

class DeviceHelper {
public:
    DeviceHelper() = delete;

    // The safe area is lower or narrower than the screen.
    static bool HasSafeArea();
};

}  // namespace Trevant::Common::Utils
