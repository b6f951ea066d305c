/*
 * Passes a rewarded-video request on to SkipItsManager and logs a warning when that returns false;
 * `onWatched` is moved into the call and can't be used afterwards.
 */
#include "powerups/PowerUpViews.h"

#include "platform/runtime/Log.h"
#include "shop/SkipItsManager.h"

namespace PowerUpViews {

void ShowRewarded(std::function<void(bool)> onWatched, const std::string& placement, engine::ui::RectTransform* button,
                  std::string_view who) {
    if (!SkipItsManager::ShowRewarded(std::move(onWatched), placement, button))
        engine::Log::Warning(std::string(who) + ": no ads controller; the video upgrade is not offered.");
}

}  // namespace PowerUpViews
