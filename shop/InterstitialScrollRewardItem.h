#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "shop/InterstitialRewardType.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

// One cell of the ad break's reward reel: a prize kind with its icon and amount.
class InterstitialScrollRewardItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::TextLabel> amountText;

    InterstitialRewardType Type() const { return type; }
    int Amount() const { return amount; }
    void SetType(InterstitialRewardType value) { type = value; }
    void SetIcon(std::shared_ptr<engine::render::Sprite> picture);
    // Shown as "x" and the amount.
    void SetAmount(int value);

private:
    InterstitialRewardType type = InterstitialRewardType::Coins;
    int amount = 0;
};
