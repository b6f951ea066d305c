/*
 * Runs the opening of a pack from draw to exit, a card at a time. StartCardPackSequence draws the
 * cards and shows the pack; each card then goes through AddCardToGrid, RevealAtEndOfFrame,
 * OnCardRevealed and OnCardRevealComplete, which credits it and calls AddCardToGrid again until
 * the list is used up. After that come the offer of a rewarded video, which can feed a fresh draw
 * through the same loop, and the continue button, which leaves according to the placement.
 * cardIndex counts within the current draw, cardCount over the whole opening. A tap raises the
 * global time scale, which ShowRvButton and Close put back.
 */
#include "cards/CardPackOpeningScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/CardManager.h"
#include "cards/CardPackView.h"
#include "cards/CardView.h"
#include "cards/CardViewActions.h"
#include "cards/GridManager.h"
#include "collection/missions/MissionsReportController.h"
#include "collection/missions/MissionsScreen.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "course/LevelManager.h"
#include "events/JurassicRaceManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "services/LocalNotificationManager.h"
#include "shop/IAPShopScreen.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace {

using Trevant::Features::Cards::CardView;
using Trevant::Features::Cards::ViewParts::SetObjectActive;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;
using Trevant::UISystem::UIManager;
using Trevant::UISystem::Navigation::NavigationBar;

template <class Screen>
void OpenTab() {
    if (NavigationBar* bar = NavigationBar::Instance()) bar->OpenTab<Screen>();
}

void RunCallback(const std::function<void()>& callback) {
    if (callback) callback();
}

bool IsLocalNotificationOn() { return static_cast<bool>(FeatureManager::Configuration().LocalNotification); }

void RequestNotifications() {
    if (auto* notifications = Trevant::Features::LocalNotification::LocalNotificationManager::Instance()) notifications->TryRequestAuthorization();
}

}  // namespace

int CardPackOpeningScreen::rvCapCount() {
    // Without a HybridMeta configuration the cap falls back to 2; rvCardsCount does the same for
    // its cards.
    const auto& record = FeatureManager::Configuration().HybridMeta;
    return record.ConfigPtr() ? record.Config().RvCardPackCapCount : 2;
}

int CardPackOpeningScreen::rvCardsCount() {
    const auto& record = FeatureManager::Configuration().HybridMeta;
    return record.ConfigPtr() ? record.Config().RvCardCount : 2;
}

void CardPackOpeningScreen::TakeManagers() {
    // Start, Open and StartCardPackSequence all call this and the first one does the work; the
    // flag keeps the click handlers from being added twice, which would run each click twice.
    if (_started) return;
    _started = true;
    cardManager = Trevant::Features::Cards::CardManager::Instance();
    gridManager = GridManager::Instance();
    // Read before this screen changes the speed. Skip and the restores work from this value, so
    // repeated taps do not multiply the speed further.
    originalSpeed = engine::Time::timeScale();
    if (engine::ui::TextLabel* label = rvCardsCountText.get()) label->SetText(std::to_string(rvCardsCount()));
    if (engine::ui::Button* b = rvButton.get()) b->onClick.Add(this, &CardPackOpeningScreen::Callback_OnRvPackButtonClicked);
    if (engine::ui::Button* b = continueButton.get())
        b->onClick.Add(this, &CardPackOpeningScreen::Callback_OnContinueButtonClicked);
}

void CardPackOpeningScreen::Start() {
    TakeManagers();
    UIScreen::Start();
}

void CardPackOpeningScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    TakeManagers();
    if (NavigationBar* bar = NavigationBar::Instance()) bar->Hide(true);
    isOpen = true;
    Reset();
}

void CardPackOpeningScreen::Close(bool useTransition,
                                  const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    // Closing in the middle of a sped-up reveal would otherwise leave the whole game running fast.
    engine::Time::SetTimeScale(originalSpeed);
    isOpen = false;
}

