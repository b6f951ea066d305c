/*
 * Holds the scene references, layout numbers and card of one deal. CardDealsView supplies the card
 * through Initialize; the preview, cost and buying methods then read it from here and return early
 * while it is null.
 */
#pragma once

#include <memory>

#include "cards/CardData.h"
#include "cards/CardRarity.h"
#include "cards/RarityStateView.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::SkinShop {

// A forward declaration is enough here, as the header uses only a reference and a Ref.
class CardDealsView;

// One daily card deal: the card's preview and rarity, its price, and the sold or for-sale state.
class CardDealWidget : public engine::Component {
public:
    // Horizontal offsets of the price group by digit count, so CostRootX can shift it as the
    // number gets wider.
    static constexpr float oneDigitCostRootPosX = -31.5f;
    static constexpr float twoDigitCostRootPosX = -16.2f;
    static constexpr float threeDigitCostRootX = 0.0f;
    // Target widths only; ResizePreview derives the height from the sprite's proportions.
    static constexpr float EpicPreviewWidth = 286.0f;
    static constexpr float PreviewWidth = 256.0f;
    static constexpr float FocusDelaySeconds = 0.25f;

    // Scene references; the code checks each for null before use, so a widget may leave some out.
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Image> previewImage;
    engine::Ref<Trevant::Features::Cards::RarityStateView> rarityStateView;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> coinsImage;
    engine::Ref<engine::ui::Image> gemsImage;
    engine::Ref<engine::ui::RectTransform> costRoot;
    engine::Ref<engine::ui::TextLabel> costText;
    engine::Ref<engine::ui::TextLabel> purchasedText;
    engine::Ref<engine::ui::ShineEffect> shine;
    engine::Color disabledColor{0.55f, 0.55f, 0.55f, 1.0f};
    // Only a starting value: Awake replaces it with the background image's own colour when there
    // is one.
    engine::Color enabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> newNotificationObject;
    engine::Ref<CardDealsView> cardDealsView;

    // Null until Initialize has run; the returned reference is to the widget's own pointer and
    // changes with the next deal.
    const std::shared_ptr<Trevant::Features::Cards::CardData>& CardData() const { return cardData; }

    void Initialize(CardDealsView& view, std::shared_ptr<Trevant::Features::Cards::CardData> card);
    void SetCardRarityAndPreview();
    void SetCost();
    void SetPurchasedState();
    void SetPurchasableState();
    void ResizePreview(CardRarity rarity);
    void Callback_OnBuyButtonClicked();
    void TryBuy(CurrencyType currencyType, int cost);
    void OnCardRevealComplete();
    void StopCardAnimation();
    // The price group's x for a cost: 0 for 100..999, -16.2 for 10..99, -31.5 for 1..9, else kept.
    static float CostRootX(int cost, float current);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnScreenClosed();

    std::shared_ptr<Trevant::Features::Cards::CardData> cardData;
    engine::PerInstance<engine::Subscription> _screenClosed;
};

}  // namespace Trevant::Features::SkinShop
