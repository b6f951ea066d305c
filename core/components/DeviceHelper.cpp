/*
 * Compares the safe area with the full screen: 1080 by 2300 on a 1080 by 2400 screen gives true,
 * equal sizes false.
 */
#include "core/components/DeviceHelper.h"

#include "platform/input/Screen.h"

namespace Trevant::Common::Utils {

bool DeviceHelper::HasSafeArea() {
    const engine::input::ScreenRect area = engine::input::Screen::safeArea();
    return area.height < static_cast<float>(engine::input::Screen::height()) ||
           area.width < static_cast<float>(engine::input::Screen::width());
}

}  // namespace Trevant::Common::Utils