void CardPackOpeningScreen::Reset() {
    cardCount = 0;
    cardIndex = 0;
    rvCount = 1;
    canSkip = false;
    cardUnlocked = false;
    _cardInFlight = false;
    _continued = false;
    if (gridManager) gridManager->Reset();
    if (CardPackView* view = pack.get()) view->Reset();
    SetObjectActive(rvButton, false);
    SetObjectActive(continueButton, false);
    cards.clear();
}

// Entries without card data are dropped, so callers need not check the pointers but must go by the
// size of the result, which may be below count or zero.
std::vector<CardPackOpeningScreen::Card> CardPackOpeningScreen::Draw(int count) const {
    std::vector<Card> drawn;
    if (cardManager)
        if (auto drop = cardManager->DropCards(count))
            for (const auto& wrapper : *drop)
                if (wrapper.CardData) drawn.push_back(wrapper.CardData);
    if (static_cast<int>(drawn.size()) < count)
        engine::Log::Warning("CardPackOpeningScreen: the draw holds " + std::to_string(drawn.size()) + " of " +
                             std::to_string(count) + " cards; the pack hands out what was drawn.");
    // A draw that is too long is cut. The max matters for a negative count, which would turn into
    // a huge size when cast; -1 gives an empty list instead.
    if (static_cast<int>(drawn.size()) > count) drawn.resize(static_cast<std::size_t>(std::max(count, 0)));
    return drawn;
}

void CardPackOpeningScreen::StartCardPackSequence(const CardPack& cardPack, ScreenPlacement placement,
                                                  std::function<void()> callback) {
    TakeManagers();
    // A pack that follows another on the open screen (which is then not opened again) starts clean.
    Reset();
    // The card manager comes with the game scene, after this screen's first frame.
    cardManager = Trevant::Features::Cards::CardManager::Instance();
    if (!gridManager) gridManager = GridManager::Instance();
    screenSourceCallback = std::move(callback);
    screenPlacement = placement;
    // Comes after Reset, which empties the list. If 5 cards are asked for and 4 come back, the
    // view and the grid are both told 4.
    cards = Draw(cardPack.Quantity());
    // The counter counts what the pack really holds.
    const CardPack shown(cardPack.Id(), static_cast<int>(cards.size()), cardPack.CardRarity);
    if (gridManager) gridManager->SetTotalCards(shown.Quantity());
    MissionsReportController::ReportMission(MissionsType::Collect_Cardpack);
    CardPackView* view = pack.get();
    if (!view) {
        engine::Log::Error("CardPackOpeningScreen: no pack view is set; the opening ends at once.");
        // With no view nothing would ever call back, so the end is reached directly and the player
        // still gets a way out.
        ShowRvButton();
        return;
    }
    // The view may call back after the screen is gone; the lambdas hold a reference that then
    // gives null, and do nothing.
    const engine::Ref<CardPackOpeningScreen> self(this);
    view->Show(
        shown,
        [self] {
            if (CardPackOpeningScreen* s = self.get()) s->PlacePack();
        },
        [self] {
            if (CardPackOpeningScreen* s = self.get()) s->ShowRvButton();
        });
}

void CardPackOpeningScreen::Skip(bool state) {
    engine::Time::SetTimeScale(state ? originalSpeed * speedFactor : originalSpeed);
}

void CardPackOpeningScreen::Update() {
    // canSkip is on only while cards are being handed out, so taps on the offer or the continue
    // button do not speed the game up.
    if (isOpen && canSkip && engine::input::Input::GetMouseButtonDown(0)) Skip(true);
}

// ---- the cards ----

void CardPackOpeningScreen::PlacePack() {
    const engine::Ref<CardPackOpeningScreen> self(this);
    if (CardPackView* view = pack.get()) view->PlacePack([self] {
            if (CardPackOpeningScreen* s = self.get()) s->OnPackPlaced();
        });
}

void CardPackOpeningScreen::OnPackPlaced() { AddCardToGrid(); }

