/*
 * Fills a shop bundle tile and hands out its goods once bought. Each size variant runs the base
 * Setup first, then adds its items, title and idle motion. A purchase passes from TryBuy through
 * OnBuyResult to DoBuySequence, which grants currencies and no-ads directly but only queues card
 * packs; GiveCardPackReward then opens that queue one pack at a time, called again as each opening
 * ends. The shop's busy state and the disabled buy button last until the queue is empty. Callbacks
 * hold a Ref to the view and do nothing once it is gone.
 */
#include "shop/BundleView.h"

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/MainMenuScreen.h"
#include "shop/BundlesManager.h"
#include "shop/IAPShopManager.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

using engine::Vector3;
using Tracking::TransactionPlacement;
using Trevant::Features::Cards::CardPack;

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.get()) o->SetActive(value);
}

void Rebuild(const engine::Ref<engine::ui::RectTransform>& rect) {
    if (engine::ui::RectTransform* r = rect.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

// Raised with true when a purchase succeeds, and with false when it fails or when the last queued
// pack is done, so each success needs GiveCardPackReward to reach its empty branch.
void RaiseBusy(bool busy) {
    if (IAPShopManager* shop = IAPShopManager::Instance()) shop->OnShopBusyInTransaction.Raise(busy);
}

void SetBuyable(const engine::Ref<engine::ui::Button>& button, bool value) {
    if (engine::ui::Button* b = button.get()) b->SetInteractable(value);
}

bool Has(BundleItemType type, int flag) { return (static_cast<int>(type) & flag) != 0; }

// A union of card-pack flags only, or a single pack flag.
bool IsCardPackUnion(BundleItemType type) {
    const int value = static_cast<int>(type);
    // Clearing the three pack bits must leave nothing: 24 (common and rare) leaves 0 and passes, 9
    // (coins and common) leaves 1 and fails. Zero is refused separately, since it would pass the
    // mask.
    return value != 0 && (value & ~(8 | 16 | 32)) == 0;
}

}  // namespace

// Adds no items itself; the variants do that after calling it. It has to run before SetTitle,
// which reads the stored bundle data, and before TryBuy, which buys by the stored id.
void BundleView::Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) {
    _bundleData = data;
    _id = data.id;
    SetActive(discountContainer, data.showDiscountBadge);
    SetActive(tagContainer, data.isPopular);
    if (data.showDiscountBadge) SubscribeDiscountHighlight();
    SetPriceText(price, originalPrice, data.discountPercent);
}

void BundleView::SubscribeDiscountHighlight() {
    engine::Ref<BundleView> self(this);
    // There is one slot, so a repeated call overwrites the earlier subscription; medium and large
    // views do this when the base Setup has already subscribed for a shown badge.
    _shopOpened.value = IAPShopScreen::OnShopScreenOpen->Subscribe([self] {
        if (BundleView* view = self.get()) view->DiscountHighlight();
    });
}

void BundleView::OnDestroy() {
    _shopOpened.value.Reset();
    // Stops tweens still running on the badge, so none goes on driving the transform of a
    // destroyed view.
    if (engine::GameObject* badge = discountContainer.get()) engine::tween::Kill(badge->transform());
}

void BundleView::SetPriceText(const std::string& price, const std::string& originalPrice, float discountPercentage) {
    if (engine::ui::TextLabel* label = priceText.get()) label->SetText(price);
    if (engine::ui::TextLabel* label = originalPriceText.get()) {
        label->SetText(originalPrice);
        // The original price shows only beside a discount; without one it would just repeat the
        // store price.
        label->gameObject().SetActive(discountPercentage != 0.0f);
    }
    if (engine::ui::TextLabel* label = discountPercentageText.get())
        label->SetText(engine::system::Format("{0}", discountPercentage) + "%");
}

void BundleView::SetTitle(const std::string& title) {
    if (engine::ui::TextLabel* label = titleText.get())
        label->SetText(_bundleData.overwrittenTitle.empty() ? title : _bundleData.overwrittenTitle);
}

