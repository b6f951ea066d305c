#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardPack.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Template.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "shop/BundleData.h"
#include "shop/BundleItem.h"
#include "shop/MultiPackView.h"

namespace engine {
class Transform;
}  // namespace engine

// One tile of the shop's bundle rows: the goods as icons with amounts, title, store price,
// struck-through original price and discount badge. After a completed purchase it celebrates,
// grants the goods one after another, opens the granted packs one by one and leads back to the
// main menu.
class BundleView : public MultiPackView {
public:
    engine::Ref<engine::GameObject> discountContainer;
    engine::Ref<engine::ui::TextLabel> discountPercentageText;
    engine::Ref<engine::GameObject> tagContainer;
    engine::Template bundleItemTemplate;
    engine::Ref<engine::ui::RectTransform> bundleItemContainer;
    std::map<BundleItemType, std::shared_ptr<engine::render::Sprite>> bundleItemIcons;
    std::vector<engine::Ref<BundleItem>> bundleItems;
    BundleData _bundleData;
    std::vector<Trevant::Features::Cards::CardPack> cardPacks;

    virtual void Setup(const BundleData& data, const std::string& price, const std::string& originalPrice);
    void SetPriceText(const std::string& price, const std::string& originalPrice, float discountPercentage);
    void SetTitle(const std::string& title);
    std::shared_ptr<engine::render::Sprite> GetIconByType(BundleItemType type) const;
    static const BundleItemData* GetBundleItemOfType(const std::vector<BundleItemData>& list, BundleItemType type);

    void Show() override;
    void Hide(float delay) override;
    void TryBuy() override;
    void OnBuyResult(bool wasSuccessful);
    void DoBuySequence() override;
    void DoIdleSequence() override;
    void BuyConfirmedEffect();
    void DiscountHighlight();
    void RegisterCard(BundleItemType type, int amount);
    void GiveCardPackReward();
    void GiveCoinsReward(engine::Transform* origin, int amount);
    void GiveGemsReward(engine::Transform* origin, int amount);
    void GiveSkipitsReward(engine::Transform* origin, int amount);
    void GiveNoAdsReward(engine::Transform* origin);

protected:
    void OnDestroy() override;
    // Subscribes the highlight to the shop screen's openings, once.
    void SubscribeDiscountHighlight();
    // A new item of the data's `index`th good under `parent`, appended to `bundleItems`.
    BundleItem* AddItem(const BundleItemData& data, engine::Transform& parent);

private:
    engine::PerInstance<engine::Subscription> _shopOpened;
};

class SmallBundleView : public BundleView {
public:
    void Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) override;
};

class MediumBundleView : public BundleView {
public:
    engine::Template rowTemplate;
    engine::Ref<engine::ui::RectTransform> leftSideContentContainer;
    engine::Ref<engine::ui::RectTransform> verticalContentContainer;

    void Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) override;
};

class LargeBundleView : public BundleView {
public:
    engine::Ref<engine::ui::HorizontalLayoutGroup> bundleItemContainerGroup;
    engine::Ref<engine::ui::RectTransform> bgRays;

    void Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) override;
    void DoIdleSequence() override;
};
