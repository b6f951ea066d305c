#include "powerups/PowerUpViews.h"

#include "platform/runtime/Log.h"
#include "shop/AdsController.h"
#include "shop/SkipItsManager.h"

namespace PowerUpViews {

void ShowRewarded(std::function<void(bool)> onWatched, const std::string& placement, engine::ui::RectTransform* button,
                  std::string_view who) {
    if (SkipItsManager::IsSkipItsEnabled()) {
        SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(std::move(onWatched), placement, button);
    } else if (AdsController* ads = AdsController::Instance()) {
        ads->ShowRewarded(std::move(onWatched), placement);
    } else {
        engine::Log::Warning(std::string(who) + ": no ads controller; the video upgrade is not offered.");
    }
}

}  // namespace PowerUpViews