std::shared_ptr<engine::render::Sprite> BundleView::GetIconByType(BundleItemType type) const {
    // The lookup is by exact value, so a union needs an icon entry of its own: rare and epic
    // together look up 48, not 16 or 32. A type without an entry gives null.
    const auto it = bundleItemIcons.find(type);
    return it == bundleItemIcons.end() ? nullptr : it->second;
}

// Returns the first exact match, so a union containing the type does not count. The pointer leads
// into `list` and holds only while that vector lives unchanged.
const BundleItemData* BundleView::GetBundleItemOfType(const std::vector<BundleItemData>& list, BundleItemType type) {
    for (const BundleItemData& item : list)
        if (item.type == type) return &item;
    return nullptr;
}

BundleItem* BundleView::AddItem(const BundleItemData& data, engine::Transform& parent) {
    engine::GameObject* object = engine::Object::Instantiate(bundleItemTemplate, &parent);
    BundleItem* item = object ? object->GetComponent<BundleItem>() : nullptr;
    if (!item) return nullptr;
    item->Setup(data.type, GetIconByType(data.type), data.amount);
    // The order of adding is the order in which DoBuySequence grants and the idle motion counts.
    // An object without a BundleItem component returns null above and never gets into this list.
    bundleItems.emplace_back(item);
    return item;
}

void BundleView::Show() { gameObject().SetActive(true); }

void BundleView::Hide(float delay) { HideView(delay); }

void BundleView::TryBuy() {
    // Disabled before the shop is asked, so a second tap cannot start another purchase while the
    // first is pending. Without a shop the failure path enables it again.
    SetBuyable(buyButton, false);
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) {
        OnBuyResult(false);
        return;
    }
    engine::Ref<BundleView> self(this);
    shop->Buy(_id, [self](bool success) {
        if (BundleView* view = self.get()) view->OnBuyResult(success);
    });
}

void BundleView::OnBuyResult(bool wasSuccessful) {
    // Success marks the shop busy for the whole hand-out and leaves the button disabled; failure
    // clears the busy state and gives the button back at once.
    RaiseBusy(wasSuccessful);
    if (wasSuccessful)
        DoBuySequence();
    else
        SetBuyable(buyButton, true);
}

void BundleView::BuyConfirmedEffect() {
    engine::tween::PunchScale(transform(), Vector3(0.25f), scaleDuration, 10, 1.0f).SetEase(scaleEase);
    // Stays set until GiveCardPackReward finds no pack left.
    busy = true;
}

// Builds a timed sequence from the items shown, not from the bundle data. Each currency grant is
// followed by a pause of `rewardsDelay`, while no-ads and pack entries add no pause. Packs are
// opened only on completion, so every currency has been granted before a pack screen covers the
// shop.
void BundleView::DoBuySequence() {
    BuyConfirmedEffect();
    engine::Ref<BundleView> self(this);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    for (const engine::Ref<BundleItem>& ref : bundleItems) {
        const BundleItem* item = ref.get();
        if (!item) continue;
        const BundleItemType type = item->Type();
        const int amount = item->Amount();
        engine::ui::RectTransform* rect = item->gameObject().GetComponent<engine::ui::RectTransform>();
        // The currency grant gets the item's place as its origin. It is held as a Ref because the
        // callback runs later, when the item may be gone and the origin is then null.
        engine::Ref<engine::Transform> origin(rect ? &rect->transform() : &item->transform());
        // Type and amount are read now and captured by value; only the view and the origin are
        // looked up again when the callback runs.
        const auto grant = [self, origin, amount](void (BundleView::*give)(engine::Transform*, int)) {
            return [self, origin, amount, give] {
                if (BundleView* view = self.get()) (view->*give)(origin.get(), amount);
            };
        };
        switch (type) {
            case BundleItemType::Coins:
                sequence.AppendCallback(grant(&BundleView::GiveCoinsReward)).AppendInterval(rewardsDelay);
                break;
            case BundleItemType::Gems:
                sequence.AppendCallback(grant(&BundleView::GiveGemsReward)).AppendInterval(rewardsDelay);
                break;
            case BundleItemType::Skipits:
                sequence.AppendCallback(grant(&BundleView::GiveSkipitsReward)).AppendInterval(rewardsDelay);
                break;
            case BundleItemType::NoAds:
                sequence.AppendCallback([self, origin] {
                    if (BundleView* view = self.get()) view->GiveNoAdsReward(origin.get());
                });
                break;
            default:
                // Unions land here because no case label matches them. Each flag set queues its
                // own packs: type 40 with amount 2 registers two common and two epic packs. A
                // mixed union such as coins with a pack grants nothing.
                if (!IsCardPackUnion(type)) break;
                for (const BundleItemType pack :
                     {BundleItemType::CommonCardPack, BundleItemType::RareCardPack, BundleItemType::EpicCardPack})
                    if (Has(type, static_cast<int>(pack)))
                        sequence.AppendCallback([self, pack, amount] {
                            if (BundleView* view = self.get()) view->RegisterCard(pack, amount);
                        });
                break;
        }
    }
    // The link ties the sequence to the view's object, so destroying the view ends the sequence
    // with it.
    sequence.SetLink(gameObject()).OnComplete([self] {
        if (BundleView* view = self.get()) view->GiveCardPackReward();
    });
}

