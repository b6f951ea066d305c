/*
 * Runs the opening of a rarity pack, or of one single card, from the draw to the way out. An entry
 * call stores its context, resets the last run, builds the card list and shows the screen; after
 * that the flow is a chain of callbacks: reveal flight, slot flight, landing, next card. The
 * current-card fields, the running sequence and the opening counter are shared by these steps, so
 * Reset must come before a new list is filled. When the pack ends, a delayed routine shows the
 * buttons, which lead to an extra pack, to the next cup or back through the stored callback.
 */
#include "cards/CardPackScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "cards/CardManager.h"
#include "cards/CardPackBonusView.h"
#include "cards/CardPackGridView.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackV2View.h"
#include "cards/CardSettings.h"
#include "cards/CardViewActions.h"
#include "cards/AdsFreePeriodCardSettings.h"
#include "cards/CurrencyCardSettings.h"
#include "cards/FlightParams.h"
#include "cards/PackFeedback.h"
#include "cards/RarityCardView.h"
#include "collection/missions/MissionsReportController.h"
#include "core/audio/AudioLibrary.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "course/LevelManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"
#include "shop/IAPShopManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Cards {

namespace {

using PackFeedback::Config;
using PackFeedback::Haptic;
using PackFeedback::PlaySfx;
using ViewParts::SetObjectActive;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;
using Trevant::UISystem::UIManager;
using Trevant::UISystem::Navigation::NavigationBar;

::CardRarity RarityOf(const CardDataWrapper& card) {
    // A wrapper without card data reads as None, so callers can pass a rarity on without testing
    // the data first.
    return card.CardData ? card.CardData->Settings().rarity : ::CardRarity::None;
}

// The catalogue's products as the offer reads them; an entry the catalogue lacks is left out.
std::vector<ShopProduct> OfferedProducts(const std::vector<IAPShopManager::Product*>& products) {
    // Catalogue order is kept, which later decides between products of equal price or quantity.
    std::vector<ShopProduct> offered;
    for (const IAPShopManager::Product* product : products)
        if (product) offered.push_back({product->Id, product->Price, product->Quantity});
    return offered;
}

}  // namespace

// ---- the extra-pack offer ----

const ShopProduct* ChooseExtraPack(const std::vector<ShopProduct>& packs, int gems) {
    // Picks the dearest pack the gems can pay for, or the dearest of all when none is affordable.
    // With prices 100, 300 and 500, a balance of 350 gives 300, and a balance of 50 gives 500,
    // which then leads to the gem top-up. The result points into `packs`, so it lasts only as long
    // as that vector is unchanged.
    if (packs.empty()) return nullptr;
    std::vector<const ShopProduct*> byPrice;
    for (const ShopProduct& product : packs) byPrice.push_back(&product);
    // The sort is stable, so of two packs at one price the one listed first in the catalogue wins.
    std::stable_sort(byPrice.begin(), byPrice.end(),
                     [](const ShopProduct* a, const ShopProduct* b) { return a->Price > b->Price; });
    for (const ShopProduct* product : byPrice)
        if (product->Price <= static_cast<float>(gems)) return product;
    return byPrice.front();
}

// Picks the smallest gem pack that covers the shortfall on its own. With packs of 80, 500 and
// 1200, a shortfall of 200 gives 500; a shortfall of 2000 gives null, as packs are not combined.
// The result points into `gemPacks`.
const ShopProduct* ChooseGemTopUp(const std::vector<ShopProduct>& gemPacks, int missing) {
    std::vector<const ShopProduct*> byQuantity;
    for (const ShopProduct& product : gemPacks) byQuantity.push_back(&product);
    std::stable_sort(byQuantity.begin(), byQuantity.end(),
                     [](const ShopProduct* a, const ShopProduct* b) { return a->Quantity < b->Quantity; });
    for (const ShopProduct* product : byQuantity)
        if (product->Quantity >= missing) return product;
    return nullptr;
}

// ---- opening ----

void CardPackScreen::Start() {
    UIScreen::Start();
    // An opening may have bound the buttons already; the guard in BindButtons makes this call
    // harmless then.
    BindButtons();
}

// Called from Start and from both ways of opening, because a pack can be opened before Start has
// run. The flag keeps a handler from being added twice, which would run one click two times. It is
// set even when a button reference is empty, so the references must be in place before the first
// call.
void CardPackScreen::BindButtons() {
    if (_buttonsBound) return;
    _buttonsBound = true;
    if (engine::ui::Button* b = buyButton.get()) b->onClick.Add(this, &CardPackScreen::Callback_OnPackBuyButtonClicked);
    if (engine::ui::Button* b = continueButton.get())
        b->onClick.Add(this, &CardPackScreen::Callback_OnContinueButtonClicked);
    if (engine::ui::Button* b = playAgainButton.get()) b->onClick.Add(this, &CardPackScreen::OnPlayAgainClicked);
}

// Stores what belongs to one opening and must survive Reset. Clearing `_left` here re-arms the
// button handlers, which ignore presses once the screen has been left.
void CardPackScreen::Keep(const RarirySettings* settings, std::function<void()> callback, ScreenPlacement placement) {
    _settings = settings;
    OnCompleteCallBack = std::move(callback);
    _placement = placement;
    _predefinedCards.clear();
    _singleCard.reset();
    _replayedPack = false;
    _left = false;
}

