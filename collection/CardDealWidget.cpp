/*
 * Shows one daily deal and runs its purchase. The view hands over a card, from which the preview,
 * rarity frame and price are drawn first, and the sold or for-sale look is laid over them last. A
 * click looks the price up again, charges the wallet, marks the deal sold and then hands the card
 * over through the pack reveal or directly. Both ways end by opening the shop tab and moving its
 * focus to the deals.
 */
#include "collection/CardDealWidget.h"

#include "cards/CardManager.h"
#include "cards/CardPackManager.h"
#include "collection/CardDealsManager.h"
#include "collection/CardDealsView.h"
#include "core/currency/CurrencyManager.h"
#include "core/data/DataManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/AnalyticsController.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"
#include "ui/animation/UIRotatingAnimation.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::SkinShop {

using Cards::CardManager;

namespace {

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

float CardDealWidget::CostRootX(int cost, float current) {
    if (cost >= 100 && cost <= 999) return threeDigitCostRootX;
    if (cost >= 10 && cost <= 99) return twoDigitCostRootPosX;
    if (cost >= 1 && cost <= 9) return oneDigitCostRootPosX;
    return current;
}

void CardDealWidget::Awake() {
    // Keeps the colour authored on the background before a state recolours it; SetPurchasableState
    // paints this colour back.
    if (engine::ui::Image* background = backgroundImage.get()) enabledColor = background->color();
}

void CardDealWidget::Start() {
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        _screenClosed.value = ui->OnScreenClosed.Subscribe([this](Trevant::UISystem::UIScreen* screen) {
            if (dynamic_cast<IAPShopScreen*>(screen)) OnScreenClosed();
        });
}

// The callback captures a bare pointer to this widget, so the subscription must end with the
// widget.
void CardDealWidget::OnDestroy() { _screenClosed.value.Reset(); }

void CardDealWidget::OnScreenClosed() {
    if (engine::GameObject* badge = newNotificationObject.get()) badge->SetActive(false);
}

// Can run again on the same widget when new deals are drawn. The sold state has to come after the
// preview and cost steps, because those start the Epic shine and show a currency icon, which
// SetPurchasedState turns off again.
void CardDealWidget::Initialize(CardDealsView& view, std::shared_ptr<Cards::CardData> card) {
    cardDealsView = engine::Ref<CardDealsView>(&view);
    cardData = std::move(card);
    if (engine::GameObject* badge = newNotificationObject.get()) badge->SetActive(true);
    SetCardRarityAndPreview();
    SetCost();
    if (cardData && cardData->IsUnlocked())
        SetPurchasedState();
    else
        SetPurchasableState();
}

void CardDealWidget::SetCardRarityAndPreview() {
    if (!cardData) return;
    const CardRarity rarity = cardData->Settings().rarity;
    if (engine::ui::Image* preview = previewImage.get()) {
        if (const CardManager* cards = CardManager::Instance()) preview->SetSprite(cards->GetView(cardData->Settings().id).preview);
        ResizePreview(rarity);
    }
    if (auto* frame = rarityStateView.get()) frame->SetRarity(*cardData);
    if (engine::ui::ShineEffect* effect = shine.get()) {
        if (rarity == CardRarity::Epic) effect->Play();
        else effect->Stop();
    }
}

void CardDealWidget::ResizePreview(CardRarity rarity) {
    engine::ui::Image* preview = previewImage.get();
    if (!preview) return;
    // Starts from the sprite's own size, so repeated calls don't scale an already scaled preview.
    // A 512x640 sprite becomes 286x357.5 for Epic and 256x320 otherwise.
    preview->SetNativeSize();
    engine::ui::RectTransform& rect = preview->rectTransform();
    const engine::Vector2 size = rect.sizeDelta();
    const float width = rarity == CardRarity::Epic ? EpicPreviewWidth : PreviewWidth;
    const float scale = size.x > 0.0f ? width / size.x : 1.0f;
    rect.SetSizeDelta(engine::Vector2(width, size.y * scale));
}

void CardDealWidget::SetCost() {
    const CardDealsManager* deals = CardDealsManager::Instance();
    if (!deals || !cardData) return;
    CurrencyType currency = CurrencyType::None;
    int cost = 0;
    // A rarity without a price gives None and 0: both icons are hidden, the label reads 0 and the
    // price group keeps its x.
    deals->GetCardDealCurrencyAndCost(cardData->Settings().rarity, currency, cost);
    SetActive(gemsImage.get(), currency == CurrencyType::Gems);
    SetActive(coinsImage.get(), currency == CurrencyType::Coins);
    if (engine::ui::TextLabel* label = costText.get()) label->SetText(std::to_string(cost));
    if (engine::ui::RectTransform* root = costRoot.get()) {
        engine::Vector2 position = root->anchoredPosition();
        position.x = CostRootX(cost, position.x);
        root->SetAnchoredPosition(position);
    }
}

void CardDealWidget::SetPurchasedState() {
    if (engine::ui::Button* button = buyButton.get()) button->SetInteractable(false);
    if (engine::ui::Image* background = backgroundImage.get()) background->SetColor(disabledColor);
    SetActive(purchasedText.get(), true);
    SetActive(costText.get(), false);
    SetActive(coinsImage.get(), false);
    SetActive(gemsImage.get(), false);
    if (engine::ui::ShineEffect* effect = shine.get()) effect->Stop();
    if (engine::GameObject* badge = newNotificationObject.get()) badge->SetActive(false);
    StopCardAnimation();
}

// The spin component sits on the preview's grandparent. It is stopped and destroyed, and the
// rotation is reset even when no such component is found, so a sold card rests upright whatever
// angle it had reached.
void CardDealWidget::StopCardAnimation() {
    engine::ui::Image* preview = previewImage.get();
    engine::Transform* parent = preview ? preview->transform().parent() : nullptr;
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (!grandparent) return;
    if (auto* rotation = grandparent->gameObject().GetComponent<Trevant::Common::Animation::UIRotatingAnimation>()) {
        rotation->Stop();
        engine::Object::Destroy(rotation);
    }
    grandparent->SetLocalRotation(engine::Quat::identity);
}

void CardDealWidget::SetPurchasableState() {
    if (engine::ui::Button* button = buyButton.get()) button->SetInteractable(true);
    if (engine::ui::Image* background = backgroundImage.get()) background->SetColor(enabledColor);
    SetActive(purchasedText.get(), false);
}

// The price is looked up at the click, not kept from SetCost, so a configuration changed in
// between charges the new amount.
void CardDealWidget::Callback_OnBuyButtonClicked() {
    const CardDealsManager* deals = CardDealsManager::Instance();
    if (!deals || !cardData) return;
    CurrencyType currency = CurrencyType::None;
    int cost = 0;
    deals->GetCardDealCurrencyAndCost(cardData->Settings().rarity, currency, cost);
    TryBuy(currency, cost);
}

void CardDealWidget::TryBuy(CurrencyType currencyType, int cost) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet || !cardData) return;
    // Too little balance changes nothing but the toast, which is placed by the buy button's
    // rectangle and needs the view.
    if (!wallet->IsEnoughBalance(currencyType, cost)) {
        CardDealsView* view = cardDealsView.get();
        engine::ui::Button* button = buyButton.get();
        auto* rect = button ? button->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
        if (view && rect) view->SetCantBuyToastActive(*rect, currencyType);
        return;
    }
    wallet->RemoveBalance(currencyType, cost, Tracking::TransactionPlacement::card_deal);
    AnalyticsController::CardDealPurchased(cardData->Settings().id, DataManager::GetRaceSettings().RaceNum + 1);
    // Turns the button off before the reveal opens, so another click meanwhile can't charge a
    // second time.
    SetPurchasedState();
    // The pack screen's single-card reveal gives the card; without it the card is given here.
    if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance()) {
        // The reveal may outlast the widget, so the callback holds a Ref and does nothing once the
        // widget is gone.
        packs->OpenCard(cardData, [self = engine::Ref<CardDealWidget>(this)] {
            if (CardDealWidget* widget = self.get()) widget->OnCardRevealComplete();
        });
        return;
    }
    if (CardManager* cards = CardManager::Instance()) cards->AddCardCount(cardData->Settings().id, 1, "card_deal");
    OnCardRevealComplete();
}

void CardDealWidget::OnCardRevealComplete() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<IAPShopScreen>();
    // The focus waits 0.25 seconds after the tab is opened. The callback captures nothing and
    // finds the screen anew, so it doesn't depend on this widget still existing.
    engine::tween::DelayedCall(FocusDelaySeconds, [] {
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            if (IAPShopScreen* screen = ui->GetScreen<IAPShopScreen>()) screen->FocusOnCardDeals();
    }, true);
}

}  // namespace Trevant::Features::SkinShop