// Maps one pack flag to a catalogue id and a rarity; common keeps the small-pack id set at the
// start. It expects a single flag, since a union would fall to the default and keep the rarity
// None.
void BundleView::RegisterCard(BundleItemType type, int amount) {
    std::string id(IAPShopManager::SMALL_CARD_PACKS_ID);
    CardRarity rarity = CardRarity::None;
    switch (type) {
        case BundleItemType::EpicCardPack:
            id = IAPShopManager::LARGE_CARD_PACKS_ID;
            rarity = CardRarity::Epic;
            break;
        case BundleItemType::RareCardPack:
            id = IAPShopManager::MEDIUM_CARD_PACKS_ID;
            rarity = CardRarity::Rare;
            break;
        case BundleItemType::CommonCardPack: rarity = CardRarity::Common; break;
        default: break;
    }
    // One queue entry per pack, so an amount of 3 leads to three openings; zero or a negative
    // amount queues none.
    for (int i = 0; i < amount; ++i) cardPacks.emplace_back(id, amount, rarity);
}

// Opens the front pack and hands itself on as the continuation, so the queue shrinks by one with
// each call until the empty branch ends the purchase. A bundle without packs goes straight to that
// branch.
void BundleView::GiveCardPackReward() {
    if (cardPacks.empty()) {
        busy = false;
        // Everything is handed out: the shop takes input again.
        RaiseBusy(false);
        if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
        SetBuyable(buyButton, true);
        return;
    }
    // Copied and removed before anything opens: the erase would invalidate a reference, and a
    // continuation that ran at once must already see the shorter queue.
    const CardPack pack = cardPacks.front();
    cardPacks.erase(cardPacks.begin());
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (ui) ui->Clean();
    engine::Ref<BundleView> self(this);
    auto next = [self] {
        if (BundleView* view = self.get()) view->GiveCardPackReward();
    };
    // The feature switch picks one of two ways to open a pack. Each returns after passing on
    // `next`, because falling through to the call at the end would start the following pack too
    // early.
    if (FeatureManager::Configuration().SkinShop) {
        if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance()) {
            packs->OpenCardPack(pack.CardRarity, next, ScreenPlacement::bundle);
            return;
        }
    } else if (CardPackOpeningScreen* screen = ui ? ui->OpenScreen<CardPackOpeningScreen>() : nullptr) {
        // The legacy opening's way on leads back here, so the next pack follows and the view ends
        // its busy state; the pack holds the item's amount of cards.
        screen->StartCardPackSequence(pack, ScreenPlacement::bundle, next);
        return;
    }
    // Nothing to open the pack with: the next one, so the view is not left busy.
    next();
}

// The three currency grants share this signature so that DoBuySequence can pass any of them as a
// member pointer.
void BundleView::GiveCoinsReward(engine::Transform* origin, int amount) {
    BundlesManager::AddBalance(CurrencyType::Coins, amount, TransactionPlacement::shop_bundle, origin);
}

