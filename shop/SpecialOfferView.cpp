/*
 * Fills the special offer's tile, keeps its countdown text current and plays the sequence that
 * hands out the goods after a purchase. Setup stores the amounts that the grants read later, so it
 * has to run before DoBuySequence. Show picks the layout with or without the countdown, and Update
 * then polls the prompt manager until Hide stops it. The purchase sequence runs through tween
 * callbacks: a good is focused, then granted by its own Give method, and the card pack's grant
 * also hides the tile. Callbacks that need the view hold a Ref and test it again when they run.
 */
#include "shop/SpecialOfferView.h"

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "screens/MainMenuScreen.h"
#include "shop/IAPShopManager.h"
#include "shop/IAPShopScreen.h"
#include "shop/SpecialOfferManager.h"
#include "shop/SpecialOfferPromptManager.h"
#include "shop/SpecialOfferPromptPopup.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

using engine::Vector3;
using Tracking::TransactionPlacement;

// Like the helpers below, it skips a reference that resolves to null, so a layout may leave out
// optional parts.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.get()) o->SetActive(value);
}

void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (engine::ui::TextLabel* l = label.get()) l->SetText(text);
}

void PlayShine(const engine::Ref<engine::ui::ShineEffect>& shine) {
    if (engine::ui::ShineEffect* s = shine.get()) s->Play(true);
}

engine::Transform* TransformOf(const engine::Ref<engine::ui::RectTransform>& rect) {
    engine::ui::RectTransform* r = rect.get();
    return r ? &r->transform() : nullptr;
}

// Read from the configuration at each call, so a changed setting takes effect at the next Show or
// card-pack grant.
bool PromptEnabled() { return FeatureManager::Configuration().SpecialOffer.Config().PromptEnabled; }

}  // namespace

void SpecialOfferView::Start() { specialOfferManager = SpecialOfferManager::Instance(); }

// May be called again to refresh the texts and amounts; the shop-open subscription is made only
// the first time, so the badge is not highlighted twice per opening.
void SpecialOfferView::Setup(const std::string& price, const std::string& originalPrice,
                             const std::string& discountPercent, int coinsQuantity, int gemsQuanity,
                             const std::string& packID, int cardsQuantity) {
    _id = IAPShopManager::SPECIAL_OFFER_ID;
    _coinsQuantity = coinsQuantity;
    _gemsQuanity = gemsQuanity;
    _cardsQuantity = cardsQuantity;
    SetCardPack(packID);
    SetText(priceText, price);
    SetText(originalPriceText, originalPrice);
    SetText(discountPercentText, discountPercent);
    SetText(coinsQuantityText, std::to_string(coinsQuantity));
    SetText(gemsQuantityText, std::to_string(gemsQuanity));
    DoIdleSequence();
    if (_shopOpened.value) return;
    engine::Ref<SpecialOfferView> self(this);
    _shopOpened.value = IAPShopScreen::OnShopScreenOpen->Subscribe([self] {
        if (SpecialOfferView* view = self.get()) view->DiscountHighlight();
    });
}

// Drops the shop-open subscription and ends the tweens on the badge's transform, which
// DiscountHighlight may have left running.
void SpecialOfferView::OnDestroy() {
    _shopOpened.value.Reset();
    if (engine::GameObject* badge = discountContainer.get()) engine::tween::Kill(badge->transform());
}

// The result is an index into packs, so the order of that vector has to match these numbers. An id
// that is not recognised falls back to 0, the small pack.
int SpecialOfferView::PackIDtoSprite(const std::string& id) {
    if (id == IAPShopManager::MEDIUM_CARD_PACKS_ID) return 1;
    if (id == IAPShopManager::LARGE_CARD_PACKS_ID) return 2;
    if (id == "endlevelcardpacks") return 3;
    return 0;
}

void SpecialOfferView::SetCardPack(const std::string& packID) {
    const auto index = static_cast<std::size_t>(PackIDtoSprite(packID));
    // The bounds check leaves the current picture in place when packs is too short: with three
    // sprites, "endlevelcardpacks" gives index 3 and nothing is set.
    if (engine::ui::Image* image = packVisual.get(); image && index < packs.size()) image->SetSprite(packs[index]);
}

