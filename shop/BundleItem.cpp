/*
 * Fills one good's icon and amount label; the type and amount stored here are what the bundle view
 * later reads to grant it.
 */
#include "shop/BundleItem.h"

#include <string>

#include "platform/runtime/GameObject.h"

void BundleItem::Setup(BundleItemType type, std::shared_ptr<engine::render::Sprite> icon, int amount) {
    _amount = amount;
    _type = type;
    if (engine::ui::Image* image = _icon.get()) image->SetSprite(std::move(icon));
    if (engine::ui::TextLabel* label = _amountText.get()) {
        label->SetText(std::to_string(amount));
        label->gameObject().SetActive(amount >= 0);
    }
}