void BundleView::GiveGemsReward(engine::Transform* origin, int amount) {
    BundlesManager::AddBalance(CurrencyType::Gems, amount, TransactionPlacement::shop_bundle, origin);
}

void BundleView::GiveSkipitsReward(engine::Transform* origin, int amount) {
    BundlesManager::AddBalance(CurrencyType::SkipIts, amount, TransactionPlacement::shop_bundle, origin);
}

void BundleView::GiveNoAdsReward(engine::Transform*) { BundlesManager::EnableNoAds(); }

void BundleView::DoIdleSequence() {
    // The last argument grows with the position, 0, 0.15 and 0.3 for the first three items, so
    // that neighbours do not move in step.
    for (std::size_t i = 0; i < bundleItems.size(); ++i)
        if (BundleItem* item = bundleItems[i].get(); item && item->Container())
            DoIdleAnimation(item->Container()->transform(), 10.0f, 20.0f, 2.0f, static_cast<float>(i) * 0.15f);
}

void BundleView::DiscountHighlight() {
    engine::GameObject* badgeObject = discountContainer.get();
    if (!badgeObject) return;
    Vector3 scale = badgeObject->transform().localScale();
    // A squared length below 1e-10 means a badge scaled to practically nothing; full size is used
    // instead, since a highlight based on zero would stay invisible.
    if (glm::dot(scale, scale) < 1e-10f) scale = Vector3(1.0f);
    HighlightBadge(*badgeObject, scale, 1.125f);
}

// ---- variants ----

void SmallBundleView::Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) {
    BundleView::Setup(data, price, originalPrice);
    if (engine::ui::RectTransform* container = bundleItemContainer.get())
        for (const BundleItemData& item : data.bundleItemDatas) AddItem(item, container->transform());
    Rebuild(bundleItemContainer);
    // BundlesManager raises this counter just before calling Setup, so the number must be read
    // here; a later small bundle raises it again.
    SetTitle("Entry Pack #" + std::to_string(BundlesManager::smallBundleAmount));
    DoIdleSequence();
}

void MediumBundleView::Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) {
    BundleView::Setup(data, price, originalPrice);
    SubscribeDiscountHighlight();
    engine::Transform* row = nullptr;
    for (std::size_t i = 0; i < data.bundleItemDatas.size(); ++i) {
        // A new row starts at indexes 0, 4 and 8, but good 0 goes to the left side. Six goods thus
        // give the left side good 0, the first row goods 1 to 3 and the second row goods 4 and 5.
        if (i % 4 == 0)
            if (engine::ui::RectTransform* vertical = verticalContentContainer.get())
                if (engine::GameObject* made = engine::Object::Instantiate(rowTemplate, &vertical->transform()))
                    row = &made->transform();
        if (i == 0) {
            engine::ui::RectTransform* left = leftSideContentContainer.get();
            BundleItem* item = left ? AddItem(data.bundleItemDatas[i], left->transform()) : nullptr;
            if (auto* rect = item ? item->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr) {
                // Anchors from 0 to 1 with zero offsets stretch the first good over the whole left
                // side.
                rect->SetAnchorMin(engine::Vector2(0.0f));
                rect->SetAnchorMax(engine::Vector2(1.0f));
                rect->SetOffsetMin(engine::Vector2(0.0f));
                rect->SetOffsetMax(engine::Vector2(0.0f));
            }
        } else if (row) {
            AddItem(data.bundleItemDatas[i], *row);
        }
    }
    // The containers are laid out before the view's own rectangle, so that it is measured with
    // their contents settled.
    Rebuild(verticalContentContainer);
    Rebuild(bundleItemContainer);
    if (auto* own = gameObject().GetComponent<engine::ui::RectTransform>())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
    SetTitle("Medium Pack #" + std::to_string(BundlesManager::mediumBundleAmount));
    DoIdleSequence();
}