void SpecialOfferView::Show() {
    SetActive(specialOfferContainer, true);
    gameObject().SetActive(true);
    SetCountdownLayout(PromptEnabled());
}

// Moves only the title's height and keeps its x. Turning the countdown on also resets the
// remembered second to -1, which no running countdown yields, so the next Update writes the text
// even if the second is the one shown before.
void SpecialOfferView::SetCountdownLayout(bool value) {
    if (engine::ui::TextLabel* title = titleText.get()) {
        engine::Transform& t = title->transform();
        t.SetLocalPosition(Vector3(t.localPosition().x, value ? TitleHeightWithCountdown : TitleHeightWithoutCountdown, 0.0f));
    }
    SetActive(promptCountdownTransform, value);
    if (value) {
        mustRefreshCountdown = true;
        _shownCountdownSeconds = -1;
    }
}

void SpecialOfferView::Update() {
    if (!mustRefreshCountdown) return;
    // Integer division drops the fraction: 90.7 s left gives 90, and the label is next rebuilt
    // when the value falls to 89.
    const long long seconds = SpecialOfferPromptManager::GetCountdownTimeSpan().Ticks() / engine::system::TimeSpan::TicksPerSecond;
    if (seconds == _shownCountdownSeconds) return;
    _shownCountdownSeconds = seconds;
    SetText(countdownText, SpecialOfferPromptManager::GetCountdownFormattedString());
}

void SpecialOfferView::Hide(float delay) {
    // While the purchase sequence has the tile marked busy, a hide request is dropped, not queued;
    // GiveCardPack clears the flag before it hides the tile itself.
    if (busy) return;
    mustRefreshCountdown = false;
    HideView(delay);
}

void SpecialOfferView::SetPromptPopupButtonsActive(bool value) { SetActive(promptPopupButtonsParentTransform, value); }

void SpecialOfferView::TryBuy() {
    engine::Log::Error("SpecialOfferView::TryBuy is not implemented: the offer is bought through its managers");
}

// Starts the endless turn of the rays and the sway of the four goods. DoFocusAnimation later kills
// the tweens on a good's transform before moving it.
void SpecialOfferView::DoIdleSequence() {
    // A full turn takes 15 s, or 24 degrees per second. Linear easing and incremental loops keep
    // the speed even where one turn runs into the next.
    if (engine::Transform* rays = TransformOf(bgRays))
        engine::tween::LocalRotate(*rays, Vector3(0.0f, 0.0f, -360.0f), 15.0f, engine::tween::RotateMode::LocalAxisAdd)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Incremental);
    // Neighbouring entries move in opposite directions and start 0.15 s apart, so the goods do not
    // sway in step.
    const struct {
        const engine::Ref<engine::ui::RectTransform>* item;
        float move;
        float delay;
    } idles[] = {{&gemsTransform, 12.5f, 0.0f},
                 {&cardPackTransform, -12.5f, 0.15f},
                 {&noAdsTransform, 12.5f, 0.3f},
                 {&coinsTransform, -12.5f, 0.45f}};
    for (const auto& idle : idles)
        if (engine::Transform* t = TransformOf(*idle.item)) DoIdleAnimation(*t, idle.move, 20.0f, 2.0f, idle.delay);
}

void SpecialOfferView::DiscountHighlight() {
    if (engine::GameObject* badge = discountContainer.get()) HighlightBadge(*badge, Vector3(1.0f), 1.25f);
}

// Celebrates the purchase and shrinks away the price, the old price and the discount badge. The
// goods themselves are left to DoBuySequence.
void SpecialOfferView::BuyConfirmedEffect() {
    if (auto* confetti = confettis_FX.get()) confetti->gameObject().SetActive(true);
    if (engine::GameObject* container = specialOfferContainer.get())
        engine::tween::PunchScale(container->transform(), Vector3(0.25f), scaleDuration, 10, 1.0f).SetEase(scaleEase);
    DoHideAnimation(priceText ? priceText->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr, 0.25f, 0.0f);
    DoHideAnimation(originalPriceText ? originalPriceText->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr,
                    0.25f, 0.0f);
    DoHideAnimation(discountContainer ? discountContainer->GetComponent<engine::ui::RectTransform>() : nullptr, 0.25f, 0.0f);
    engine::Ref<SpecialOfferView> self(this);
    // Runs when the window's punch ends, or at once if there is no window, so the effects stop and
    // the tile becomes busy in both cases.
    const auto celebrated = [self] {
        if (SpecialOfferView* view = self.get()) {
            view->StopAllFX();
            view->busy = true;
        }
    };
    if (engine::Transform* window = TransformOf(windowTransform))
        engine::tween::PunchScale(*window, Vector3(0.15f), scaleDuration, 10, 1.0f).SetEase(scaleEase).OnComplete(celebrated);
    else
        celebrated();
}