// Clears the last run: destroys its card views, hides the buttons and stops its flights. It leaves
// the callback, placement and settings alone, so Keep may run before it.
void CardPackScreen::Reset() {
    for (const auto& view : cardViews)
        if (RarityCardView* v = view.get()) engine::Object::Destroy(v->gameObject());
    SetObjectActive(buyButton, false);
    SetObjectActive(playAgainButton, false);
    SetObjectActive(continueButton, false);
    if (CardPackBonusView* bonus = _bonusView.get()) bonus->OnReset();
    if (CardPackV2View* view = pack.get()) view->Reset();
    // Both tweens end in callbacks that act on the current card, so they must not outlive the
    // cards of their run.
    _sequence.Kill();
    _revealTween.Kill();
    cards.clear();
    cardViews.clear();
    _canSkip = false;
    // RevealCards adds one before it reads, so the first card is index 0. A negative index also
    // tells OnApplicationQuit that no card is out yet.
    cardIndex = -1;
    _currentCardData = {};
    _currentCardView = nullptr;
    _currentCardTransform = nullptr;
    _currentGranted = false;
    _hasOffer = false;
    // A DelayedEndStep still waiting from the previous opening compares this number and gives up,
    // so it can't show buttons over the new pack.
    ++_opening;
}

// Draws the free cards itself. With no manager or no drop the list stays empty, and StartOpening
// then adds only the bonus cards, if there are any.
void CardPackScreen::OpenCardPack(const RarirySettings& settings, std::function<void()> callback,
                                  ScreenPlacement placement) {
    Keep(&settings, std::move(callback), placement);
    std::vector<CardDataWrapper> drawn;
    if (CardManager* manager = CardManager::Instance())
        if (auto drop = manager->DropCards(settings.cardPackRarity)) drawn = std::move(*drop);
    StartOpening(std::move(drawn));
}

void CardPackScreen::OpenCardPackWithPredefinedCards(std::vector<CardDataWrapper> predefinedCards,
                                                     const RarirySettings& settings, std::function<void()> callback,
                                                     ScreenPlacement placement) {
    Keep(&settings, std::move(callback), placement);
    // Set after Keep, which clears the stored list. StartOpening takes its own copy, so this one
    // stays whole while the pack is played.
    _predefinedCards = std::move(predefinedCards);
    StartOpening(_predefinedCards);
}

// Builds the full card list and hands control to the pack view, whose callback starts the reveal
// chain. The order matters: Reset empties `cards`, the bonus is added next, and only then is the
// final count known to the grid, the analytics and the pack view.
void CardPackScreen::StartOpening(std::vector<CardDataWrapper> freeCards) {
    BindButtons();
    _isSingleCard = false;
    Reset();
    const ::CardRarity rarity = _settings ? _settings->cardPackRarity : ::CardRarity::None;
    cards = std::move(freeCards);
    std::vector<CardDataWrapper> bonus;
    if (CardManager* manager = CardManager::Instance())
        if (auto drop = manager->DropBonusCards(rarity)) bonus = std::move(*drop);
    CardPackBonusView* bonusView = _bonusView.get();
    // Without a bonus view the drawn bonus cards are left out, as there would be nothing to settle
    // them with.
    if (bonusView && !bonus.empty()) {
        bonusView->CreateCards(bonus);
        // Bonus cards are taken back from the view's two lists, so they follow the free ones in a
        // fixed order. With 5 free, 1 video and 3 selection cards, indexes 0 to 4 are free, 5 is
        // the video card and 6 to 8 are the selection.
        cards.insert(cards.end(), bonusView->RvCards.begin(), bonusView->RvCards.end());
        cards.insert(cards.end(), bonusView->SelectionCards.begin(), bonusView->SelectionCards.end());
    }
    const bool hasRv = bonusView && bonusView->HasRvBonus();
    if (CardPackGridView* grid = cardPackGridView.get()) grid->Initialize(static_cast<int>(cards.size()), hasRv);
    Show();
    const CardPack cardPack("", static_cast<int>(cards.size()), rarity);
    std::vector<std::shared_ptr<CardData>> opened;
    // Bonus cards are reported too, whether or not the player later claims them.
    for (const CardDataWrapper& card : cards) opened.push_back(card.CardData);
    AnalyticsController::TrackRarityCardPack(cardPack, opened, _placement);

    CardPackV2View* view = pack.get();
    if (cards.empty() || !view || !cardView) {
        // Nothing to hand out (or no scene to show it on): the pack ends at once with its offer
        // and the way on, so the player is never left on an empty screen.
        engine::Log::Warning(cards.empty() ? "CardPackScreen: the draw gave no card; the pack ends at once."
                                           : "CardPackScreen: the pack view or the card template is missing; the "
                                             "pack ends unopened.");
        ShowPackBuyButton();
        return;
    }
    // The callbacks of this class hold a Ref and test it, because the screen may be gone by the
    // time a flight or view calls back.
    const engine::Ref<CardPackScreen> self(this);
    view->Show(
        cardPack,
        [self] {
            if (CardPackScreen* s = self.get()) s->RevealCards();
        },
        RarityOf(cards.front()));
}

