#pragma once

#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "shop/PromptPopup.h"

class BundleView;

// A bundle offered on its own: a copy of a shop bundle view in the popup's panel, with confetti;
// "no thanks" comes only after a few seconds. Its buy button does nothing of its own: the copied
// view buys.
class BundlePromptPopup : public PromptPopup {
public:
    engine::Ref<engine::ui::Button> buyButton;
    // The copy shown.
    engine::Ref<BundleView> _bundleView;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<BundlePromptPopup>(); }
    // Replaces the copy shown with a new copy of `bundleView` in the panel.
    void SetBundle(BundleView& bundleView);
};
