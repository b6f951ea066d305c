/*
 * Turns a date into fixed-width ISO text, and passes text to the clipboard service of the live
 * world.
 */
#include "platform/kit/KitExtensions.h"

#include "platform/device/Clipboard.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"

#include <cstdio>

namespace engine::kit {

std::string KitExtensions::ToIsoFormat(const system::DateTime& date) {
    char buffer[96];
    // Each field is zero-padded: 5 March 2024, 07:08:09 and 4 ms gives 2024-03-05T07:08:09.004Z.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second(), date.Millisecond());
    return buffer;
}

void KitExtensions::CopyToClipboard(std::string text) {
    World* world = World::Current();
    if (!world) {
        Log::Warning("No world: the text was not copied to the clipboard");
        return;
    }
    world->Service<device::Clipboard>().SetText(std::move(text));
}

}  // namespace engine::kit