// Shows one card without a pack: it goes straight to RevealCard instead of through the pack view.
// The settings are null here and the placement of the previous opening is kept.
void CardPackScreen::OpenCard(std::shared_ptr<CardData> cardData, std::function<void()> callback) {
    Keep(nullptr, std::move(callback), _placement);
    _singleCard = cardData;
    BindButtons();
    // Makes Skip do nothing and makes OnCardPlaced start the end step, which for a pack is started
    // elsewhere.
    _isSingleCard = true;
    Reset();
    if (!cardData) {
        engine::Log::Warning("CardPackScreen: no card to open; the screen ends at once.");
        Show();
        ShowPackBuyButton();
        return;
    }
    const CardDataWrapper card(cardData, CardDropType::Free);
    if (CardPackGridView* grid = cardPackGridView.get()) grid->Initialize(1, false);
    Show();
    // RevealCards normally advances the index; it is bypassed here, and OnApplicationQuit needs a
    // valid index to find the card.
    cardIndex = 0;
    cards = {card};
    RarityCardView* view = InitCard(card);
    engine::ui::RectTransform* start = cardRevealStartPosition.get();
    engine::ui::RectTransform* end = cardRevealEndPosition.get();
    if (!view || !start || !end) {
        engine::Log::Warning("CardPackScreen: the card template or its reveal places are missing; the card is given "
                             "without its reveal.");
        // Item cards are otherwise given at their reveal, which will not happen here, and
        // AddCurrency gives nothing for them. Other kinds are left to the OnCardPlaced call below,
        // so neither kind is given twice.
        if (CardManager* manager = CardManager::Instance())
            if (cardData->DataType() == CardDataType::Item) manager->AddCardCount(cardData->Settings().id, 1, "default");
        OnCardPlaced(nullptr);
        return;
    }
    RevealCard(*start, *end);
    // RevealCard has just allowed skipping; a single card takes that back.
    _canSkip = false;
}

// ---- one card ----

RarityCardView* CardPackScreen::InitCard(const CardDataWrapper& card) {
    // Makes the card current and builds its hidden view. The data and the cleared grant mark are
    // set before the early returns, so OnCardPlaced can still give the card when no view could be
    // made.
    _currentCardData = card;
    _currentGranted = false;
    RarityCardView* templateView = cardView.get();
    if (!templateView || !card.CardData) return nullptr;
    // Without a holder the card hangs directly under the screen.
    engine::Transform* holder = cardHolder ? &cardHolder->transform() : &transform();
    RarityCardView* view = engine::Object::Instantiate(*templateView, holder);
    if (!view) return nullptr;
    _currentCardView = view;
    _currentCardTransform = view->RectTransform();
    cardViews.emplace_back(view);
    view->SetCard(card.CardData, card.DropType);
    view->SetMaskMode();
    // Stays hidden while the pack plays its own part; RevealCard switches it on.
    view->gameObject().SetActive(false);
    // The mission counts the card when its view is made, not when it lands, so a skip doesn't
    // change the count.
    MissionsReportController::ReportCardMission(MissionsType::Collect_Cards, *card.CardData);
    return view;
}

// One turn of the loop: advances to the next card, builds it and lets the pack view play its part
// before the flight begins. It is called by the pack view's opening callback and again after a
// landing, and it ends the chain by returning when the view has no cards left.
void CardPackScreen::RevealCards() {
    CardPackV2View* view = pack.get();
    if (!view || !view->HasCards() || cards.empty()) return;
    // The clamp keeps the index inside the list: with 3 cards it goes from -1 to 0, 1 and 2, and a
    // further call would stay at 2 rather than read past the end.
    cardIndex = std::clamp(cardIndex + 1, 0, static_cast<int>(cards.size()) - 1);
    const CardDataWrapper card = cards[static_cast<std::size_t>(cardIndex)];
    InitCard(card);
    // The view gets the rarity of the card to come as well; after the last card that is None.
    const ::CardRarity next = cardIndex + 1 < static_cast<int>(cards.size())
                                  ? RarityOf(cards[static_cast<std::size_t>(cardIndex + 1)])
                                  : ::CardRarity::None;
    engine::ui::RectTransform* start = cardRevealStartPosition.get();
    // The card is put at the start of its flight while still hidden, so it doesn't appear at the
    // holder's origin first.
    if (engine::ui::RectTransform* rect = _currentCardTransform.get(); rect && start)
        rect->transform().SetPosition(start->transform().position());
    const engine::Ref<CardPackScreen> self(this);
    view->RevealCard(
        [self] {
            CardPackScreen* s = self.get();
            if (!s) return;
            engine::ui::RectTransform* from = s->cardRevealStartPosition.get();
            engine::ui::RectTransform* to = s->cardRevealEndPosition.get();
            if (from && to) s->RevealCard(*from, *to);
        },
        RarityOf(card), next);
}