namespace {

// The shift of an item's inner rectangle and the row's spacing, by item count: the goods of a
// large bundle stand in a zigzag.
bool LargeLayout(std::size_t n, std::size_t i, engine::Vector2& shift, float& spacing) {
    const bool even = i % 2 == 0;
    switch (n) {
        // The negative spacing makes neighbours overlap, more so the more goods there are: -110
        // for four, -155 for five, -180 for six.
        case 6: shift = even ? engine::Vector2(67.5f, -50.0f) : engine::Vector2(-67.5f, 150.0f); spacing = -180.0f; return true;
        case 5: shift = even ? engine::Vector2(0.0f, -50.0f) : engine::Vector2(0.0f, 135.0f); spacing = -155.0f; return true;
        case 4:
            // The outer two goods sit low and the inner two high, the inner ones also moved 20
            // units apart from each other.
            shift = i == 1 ? engine::Vector2(-20.0f, 50.0f) : i == 2 ? engine::Vector2(20.0f, 50.0f) : engine::Vector2(0.0f, -50.0f);
            spacing = -110.0f;
            return true;
        default: return false;
    }
}

}  // namespace

void LargeBundleView::Setup(const BundleData& data, const std::string& price, const std::string& originalPrice) {
    BundleView::Setup(data, price, originalPrice);
    SubscribeDiscountHighlight();
    engine::ui::RectTransform* container = bundleItemContainer.get();
    const std::size_t n = data.bundleItemDatas.size();
    for (std::size_t i = 0; container && i < n; ++i) {
        BundleItem* item = AddItem(data.bundleItemDatas[i], container->transform());
        engine::Vector2 shift(0.0f);
        float spacing = 0.0f;
        // Counts other than four to six have no zigzag, so those items keep their place and the
        // group its own spacing.
        if (!item || !LargeLayout(n, i, shift, spacing)) continue;
        // Only the inner rectangle moves. The layout group places the item itself, so the rebuild
        // below does not undo the shift.
        if (engine::ui::RectTransform* inner = item->Container())
            inner->SetAnchoredPosition(inner->anchoredPosition() + shift);
        if (auto* group = bundleItemContainerGroup.get()) group->SetSpacing(spacing);
    }
    Rebuild(bundleItemContainer);
    if (container && (n == 5 || n == 4)) {
        // The group is switched off after the rebuild has placed the items; otherwise the new
        // sibling order, meant for overlap, would also change their positions.
        if (auto* group = bundleItemContainerGroup.get()) group->SetEnabled(false);
        engine::Transform& t = container->transform();
        if (n == 5) {
            // Sibling order decides which item is drawn on top. Children 0 1 2 3 4 become 0 2 3 4
            // 1 and then 0 2 4 3 1, so the raised goods 1 and 3 end up over the low ones. The
            // second call counts on the first having run.
            t.GetChild(1)->SetSiblingIndex(4);
            t.GetChild(2)->SetSiblingIndex(3);
        } else {
            // With four goods the order becomes 1 0 2 3, which puts good 1 behind good 0.
            t.GetChild(1)->SetSiblingIndex(0);
        }
    }
    SetTitle("Premium Pack #" + std::to_string(BundlesManager::largeBundleAmount));
    DoIdleSequence();
}

void LargeBundleView::DoIdleSequence() {
    // Each loop adds a full turn in 15 seconds, without end; linear easing keeps the speed even
    // where one turn meets the next.
    if (engine::ui::RectTransform* rays = bgRays.get())
        engine::tween::LocalRotate(rays->transform(), Vector3(0.0f, 0.0f, -360.0f), 15.0f,
                                   engine::tween::RotateMode::LocalAxisAdd)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Incremental);
    // The last argument alternates between 0.15 and 0.3, so the low and the raised goods idle as
    // two groups.
    for (std::size_t i = 0; i < bundleItems.size(); ++i)
        if (BundleItem* item = bundleItems[i].get(); item && item->Container())
            DoIdleAnimation(item->Container()->transform(), 15.0f, 20.0f, 2.0f, i % 2 == 0 ? 0.15f : 0.3f);
}