void CardPackOpeningScreen::AddCardToGrid() {
    CardPackView* view = pack.get();
    if (!view || view->CardsCount() <= 0 || cardIndex >= static_cast<int>(cards.size())) {
        canSkip = false;
        // An empty pack hands nothing out: it closes at once so the offer and continue follow.
        if (view && cardIndex == 0 && view->State() != PackState::empty) view->PackEmpty();
        return;
    }
    CardView* templateCard = card.get();
    if (!templateCard || !gridManager) {
        engine::Log::Error("CardPackOpeningScreen: the card template or the grid is missing; the pack is left unopened.");
        canSkip = false;
        return;
    }
    const Card& drawn = cards[static_cast<std::size_t>(cardIndex)];
    templateCard->SetCard(drawn);
    // A card without a copy is unlocked (and selected) as its reveal starts; a currency card has
    // no copies, so it takes this branch too and is never credited here.
    if (drawn->CardCount() == 0) {
        cardUnlocked = true;
        if (cardManager) cardManager->UnlockCard(drawn->Settings().id);
    }
    // The clone is what flies, while the template itself is passed to the grid below. Without a
    // holder the clone hangs under this screen.
    engine::Transform* holder = cardHolder ? &cardHolder->transform() : &transform();
    CardView* clone = engine::Object::Instantiate(*templateCard, holder);
    cardClone = clone;
    if (clone) {
        clone->gameObject().SetActive(true);
        clone->SetPackRevealState(drawn, false, false, 0, 0, 0);
    }
    _cardInFlight = true;
    const engine::Ref<CardPackOpeningScreen> self(this);
    // Raised before the grid is called, since its callback leads to OnCardRevealComplete, which
    // takes cardIndex - 1 as the card in flight. With the third card on its way cardIndex is 3 and
    // the card is cards[2].
    ++cardIndex;
    canSkip = true;
    gridManager->AddCardToGrid(*templateCard, [self](CardView*) {
        if (CardPackOpeningScreen* s = self.get()) s->OnCardAddingToGridComplete();
    });
}

void CardPackOpeningScreen::OnCardAddingToGridComplete() {
    // On the UI manager's object: stopping this screen's routines does not stop a reveal.
    if (UIManager* ui = UIManager::Instance()) ui->StartRoutine(RevealAtEndOfFrame(engine::Ref<CardPackOpeningScreen>(this)));
}

engine::Routine CardPackOpeningScreen::RevealAtEndOfFrame(engine::Ref<CardPackOpeningScreen> screen) {
    co_await engine::WaitForEndOfFrame{};
    // The screen may have been destroyed during the wait, so it is fetched only now, through the
    // reference that the coroutine holds as its own copy.
    CardPackOpeningScreen* s = screen.get();
    if (!s) co_return;
    CardView* clone = s->cardClone.get();
    engine::ui::RectTransform* start = s->cardRevealStartPosition.get();
    engine::ui::RectTransform* end = s->cardRevealEndPosition.get();
    // If the clone or either end of its path is missing, the reveal is skipped but the chain goes
    // on; otherwise the card would not be credited and the next one would never come.
    if (clone && start && end)
        clone->RevealCard(*start, *end, [screen] {
            if (CardPackOpeningScreen* t = screen.get()) t->OnCardRevealed();
        });
    else
        s->OnCardRevealed();
    if (CardPackView* view = s->pack.get()) view->RevealCard();
}

void CardPackOpeningScreen::OnCardRevealed() {
    CardView* clone = cardClone.get();
    CardView* entry = gridManager ? gridManager->LastCard() : nullptr;
    engine::ui::RectTransform* from = cardRevealEndPosition.get();
    engine::ui::RectTransform* to = entry ? entry->RectTransform() : nullptr;
    const engine::Ref<CardPackOpeningScreen> self(this);
    auto landed = [self] {
        if (CardPackOpeningScreen* s = self.get()) s->OnCardRevealComplete();
    };
    // The card flies from where its reveal ended to the grid's last entry; if one of the three is
    // missing it counts as landed at once.
    if (clone && from && to)
        clone->PlaceCard(*from, *to, landed);
    else
        landed();
}