// Schedules the four grants at multiples of rewardsDelay. With a delay of 1 s, coins start at 0 s,
// gems at 1 s, no-ads at 2 s and the pack at 3 s; each grant follows about 0.5 s after its start,
// once the two 0.25 s moves are done. The pack has to stay last, because its grant hides the tile.
void SpecialOfferView::DoBuySequence() {
    BuyConfirmedEffect();
    engine::Ref<SpecialOfferView> self(this);
    const struct {
        int step;
        engine::Ref<engine::ui::RectTransform> item;
        void (SpecialOfferView::*grant)();
    } grants[] = {{0, coinsTransform, &SpecialOfferView::GiveCoins},
                  {1, gemsTransform, &SpecialOfferView::GiveGems},
                  {2, noAdsTransform, &SpecialOfferView::GiveNoAds},
                  {3, cardPackTransform, &SpecialOfferView::GiveCardPack}};
    for (const auto& g : grants) {
        // Copied out of the array because the callbacks run after this method has returned and the
        // array is gone.
        const auto item = g.item;
        const auto grant = g.grant;
        engine::tween::DelayedCall(
            rewardsDelay * static_cast<float>(g.step),
            [self, item, grant] {
                SpecialOfferView* view = self.get();
                if (!view) return;
                view->DoFocusAnimation(item.get(), 0.25f, 20.0f, 0.0f, [self, grant] {
                    if (SpecialOfferView* v = self.get()) (v->*grant)();
                });
            },
            true);
    }
}