// Shows the current card, times the turning of its face and flies it from start to end. When the
// flight ends, the nested `revealed` step asks the grid for a slot and passes the card to
// PlaceCard, which in turn leads to AfterPlace. InitCard must have run first; without its view
// nothing happens.
void CardPackScreen::RevealCard(engine::ui::RectTransform& startRect, engine::ui::RectTransform& endRect) {
    RarityCardView* view = _currentCardView.get();
    engine::ui::RectTransform* rect = _currentCardTransform.get();
    if (!view || !rect) return;
    view->gameObject().SetActive(true);
    RevealOverlayVisibility(true);
    _canSkip = true;
    Haptic(Haptic::HapticEvent::CardReveal);
    const CardPackConfiguration* config = Config();
    const RarirySettings* settings = config ? config->GetCardPackSettings(RarityOf(_currentCardData)) : nullptr;
    const bool isBonus = _currentCardData.IsBonus();
    const engine::Ref<RarityCardView> cardRef(view);
    // The face turns half a second before the transition's duration is over: 1.2 s gives a delay
    // of 0.7 s, and a duration of 0.3 s gives 0 instead of a negative delay.
    const float faceDelay = settings && settings->cardRevealTransition
                                ? std::max(settings->cardRevealTransition->Duration - 0.5f, 0.0f)
                                : 0.0f;
    // Holds this card's view rather than the screen's current one, so a late call can't turn the
    // next card.
    _revealTween = engine::tween::DelayedCall(faceDelay, [cardRef, isBonus] {
        if (RarityCardView* v = cardRef.get()) v->Reveal(isBonus);
    });
    _sequence.Kill();
    const engine::Ref<CardPackScreen> self(this);
    auto revealed = [self] {
        CardPackScreen* s = self.get();
        if (!s) return;
        engine::ui::RectTransform* card = s->_currentCardTransform.get();
        if (!card) return;
        const CardPackConfiguration* c = Config();
        const RarirySettings* entry = c ? c->GetCardPackSettings(RarityOf(s->_currentCardData)) : nullptr;
        CardPackGridView* grid = s->cardPackGridView.get();
        const CardDropType dropType = s->_currentCardData.DropType;
        // The slot is asked for only now, because the landing of a free card advances the grid's
        // index.
        engine::ui::RectTransform* slot = grid ? grid->GetCardPositionRectTransform(dropType) : nullptr;
        s->PlaceCard(*card, entry ? entry->cardPlaceTransition : nullptr, slot, dropType, [self] {
            if (CardPackScreen* t = self.get()) t->AfterPlace();
        });
    };
    if (!settings || !settings->cardRevealTransition)
        engine::Log::Error("CardPackScreen: the card's rarity has no cardRevealTransition; the card goes to its slot "
                           "at once.");
    else
        _sequence = RunFlight(settings->cardRevealTransition, *rect, startRect, endRect, endRect.transform().localScale());
    // Without a flight there is nothing to report completion, so the next step is run directly;
    // otherwise the chain would stop at this card.
    if (_sequence)
        _sequence.OnComplete(revealed);
    else
        revealed();
}

// Flies a card to its slot and runs the landing step: punch, sound, haptics, grid index, new
// parent, then `callBack`. Both the normal end of a reveal and Skip come through here, the latter
// with the fast transition. `endRect` may be null.
void CardPackScreen::PlaceCard(engine::ui::RectTransform& target,
                               const std::shared_ptr<Trevant::UISystem::Transitions::UITransition>& placeTransition,
                               engine::ui::RectTransform* endRect, CardDropType dropType, std::function<void()> callBack) {
    RevealOverlayVisibility(false);
    _sequence.Kill();
    if (CardPackBonusView* bonus = _bonusView.get()) bonus->PlaceCard(dropType);
    const engine::Ref<CardPackScreen> self(this);
    const engine::Ref<engine::ui::RectTransform> targetRef(&target);
    const engine::Ref<engine::ui::RectTransform> slotRef(endRect);
    auto landed = [self, targetRef, slotRef, dropType, callBack = std::move(callBack)] {
        CardPackScreen* s = self.get();
        engine::ui::RectTransform* card = targetRef.get();
        if (!s || !card) return;
        engine::ui::RectTransform* slot = slotRef.get();
        const engine::Transform* slotParent = slot ? slot->transform().parent() : nullptr;
        const engine::Vector3 parentScale = slotParent ? slotParent->localScale() : engine::Vector3(1.0f);
        // The punch is a quarter of the slot parent's scale, so it looks alike in a shrunken grid:
        // a parent scale of 0.8 gives 0.2, and a missing parent counts as 1 and gives 0.25.
        engine::tween::PunchScale(card->transform(), parentScale * 0.25f, 0.25f, 10, 1.0f);
        PlaySfx(SFXAudioType::buttonClick);
        Haptic(Haptic::HapticEvent::CardReveal);
        CardPackGridView* grid = s->cardPackGridView.get();
        // Only free cards use up a slot of the free grid here. A picked bonus card advances the
        // index later, in MoveBonusTopGrid.
        if (dropType == CardDropType::Free && grid) grid->IncreaseIndex(*card);
        if (grid) card->transform().SetParent(&grid->transform(), true);
        // Runs last, since it may start the next card, which asks the grid for a slot and needs
        // the index already advanced.
        if (callBack) callBack();
    };
    if (!placeTransition || !endRect) {
        // No flight (or no free slot): the card lands where its slot is, or where it stands.
        if (!placeTransition)
            engine::Log::Error("CardPackScreen: no card place transition is set; the card lands at once.");
        if (endRect) target.transform().SetPosition(endRect->transform().position());
        landed();
        return;
    }
    // The card is passed as its own start, so the flight begins wherever the card is now, even
    // when a skip stopped it halfway.
    _sequence = RunFlight(placeTransition, target, target, *endRect, endRect->transform().localScale());
    if (_sequence)
        _sequence.OnComplete(landed);
    else
        landed();
}