void CardPackOpeningScreen::OnCardRevealComplete() {
    const int index = cardIndex - 1;
    // While cardIndex is 0, as after Reset or CreditPendingCards, a card that lands late gives -1
    // and is dropped here, so one credited on quitting is not credited again.
    if (index < 0 || index >= static_cast<int>(cards.size())) return;
    const Card drawn = cards[static_cast<std::size_t>(index)];
    MissionsReportController::ReportCardMission(MissionsType::Collect_Cards, *drawn);
    if (CardView* clone = cardClone.get()) engine::Object::Destroy(clone->gameObject());
    cardClone = nullptr;
    // A card unlocked in AddCardToGrid gets no further copy here. Both flags are cleared right
    // after, which tells CreditPendingCards that this card is done.
    if (!cardUnlocked && cardManager) cardManager->AddCardCount(drawn->Settings().id, 1, "default");
    cardUnlocked = false;
    _cardInFlight = false;
    if (CardView* entry = gridManager ? gridManager->LastCard() : nullptr) {
        entry->Show();
        const int copies = drawn->CardCount();
        entry->SetPackRevealState(drawn, true, copies == 1, copies, drawn->CardCountForLevelUp(),
                                  gridManager->GetLastCardDuplicateCount());
    }
    ++cardCount;
    if (CardPackView* view = pack.get()) view->SetReadyToReveal();
    AddCardToGrid();
}

// ---- the end of the pack ----

void CardPackOpeningScreen::ShowRvButton() {
    engine::Time::SetTimeScale(originalSpeed);
    // With a cap of 2 the offer shows at counts 1 and 2; the third time the count is 3 and only
    // the continue button follows, with a delay of 0. Offers shown are counted, not videos
    // watched.
    if (rvCount > rvCapCount()) {
        DelayedContinue(0.0f);
        return;
    }
    SetObjectActive(rvButton, true);
    DelayedContinue(continueDelay);
    ++rvCount;
}

void CardPackOpeningScreen::DelayedContinue(float delay) {
    DelayedContinueStopped = false;
    canSkip = false;
    engine::Time::SetTimeScale(originalSpeed);
    // Run on the UI manager, which StopAllRoutines on this screen does not reach;
    // DelayedContinueStopped is what calls the button off instead. Without a UI manager the button
    // shows at once, so the player is not stuck.
    if (UIManager* ui = UIManager::Instance())
        ui->StartRoutine(DelayedContinueRoutine(engine::Ref<CardPackOpeningScreen>(this), delay));
    else
        SetObjectActive(continueButton, true);
}

engine::Routine CardPackOpeningScreen::DelayedContinueRoutine(engine::Ref<CardPackOpeningScreen> screen, float delay) {
    co_await engine::WaitForSeconds(delay);
    CardPackOpeningScreen* s = screen.get();
    if (s && !s->DelayedContinueStopped) SetObjectActive(s->continueButton, true);
}

void CardPackOpeningScreen::ForceHideContinueButton() {
    // A waiting DelayedContinueRoutine checks this when it wakes; hiding the button alone would
    // let it come back.
    DelayedContinueStopped = true;
    SetObjectActive(continueButton, false);
}

void CardPackOpeningScreen::Callback_OnRvPackButtonClicked() {
    const engine::Ref<CardPackOpeningScreen> self(this);
    SkipItsManager::ShowRewarded(
        [self](bool success) {
            if (CardPackOpeningScreen* s = self.get()) s->Callback_OnRvPackComplete(success);
        },
        std::string(AnalyticsController::CardPack), nullptr);
}

void CardPackOpeningScreen::Callback_OnRvPackComplete(bool success) {
    if (!success) return;
    StopAllRoutines();
    ForceHideContinueButton();
    SetObjectActive(rvButton, false);
    const int extra = rvCardsCount();
    // The list is replaced and cardIndex starts over, while cardCount runs on and still holds the
    // number of cards landed before.
    cards = Draw(extra);
    cardIndex = 0;
    if (gridManager) gridManager->SetTotalCards(cardCount + extra);
    const engine::Ref<CardPackOpeningScreen> self(this);
    if (CardPackView* view = pack.get()) view->AddCard(static_cast<int>(cards.size()), [self] {
            if (CardPackOpeningScreen* s = self.get()) s->AddCardToGrid();
        });
}

