/*
 * Swaps the popup's bundle: the old copy is destroyed first, and without a panel the new one hangs
 * under the popup.
 */
#include "shop/BundlePromptPopup.h"

#include "platform/runtime/Object.h"
#include "shop/BundleView.h"

void BundlePromptPopup::SetBundle(BundleView& bundleView) {
    if (BundleView* shown = _bundleView.get()) engine::Object::Destroy(shown->gameObject());
    engine::ui::RectTransform* panel = Popup.get();
    _bundleView = engine::Object::Instantiate(bundleView, panel ? &panel->transform() : &transform());
}