// Follows a pack card's landing: makes a pick card clickable, settles it through OnCardPlaced and
// then goes on with the next card.
void CardPackScreen::AfterPlace() {
    if (_currentCardData.DropType == CardDropType::Pick)
        if (RarityCardView* view = _currentCardView.get()) {
            const engine::Ref<CardPackScreen> self(this);
            const engine::Ref<RarityCardView> picked(view);
            // The click is attached after landing, so a pick card can't be chosen in flight. The
            // view is captured because the current card will have moved on by the time the player
            // presses.
            view->SetCustomClickCallback(
                [self, picked] {
                    CardPackScreen* s = self.get();
                    RarityCardView* v = picked.get();
                    if (s && v) s->OnCardPicked(*v);
                },
                true);
        }
    const engine::Ref<CardPackScreen> self(this);
    OnCardPlaced([self] {
        if (CardPackScreen* s = self.get()) s->RevealCards();
    });
}

// Gives a landed free card its value. Bonus cards are passed over, as they are given through
// GetBonusFromCard once earned. Skipping is closed before `callBack` runs, because the callback
// may begin the next card.
void CardPackScreen::OnCardPlaced(std::function<void()> callBack) {
    if (!_currentCardData.IsBonus()) AddCurrency(_currentCardData);
    _canSkip = false;
    if (_isSingleCard) ShowPackBuyButton();
    if (callBack) callBack();
}

// Gives currency or an ad-free period, at most once for the current card; an item card matches
// neither branch and gets only the mark. Landing and application quit both call this, and the mark
// lets whichever comes first do the giving.
void CardPackScreen::AddCurrency(const CardDataWrapper& card) {
    if (_currentGranted || !card.CardData) return;
    _currentGranted = true;
    const CardSettings& settings = card.CardData->Settings();
    if (const auto* currency = dynamic_cast<const CurrencyCardSettings*>(&settings)) {
        if (CurrencyManager* wallet = CurrencyManager::Instance()) {
            // Lets the wallet know where the gain comes from; null is passed when the card has no
            // view.
            engine::ui::RectTransform* origin = _currentCardTransform.get();
            wallet->AddBalance(currency->currencyType, currency->value, Tracking::TransactionPlacement::cardPack,
                               origin ? &origin->transform() : nullptr);
        }
    } else if (const auto* adsFree = dynamic_cast<const AdsFreePeriodCardSettings*>(&settings)) {
        if (AdsController* ads = AdsController::Instance()) ads->StartFreePeriod(adsFree->seconds);
    }
}

// Cuts the current card's reveal short: stops its motion, shows the face at once and sends it to
// its slot with the fast transition. The chain then goes on through AfterPlace, just as after a
// full reveal.
void CardPackScreen::Skip() {
    // Counted before the checks, so presses that have no effect are included.
    ++_skipCount;
    if (!_canSkip || _isSingleCard) return;
    RarityCardView* view = _currentCardView.get();
    engine::ui::RectTransform* rect = _currentCardTransform.get();
    if (!view || !rect) return;
    // The old flight and the face timer must stop first, or the card would be placed and turned a
    // second time.
    _sequence.Kill();
    _revealTween.Kill();
    if (CardPackV2View* packView = pack.get()) packView->SkipCardReveal();
    // Closed before the new flight starts, so another press during it can't place the same card
    // again.
    _canSkip = false;
    view->Reveal(_currentCardData.IsBonus());
    const CardPackConfiguration* config = Config();
    CardPackGridView* grid = cardPackGridView.get();
    // The slot was taken when the reveal ended; a skip before that takes it now.
    engine::ui::RectTransform* slot = grid ? grid->GetCardPositionRectTransform(_currentCardData.DropType) : nullptr;
    const engine::Ref<CardPackScreen> self(this);
    PlaceCard(*rect, config ? config->cardPlaceFastTransition : nullptr, slot, _currentCardData.DropType, [self] {
        if (CardPackScreen* s = self.get()) s->AfterPlace();
    });
}

// ---- the bonus ----

void CardPackScreen::GetBonusFromCard(const CardDataWrapper& card) {
    // Gives a bonus card outright: an item as one more copy, other kinds through AddCurrency.
    if (!card.CardData) return;
    if (card.CardData->DataType() == CardDataType::Item) {
        if (CardManager* manager = CardManager::Instance())
            manager->AddCardCount(card.CardData->Settings().id, 1, "default");
        return;
    }
    // Given outside the landing step: the landing's once-only mark is not touched.
    const bool granted = _currentGranted;
    // If the pack's last card is still in flight with its mark unset, the bonus is paid here and
    // the mark goes back to unset, so that card's landing still pays.
    _currentGranted = false;
    AddCurrency(card);
    _currentGranted = granted;
}

