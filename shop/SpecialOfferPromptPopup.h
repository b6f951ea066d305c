#pragma once

#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "shop/PromptPopup.h"

// The timed special offer over the main menu; its buy button buys through the prompt's manager.
class SpecialOfferPromptPopup : public PromptPopup {
public:
    engine::Ref<engine::ui::Button> buyButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<SpecialOfferPromptPopup>(); }

protected:
    void Start() override;

private:
    engine::PerInstance<engine::Subscription> _buy;
};
