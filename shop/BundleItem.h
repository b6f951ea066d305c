#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shop/BundleData.h"

namespace engine::render {
class Sprite;
}  // namespace engine::render

// One good shown in a bundle view: its icon and amount; `container` moves and idles.
class BundleItem : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> container;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::TextLabel> _amountText;
    int _amount = 0;
    BundleItemType _type = BundleItemType::Coins;

    int Amount() const { return _amount; }
    BundleItemType Type() const { return _type; }
    engine::ui::RectTransform* Container() const { return container.get(); }

    // A negative amount hides the amount label.
    void Setup(BundleItemType type, std::shared_ptr<engine::render::Sprite> icon, int amount);
};

// Marks a bundle item showing a currency; no behaviour.
class BundleCurrencyItem : public engine::Component {};