// Settles a pressed pick card. The tests come before the giving, so a press that can't be settled
// gives nothing; the bonus view is told last, after the card has been given and moved.
void CardPackScreen::OnCardPicked(RarityCardView& view) {
    if (_left) return;
    CardPackBonusView* bonus = _bonusView.get();
    if (bonus && !bonus->CanSettle()) return;
    const CardDataWrapper picked(view.CardData(), view.DropType);
    GetBonusFromCard(picked);
    MoveBonusTopGrid(picked);
    if (bonus) bonus->OnCardPicked(view);
}

// Moves a won bonus card up among the free cards. It looks for the first view with the same data
// and the same drop type, since one card may be present both as free and as bonus.
void CardPackScreen::MoveBonusTopGrid(const CardDataWrapper& card) {
    RarityCardView* found = nullptr;
    for (const auto& ref : cardViews)
        if (RarityCardView* view = ref.get(); view && view->CardData() == card.CardData && view->DropType == card.DropType) {
            found = view;
            break;
        }
    engine::ui::RectTransform* rect = found ? found->RectTransform() : nullptr;
    if (!rect) return;
    const CardPackConfiguration* config = Config();
    CardPackGridView* grid = cardPackGridView.get();
    // Asks for a free slot although the card was dropped as a bonus, because from here on it
    // stands with the free cards.
    engine::ui::RectTransform* slot = grid ? grid->GetCardPositionRectTransform(CardDropType::Free) : nullptr;
    // Its own flight: the pack's last card may still be landing.
    const engine::Ref<engine::ui::RectTransform> target(rect);
    const engine::Ref<CardPackGridView> gridRef(grid);
    // Checks both references, as a new opening may destroy the card during the flight. Advancing
    // the index makes the next request return the following slot.
    auto landed = [target, gridRef] {
        engine::ui::RectTransform* r = target.get();
        CardPackGridView* g = gridRef.get();
        if (!r || !g) return;
        g->IncreaseIndex(*r);
        r->transform().SetParent(&g->transform(), true);
    };
    if (!slot || !config || !config->cardPlaceFastTransition) {
        if (slot) rect->transform().SetPosition(slot->transform().position());
        landed();
        return;
    }
    engine::tween::Sequence flight =
        RunFlight(config->cardPlaceFastTransition, *rect, *rect, *slot, slot->transform().localScale());
    if (flight)
        flight.OnComplete(landed);
    else
        landed();
}

// ---- the end of the pack ----

void CardPackScreen::OnCardPackComplete() { ShowPackBuyButton(); }

// Starts the end step and works out the offer straight away, so `_hasOffer` is already settled
// when the buttons appear after the delay.
void CardPackScreen::ShowPackBuyButton() {
    _canSkip = false;
    if (UIManager* ui = UIManager::Instance())
        ui->StartRoutine(DelayedEndStep(engine::Ref<CardPackScreen>(this), _opening));
    ShowExtraPack();
}

// Waits, then shows the buttons that fit the state of the pack. It is static and takes a Ref,
// because the screen may go away during the wait. `opening` is the counter's value when the wait
// began.
engine::Routine CardPackScreen::DelayedEndStep(engine::Ref<CardPackScreen> screen, int opening) {
    // Clears a stop left by an earlier purchase, which would otherwise suppress the buttons of
    // this pack too.
    if (CardPackScreen* s = screen.get()) s->delayedContinueStopped = false;
    const float delay = screen ? screen->continueDelay : 0.0f;
    co_await engine::WaitForSeconds(delay);
    CardPackScreen* s = screen.get();
    // Everything is tested again after the wait. If this routine began in opening 3 and an extra
    // pack has made it 4, it ends here.
    if (!s || s->delayedContinueStopped || s->_opening != opening || s->_left) co_return;
    CardPackBonusView* bonus = s->_bonusView.get();
    // Read before OnPackOpened, so the buttons follow the bonus as it stood when the pack ended.
    const bool hasBonus = bonus && (bonus->HasRvBonus() || bonus->HasPickBonus());
    if (bonus) bonus->OnPackOpened();
    // The play-again button is for the optional mode; the forced mode has no button and takes
    // effect when continue is pressed. While a bonus is open, continue stays hidden in both
    // branches.
    if (s->IsPlayAgainEnabled() && !s->IsPlayAgainForced() && s->OffersPlayAgain()) {
        SetObjectActive(s->buyButton, false);
        SetObjectActive(s->playAgainButton, true);
        SetObjectActive(s->continueButton, !hasBonus);
    } else {
        SetObjectActive(s->buyButton, !hasBonus && s->_hasOffer);
        SetObjectActive(s->continueButton, !hasBonus);
        SetObjectActive(s->playAgainButton, false);
    }
}

// Shows continue without the bonus test of DelayedEndStep, and buy if there is an offer. Does
// nothing once the screen has been left.
void CardPackScreen::ShowFinalUI() {
    if (_left) return;
    SetObjectActive(buyButton, _hasOffer);
    SetObjectActive(continueButton, true);
}

