/*
 * Runs the base popup's start, then sends buy-button clicks to the prompt manager, looked up anew
 * at each click.
 */
#include "shop/SpecialOfferPromptPopup.h"

#include "shop/SpecialOfferPromptManager.h"

void SpecialOfferPromptPopup::Start() {
    PromptPopup::Start();
    if (engine::ui::Button* button = buyButton.get())
        _buy.value = button->onClick.Subscribe([] {
            if (auto* prompt = SpecialOfferPromptManager::Instance()) prompt->TryBuy();
        });
}
