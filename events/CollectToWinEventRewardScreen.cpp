/*
 * Shows a won reward with the navigation bar out of the way and shrinks the reward graphics when
 * the player claims.
 */
#include "events/CollectToWinEventRewardScreen.h"

#include "events/CollectToWinEventManager.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::CollectToWinEvent {

PoolEventManager* CollectToWinEventRewardScreen::Manager() const {
    return _collectToWinEventManager ? _collectToWinEventManager.get() : CollectToWinEventManager::Instance();
}

void CollectToWinEventRewardScreen::Initialize(const RewardSettings& rewardSettings) {
    // The base fills in the reward before the bar is hidden; a missing bar does not stop the
    // reward from being shown.
    PoolEventRewardScreen::Initialize(rewardSettings);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
}

void CollectToWinEventRewardScreen::OnClaiming() {
    // Either object may be unset and is then skipped; both shrink to nothing together in a quarter
    // of a second.
    for (engine::GameObject* shrunk : {_coinsGemsGroup.get(), _rays.get()})
        if (shrunk)
            engine::tween::Scale(shrunk->transform(), 0.0f, ClaimShrinkDuration)
                .SetEase(engine::tween::Ease::OutBounce)
                .SetTarget(*shrunk);
}

}  // namespace Trevant::Features::CollectToWinEvent
