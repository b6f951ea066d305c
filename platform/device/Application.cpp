/*
 * Maps each platform to a fixed name; a value outside the enumerators falls back to "Desktop".
 */
#include "platform/device/Application.h"

namespace engine::device {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IOS: return "IOS";
        case RuntimePlatform::Desktop: return "Desktop";
    }
    return "Desktop";
}

}  // namespace engine::device
