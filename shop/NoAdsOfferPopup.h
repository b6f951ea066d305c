#pragma once

#include "platform/runtime/Ref.h"
#include "ui/views/UIPopup.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

// The no-ads offer: its buy button purchases the kit's no-ads product through the shop, the
// close button dismisses it. A bought product closes it.
class NoAdsOfferPopup : public Trevant::UISystem::UIPopup {
public:
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> closeButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<NoAdsOfferPopup>(); }
    void Buy();
    void Dismiss() { Close(); }

protected:
    void Start() override;
};
