/*
 * Fills one reel cell; the amount is kept even without a label, so 5 reads back as 5 and shows as
 * "x5".
 */
#include "shop/InterstitialScrollRewardItem.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

void InterstitialScrollRewardItem::SetIcon(std::shared_ptr<engine::render::Sprite> picture) {
    if (engine::ui::Image* image = icon.get()) image->SetSprite(std::move(picture));
}

void InterstitialScrollRewardItem::SetAmount(int value) {
    amount = value;
    if (engine::ui::TextLabel* label = amountText.get()) label->SetText("x" + std::to_string(value));
}