// Chooses the extra pack and fills in its price and icon. It only prepares the offer; the button
// itself is shown by DelayedEndStep or ShowFinalUI.
void CardPackScreen::ShowExtraPack() {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    const int gems = wallet ? wallet->GetBalance(CurrencyType::Gems) : 0;
    ReadShopCatalogue();
    const ShopProduct* offer = ChooseExtraPack(shopCardPacks, gems);
    // Cleared before the early returns, so an offer from the previous pack can't remain on sale.
    _hasOffer = false;
    if (!offer) return;
    ::CardRarity rarity = ::CardRarity::None;
    // The product's id has to be the name of a rarity, as that rarity decides which pack opens.
    if (!engine::system::Enum<::CardRarity>::TryParse(offer->id, rarity)) {
        engine::Log::Warning("CardPackScreen: the shop pack \"" + offer->id + "\" names no card rarity; no extra pack is offered.");
        return;
    }
    _hasOffer = true;
    // Copied, since `offer` points into a list that the next catalogue read replaces.
    offeredShopPack = *offer;
    _offeredRarity = rarity;
    // The same cast is used when paying, so the price shown is the price taken.
    if (engine::ui::TextLabel* price = packPriceText.get())
        price->SetText(engine::system::Format("{0}", static_cast<int>(offer->Price)));
    if (engine::ui::Image* icon = buyPackIcon.get())
        if (CardPackV2View* view = pack.get())
            icon->SetSprite(view->Get2dPackSprite(CardPack("", static_cast<int>(cards.size()), rarity)));
}

// Replaces both lists, which invalidates pointers chosen from them earlier. Without a shop the
// lists keep their last contents.
void CardPackScreen::ReadShopCatalogue() {
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) return;
    shopCardPacks = OfferedProducts(shop->GetAllPacks());
    shopGemPacks = OfferedProducts(shop->GetAllGemsIAP());
}

// Pays for the offered pack and opens it on this screen. When gems are short it buys a top-up
// first and then calls itself again, so the balance is checked anew; a failed purchase goes on as
// continue.
void CardPackScreen::Callback_OnPackBuyButtonClicked() {
    if (!_hasOffer || _left) return;
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet) return;
    const int price = static_cast<int>(offeredShopPack.Price);
    const int gems = wallet->GetBalance(CurrencyType::Gems);
    if (gems < price) {
        ReadShopCatalogue();
        // With a price of 300 and 120 gems, the top-up must hold at least 180.
        const ShopProduct* topUp = ChooseGemTopUp(shopGemPacks, price - gems);
        IAPShopManager* shop = IAPShopManager::Instance();
        // When no single gem pack covers the shortfall, the press has no effect and the buttons
        // stay.
        if (!topUp || !shop) return;
        // Bought from this screen: the gems fly from no shop tile.
        if (IAPShopManager::Product* product = shop->GetProduct(topUp->id)) product->Origin = {};
        const engine::Ref<CardPackScreen> self(this);
        shop->Buy(topUp->id, [self](bool success) {
            CardPackScreen* s = self.get();
            if (!s) return;
            if (success)
                s->Callback_OnPackBuyButtonClicked();
            else
                s->Callback_OnContinueButtonClicked();
        });
        return;
    }
    CardPackManager* manager = CardPackManager::Instance();
    // Tested before the gems are removed, so a rarity without settings costs nothing.
    if (!manager || !manager->Config() || !manager->Config()->GetCardPackSettings(_offeredRarity)) {
        engine::Log::Error("CardPackScreen: the extra pack cannot open; no gems are taken.");
        return;
    }
    // Keeps a pending end step from showing this pack's buttons over the next one.
    delayedContinueStopped = true;
    wallet->RemoveBalance(CurrencyType::Gems, price, Tracking::TransactionPlacement::shop);
    // The original callback is handed on, so continue after the extra pack still leads back to
    // where the first one came from.
    manager->OpenCardPack(_offeredRarity, OnCompleteCallBack, ScreenPlacement::cardPackScreen);
}

// ---- leaving ----

void CardPackScreen::Continue() { Callback_OnContinueButtonClicked(); }

bool CardPackScreen::IsPlayAgainEnabled() const {
    return static_cast<bool>(FeatureManager::Configuration().PlayAgainModeConfig);
}

bool CardPackScreen::IsPlayAgainForced() const {
    // The pointer is tested before the record is read, so a record without a configuration counts
    // as not forced.
    const auto& record = FeatureManager::Configuration().PlayAgainModeConfig;
    return record.ConfigPtr() && record.Config().IsForced();
}

// Leaves the screen once; `_left` is set first, so a second press or a late purchase result does
// nothing until Keep clears it. Forced play again replaces the return to the pack's source.
void CardPackScreen::Callback_OnContinueButtonClicked() {
    if (_left) return;
    _left = true;
    SetObjectActive(continueButton, false);
    SetObjectActive(buyButton, false);
    SetObjectActive(playAgainButton, false);
    // Forced play again is only for the pack of the round just ended: from any other pack it would
    // book a cup round no race was played for.
    if (IsPlayAgainEnabled() && IsPlayAgainForced() && OffersPlayAgain()) {
        PlayNextCup();
        return;
    }
    // Hidden before the callback runs: a pack opened by the callback shows the screen again, and
    // hiding afterwards would close it.
    Hide();
    // Taken out first: the callback may open the next pack on this screen.
    std::function<void()> callback = std::move(OnCompleteCallBack);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    OnCompleteCallBack = nullptr;
    if (callback) callback();
}

