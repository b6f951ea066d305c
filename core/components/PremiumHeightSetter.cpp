/*
 * Sets the bottom edge of a rect once at start, and again whenever SetHeight is called, from the
 * banner configuration.
 */
#include "core/components/PremiumHeightSetter.h"

#include "core/components/DeviceHelper.h"
#include "core/features/FeatureManager.h"
#include "ui/navigation/NavigationBarHeightAdjuster.h"

namespace Trevant::Common::Utils {

void PremiumHeightSetter::Awake() {
    _rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
}

void PremiumHeightSetter::SetHeight() {
    engine::ui::RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    float bottom = DefaultBottom;
    if (FeatureManager::Configuration().BannerGamePlayOnly) {
        bottom = GamePlayOnlyBottom;
        // The safe area offset is taken off the gameplay-only value alone: an offset of 60 would
        // give 280 - 60 = 220.
        if (DeviceHelper::HasSafeArea())
            bottom -= UISystem::Navigation::NavigationBarHeightAdjuster::GetSafeAreaOffsetHeight();
    }
    rect->SetOffsetMin({rect->offsetMin().x, bottom});
}

}  // namespace Trevant::Common::Utils
