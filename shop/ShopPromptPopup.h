#pragma once

#include <vector>

#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "shop/PromptPopup.h"

class MultiPackView;

// The shop prompt: a copy of one of the shop's bundle rows; tapping a copied bundle takes the
// player to the shop, to that row, and buys the original bundle there.
class ShopPromptPopup : public PromptPopup {
public:
    // Delays of the scroll to the row and of the purchase after a tap, in scaled time.
    static constexpr float FocusDelaySeconds = 0.25f;
    static constexpr float BuyDelaySeconds = 1.0f;

    engine::Ref<engine::ui::RectTransform> contentContainer;
    engine::Ref<engine::ui::TextLabel> titleText;
    // Not wired: the copied bundles buy.
    engine::Ref<engine::ui::Button> buyButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<ShopPromptPopup>(); }
    // Replaces the content with a copy of the row `content`.
    void SetContent(engine::GameObject& content);
    void TryBuy(const engine::Ref<engine::GameObject>& content, const engine::Ref<MultiPackView>& originalMultiPack);

private:
    engine::PerInstance<std::vector<engine::Subscription>> _copiedClicks;
};