// Brings an item to the focus point while scaling it, lowers it by moveDownDistance, and only then
// calls callBack. The grants hang on that callback, so it must be called on the path without an
// item too.
void SpecialOfferView::DoFocusAnimation(engine::ui::RectTransform* rect, float duration, float moveDownDistance, float delay,
                                        std::function<void()> callBack) {
    // With the mask off, the item is not clipped on its way to the focus point.
    if (auto* m = mask.get()) m->SetEnabled(false);
    if (!rect) {
        // A tile without this item still hands out its good.
        if (callBack) callBack();
        return;
    }
    engine::Transform& t = rect->transform();
    // Ends the idle sway first, as it would otherwise pull on the same transform during the
    // flight.
    engine::tween::Kill(t);
    const Vector3 start = t.localScale();
    engine::tween::Scale(t, Vector3(1.0f), duration).SetEase(scaleEase).SetUpdate(true);
    engine::tween::Scale(t, start * 1.5f, duration).SetEase(scaleEase).SetDelay(delay).SetUpdate(true);
    engine::ui::RectTransform* focus = focusTransform.get();
    // Without a focus point the target is the item's own position, so it stays in place but the
    // chain still runs to the callback.
    const Vector3 target = focus ? focus->transform().position() : t.position();
    engine::Ref<engine::Transform> ref(&t);
    const engine::tween::Ease ease = moveEase;
    engine::tween::Move(t, target, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetUpdate(true)
        .OnComplete([ref, ease, duration, moveDownDistance, callBack] {
            engine::Transform* moved = ref.get();
            if (!moved) return;
            // The drop is measured from where the flight ended, in local units: an item at y 100
            // with a distance of 20 ends at 80.
            engine::tween::LocalMoveY(*moved, moved->localPosition().y - moveDownDistance, duration)
                .SetEase(ease)
                .SetUpdate(true)
                .OnComplete([callBack] {
                    if (callBack) callBack();
                });
        });
}

// Shrinks an item to nothing and then deactivates its object. A null rect is ignored, which lets
// callers pass the result of a failed lookup. Being static, it holds a Ref to the object alone and
// does not depend on the view.
void SpecialOfferView::DoHideAnimation(engine::ui::RectTransform* rect, float duration, float delay) {
    if (!rect) return;
    engine::Transform& t = rect->transform();
    engine::tween::Kill(t);
    engine::Ref<engine::GameObject> object(&rect->gameObject());
    engine::tween::Scale(t, Vector3(0.0f), duration)
        .SetDelay(delay)
        .SetEase(engine::tween::Ease::InBounce)
        .SetUpdate(true)
        .OnComplete([object] {
            if (engine::GameObject* o = object.get()) o->SetActive(false);
        });
}

// The balance is added before the hide, which waits 0.25 s, so the icon is still on the tile when
// its transform is handed over as the origin.
void SpecialOfferView::GiveCoins() {
    PlayShine(coinsShine);
    SpecialOfferManager::AddBalance(CurrencyType::Coins, _coinsQuantity, TransactionPlacement::shop_special_offer,
                                    TransformOf(coinsTransform));
    DoHideAnimation(coinsTransform.get(), 0.25f, 0.25f);
}

void SpecialOfferView::GiveGems() {
    PlayShine(gemsShine);
    SpecialOfferManager::AddBalance(CurrencyType::Gems, _gemsQuanity, TransactionPlacement::shop_special_offer,
                                    TransformOf(gemsTransform));
    DoHideAnimation(gemsTransform.get(), 0.25f, 0.25f);
}

void SpecialOfferView::GiveNoAds() {
    PlayShine(noAdsShine);
    SpecialOfferManager::EnableNoAds();
    DoHideAnimation(noAdsTransform.get(), 0.25f, 0.25f);
}

// Opens the card pack and hides the tile. The placement is special_offer unless the prompt is
// enabled and its popup is active; then the popup is closed and special_offer_popup is reported.
void SpecialOfferView::GiveCardPack() {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (ui) ui->Clean();
    ScreenPlacement placement = ScreenPlacement::special_offer;
    if (PromptEnabled() && ui)
        if (SpecialOfferPromptPopup* prompt = ui->GetPopup<SpecialOfferPromptPopup>();
            prompt && prompt->gameObject().activeInHierarchy()) {
            ui->ClosePopup(prompt);
            placement = ScreenPlacement::special_offer_popup;
        }
    engine::Ref<SpecialOfferView> self(this);
    // With SkinShop on, an Epic pack is opened and the completion callback leads back to the main
    // menu. With it off, the opening screen deals _cardsQuantity cards and gets no callback.
    if (FeatureManager::Configuration().SkinShop) {
        if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance())
            packs->OpenCardPack(
                CardRarity::Epic,
                [self] {
                    if (SpecialOfferView* view = self.get()) view->HideAfterCardPackComplete();
                },
                placement);
    } else if (CardPackOpeningScreen* screen = ui ? ui->OpenScreen<CardPackOpeningScreen>() : nullptr) {
        // The large pack whatever the picture shows.
        screen->StartCardPackSequence(
            Trevant::Features::Cards::CardPack(std::string(IAPShopManager::LARGE_CARD_PACKS_ID), _cardsQuantity,
                                               CardRarity::None),
            placement, nullptr);
    }
    // Has to come before Hide, which returns at once while busy is set.
    busy = false;
    Hide(0.25f);
}

void SpecialOfferView::HideAfterCardPackComplete() {
    Hide(0.0f);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
    // The callback captures nothing and looks up the shop screen itself, so the scroll refresh
    // does not depend on this view still existing.
    engine::tween::DelayedCall(
        0.02f,
        [] {
            if (auto* ui = Trevant::UISystem::UIManager::Instance())
                if (auto* shop = ui->GetScreen<IAPShopScreen>()) shop->RefreshScrollRect();
        },
        true);
}

// Shines are reset as well as stopped; the two particle systems are only stopped.
void SpecialOfferView::StopAllFX() {
    if (auto* confetti = confettis_FX.get()) confetti->Stop();
    if (auto* sparkles = sparkles_FX.get()) sparkles->Stop();
    for (const auto* shine : {&buttonShine, &gemsShine, &cardPackShine, &noAdsShine, &coinsShine})
        if (engine::ui::ShineEffect* s = shine->get()) {
            s->Stop();
            s->Reset();
        }
}