void CardPackOpeningScreen::Callback_OnContinueButtonClicked() {
    // A second click before the screen closes would leave twice and run the callback twice; Reset
    // clears the flag for the next pack.
    if (_continued) return;
    _continued = true;
    SetObjectActive(continueButton, false);
    SetObjectActive(rvButton, false);
    LeaveFor(screenPlacement);
}

void CardPackOpeningScreen::LeaveFor(ScreenPlacement placement) {
    // Taken as a copy: the callback may start another pack on this screen, which replaces
    // screenSourceCallback while the old one is still running.
    const std::function<void()> callback = screenSourceCallback;
    switch (placement) {
        case ScreenPlacement::shop:
        case ScreenPlacement::special_offer:
        // Bundles are bought in the shop: the way back leads there.
        case ScreenPlacement::bundle:
        case ScreenPlacement::shop_popup:
            OpenTab<IAPShopScreen>();
            RunCallback(callback);
            return;
        case ScreenPlacement::endLevel:
            if (!callback) return;
            Trevant::Common::View::LoadingView::Show(
                [callback] {
                    if (IsLocalNotificationOn()) RequestNotifications();
                    callback();
                },
                [] {
                    // A missing LevelManager counts as loaded, so the condition cannot stay false
                    // for want of a level.
                    const LevelManager* level = LevelManager::Instance();
                    return !level || level->IsLoaded();
                },
                true, true);
            return;
        case ScreenPlacement::chestRoom:
        case ScreenPlacement::special_offer_popup:
        // No way of their own: the main menu, as for the neighbouring placements.
        case ScreenPlacement::bundle_popup:
        case ScreenPlacement::cardPackScreen:
        case ScreenPlacement::weeklyEvent:
            OpenTab<MainMenuScreen>();
            RunCallback(callback);
            return;
        case ScreenPlacement::missions:
            OpenTab<Trevant::Features::Missions::MissionsScreen>();
            RunCallback(callback);
            return;
        case ScreenPlacement::jurassic_race: {
            if (!callback) return;
            // The permission request needs both a running race and the notification flow switched
            // on; the callback runs either way.
            const auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance();
            const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
            if (jurassic && jurassic->IsPlaying() && flow &&
                flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::LocalNotification))
                RequestNotifications();
            callback();
            return;
        }
        // No tab is opened for these: any way back has to come from the callback.
        case ScreenPlacement::leagues:
        case ScreenPlacement::eliminationRace:
        case ScreenPlacement::collectToWinEvent:
            RunCallback(callback);
            return;
    }
}

// Cards drawn but not credited yet when the game quits: the one in flight (unless its reveal
// unlocked it) and those not handed out. Currency cards are not credited on this screen.
void CardPackOpeningScreen::CreditPendingCards() {
    if (!cardManager || !isOpen) return;
    // With 5 cards and the third in flight, cardIndex is 3: crediting starts at index 2, or at 3
    // if the reveal already unlocked that card.
    const int first = _cardInFlight && !cardUnlocked ? cardIndex - 1 : cardIndex;
    for (int i = std::max(first, 0); i < static_cast<int>(cards.size()); ++i) {
        const Card& pending = cards[static_cast<std::size_t>(i)];
        if (!pending || pending->Settings().type == CardType::Currency) continue;
        if (pending->CardCount() == 0)
            cardManager->UnlockCard(pending->Settings().id);
        else
            cardManager->AddCardCount(pending->Settings().id, 1, "default");
    }
    // Emptied so that a second call, or a card landing after this one, credits nothing more.
    cards.clear();
    cardIndex = 0;
    _cardInFlight = false;
}

void CardPackOpeningScreen::OnApplicationQuit() { CreditPendingCards(); }