// The optional way to the next cup, sharing PlayNextCup with the forced one.
void CardPackScreen::OnPlayAgainClicked() {
    if (_left) return;
    _left = true;
    PlayNextCup();
}

// Goes on to the next cup behind the loading view. The stored callback is dropped, because this
// way does not return to where the pack came from.
void CardPackScreen::PlayNextCup() {
    OnCompleteCallBack = nullptr;
    Hide();
    if (auto* rounds = Trevant::Features::EliminationRace::EliminationRaceManager::Instance()) rounds->NextLevel();
    // Cleared before the loading view is shown, as the view's condition reads this flag and would
    // otherwise see the old level as ready.
    if (LevelManager* level = LevelManager::Instance()) level->SetLevelLoaded(false);
    const engine::Ref<CardPackScreen> self(this);
    Trevant::Common::View::LoadingView::Show(
        [self] {
            if (CardPackScreen* s = self.get()) s->LeaveToMainMenu();
        },
        [] {
            const LevelManager* level = LevelManager::Instance();
            // No level manager counts as loaded, so the loading view isn't left waiting for it.
            return !level || level->IsLoaded();
        },
        true, true);
}

// Passes through the main menu to the next race, with the leagues screen in between when the
// configuration asks for it and a completed rank is pending.
void CardPackScreen::LeaveToMainMenu() {
    if (auto* rounds = Trevant::Features::EliminationRace::EliminationRaceManager::Instance())
        rounds->LeaveToMainMenu();
    const auto& record = FeatureManager::Configuration().PlayAgainModeConfig;
    const bool showLeagues = record.ConfigPtr() && record.Config().ShouldShowLeagues();
    if (!showLeagues) {
        if (GameManager* game = GameManager::Instance()) game->GameStartBtn();
        return;
    }
    auto* leagues = Trevant::Features::Leagues::LeaguesManager::Instance();
    if (!Trevant::Features::Leagues::LeaguesManager::IsUnlocked() || !leagues || !leagues->IsPendingCompletedRank())
        return;
    const engine::Ref<CardPackScreen> self(this);
    leagues->OpenLeaguesScreen(false, [self] {
        CardPackScreen* s = self.get();
        UIManager* ui = UIManager::Instance();
        if (!s || !ui) return;
        // Stops an earlier wait before starting a new one, so the race start is not triggered
        // twice.
        ui->StopRoutine(s->_waitForMainMenu);
        s->_waitForMainMenu = ui->StartRoutine(StartRaceOnMainMenu());
    });
}

// Holds the race start until the main menu is the current screen, since it is launched while the
// leagues screen may still be closing.
engine::Routine CardPackScreen::StartRaceOnMainMenu() {
    const engine::WaitUntil onMainMenu([] {
        const UIManager* ui = UIManager::Instance();
        return ui && dynamic_cast<MainMenuScreen*>(ui->CurrentScreen());
    });
    co_await onMainMenu;
    if (GameManager* game = GameManager::Instance()) game->GameStartBtn();
}

// Opens the screen through the manager when another one is current, and directly when this one is
// current but was closed by Hide. If it is already shown, as with an extra pack, it isn't opened
// again.
void CardPackScreen::Show() {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->CurrentScreen() != this)
        ui->OpenScreen(this, nullptr);
    else if (!_shown)
        // Closed by its own continue but still on top of the screens: a pack opened from the
        // callback reopens it here, as the screen manager would not.
        Open(true, nullptr);
    _shown = true;
    if (NavigationBar* bar = NavigationBar::Instance()) bar->Hide(true);
}

void CardPackScreen::Hide() {
    // Tells Show that the screen is closed even if the manager still has it as current.
    _shown = false;
    Close(true, nullptr);
}

void CardPackScreen::RevealOverlayVisibility(bool visible) {
    if (engine::ui::Image* overlay = revealOverlay.get()) engine::ui::TweenFade(*overlay, visible ? 0.5f : 0.0f, 0.5f);
}

// The current card, if it has not landed, is given as its landing would give it; item cards are
// given at their reveal only, so one whose face never showed is given here too.
void CardPackScreen::OnApplicationQuit() {
    // After leaving, or before the first card, there is nothing to settle.
    if (_left || cardIndex < 0 || cardIndex >= static_cast<int>(cards.size())) return;
    const CardDataWrapper& current = cards[static_cast<std::size_t>(cardIndex)];
    // A bonus card is not owed until it has been earned, so quitting gives nothing for it.
    if (current.IsBonus() || !current.CardData) return;
    RarityCardView* view = _currentCardView.get();
    if (current.CardData->DataType() == CardDataType::Item) {
        if (!view || !view->Revealed())
            if (CardManager* manager = CardManager::Instance())
                manager->AddCardCount(current.CardData->Settings().id, 1, "default");
        return;
    }
    // If the card has already landed, the grant mark is set and this gives nothing more.
    AddCurrency(current);
}

}  // namespace Trevant::Features::Cards
