/*
 * Runs the card collection screen: it fills a grid per kind of card, keeps the shown one sorted
 * and centred on the selected card, and places the camera. Start fills the grids and subscribes to
 * card, currency and tab events, and OnDestroy takes the subscriptions back. Card events refresh
 * the upgrade badges or the summed stats, while opening the screen or changing tab starts a
 * routine that sorts and then centres. That routine runs on the UI manager and looks the screen up
 * again after each wait.
 */
#include "cards/CardScreen.h"

#include <string>

#include "cards/CardManager.h"
#include "cards/CardStatsView.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"
#include "platform/ui/ScrollGrid.h"
#include "platform/render/Camera.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "shop/CardOfferCardPackView.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/FovManger.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/tabs/TabBarView.h"
#include "ui/transitions/UISlideTransition.h"

namespace Trevant::Features::Cards {

namespace {

using Trevant::Common::View::TabBarView;
using Trevant::UISystem::Transitions::UISlideTransitionParams;

// Gives null both for missing parameters and for those of another transition, so callers need a
// single check.
const UISlideTransitionParams* SlideParams(const Trevant::UISystem::UITransitionParamsPtr& params) {
    return dynamic_cast<const UISlideTransitionParams*>(params.get());
}

const CardStats& StatsOf(const CardManager& manager, CardType type) {
    // Static because a reference is returned; a local object would be gone by the time the caller
    // read it.
    static const CardStats none;
    const auto card = manager.GetSelectedCard(type);
    return card ? card->Stats() : none;
}

}  // namespace

// A negative result puts x first. Unlocked cards lead, then upgradable ones, then higher levels,
// then names in order. So an upgradable card at level 2 comes before one at level 5 that can't be
// upgraded.
int CardScreen::CompareCards(const CardData& x, const CardData& y) {
    const bool xUnlocked = x.IsUnlocked();
    const bool yUnlocked = y.IsUnlocked();
    if (xUnlocked != yUnlocked) return xUnlocked ? -1 : 1;
    // Both cards have the same lock state from here on, so testing x is enough. Locked cards skip
    // this and go by name alone.
    if (xUnlocked) {
        const bool xUp = x.CanUpgrade();
        const bool yUp = y.CanUpgrade();
        if (xUp != yUp) return xUp ? -1 : 1;
        if (x.Level() != y.Level()) return x.Level() > y.Level() ? -1 : 1;
    }
    return x.Settings().name.compare(y.Settings().name);
}

void CardScreen::Start() {
    UIScreen::Start();
    // With the skin shop on, the screen removes itself before it subscribes; _subscribed stays
    // false and OnDestroy has nothing to undo.
    if (FeatureManager::Configuration().SkinShop) {
        engine::Object::Destroy(gameObject());
        return;
    }
    CardManager* manager = CardManager::Instance();
    if (manager)
        for (const auto& card : manager->ItemCards())
            if (engine::ui::ScrollGrid* grid = GetScrollRect(card->Settings().type)) grid->AddItem(card, false);
    // Built once per grid, after all the cards are in.
    for (const auto& grid : {charactersScrollRect, floatiesScrollRect, glidersScrollRect})
        if (engine::ui::ScrollGrid* g = grid.get()) g->Build();
    // A tab may already be active before the subscription below, and its event would be missed, so
    // it is handled by hand. A negative index means that no tab is active.
    if (TabBarView* tabs = tabBarView.get(); tabs && tabs->GetActiveTabIndex() >= 0)
        OnTabActivated(tabs->GetActiveTabIndex());
    if (manager) {
        manager->OnCardUpdated.Add(this, &CardScreen::OnCardUpdated);
        manager->OnCardSelected.Add(this, &CardScreen::OnCardSelected);
        if (CardOfferCardPackView::IsEnabled()) manager->OnLockedCardClicked.Add(this, &CardScreen::OnLockedCardClicked);
    }
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->CurrencyBalanceChanged.Add(this, &CardScreen::OnCurrencyBalanceChanged);
    if (TabBarView* tabs = tabBarView.get()) tabs->OnTabActivated.Add(this, &CardScreen::OnTabActivated);
    _subscribed = true;
    // The events report later changes only, so the first state of the badges is worked out here.
    UpdateNotifications();
}

// The managers are looked up again, as they may be gone before this screen during shutdown. Those
// still there must drop their handlers, or they would call a destroyed object.
void CardScreen::OnDestroy() {
    if (!_subscribed) return;
    if (CardManager* manager = CardManager::Instance()) {
        manager->OnCardUpdated.Remove(this, &CardScreen::OnCardUpdated);
        manager->OnCardSelected.Remove(this, &CardScreen::OnCardSelected);
        // Removed whether or not it was added, so the cleanup doesn't depend on what IsEnabled
        // answers by now.
        manager->OnLockedCardClicked.Remove(this, &CardScreen::OnLockedCardClicked);
    }
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->CurrencyBalanceChanged.Remove(this, &CardScreen::OnCurrencyBalanceChanged);
    if (TabBarView* tabs = tabBarView.get()) tabs->OnTabActivated.Remove(this, &CardScreen::OnTabActivated);
}

void CardScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    SetUpCamera(useTransition, transitionParams);
    UpdateCumulativeStats();
    UpdateOfferCardPack();
    // Only starts the routine; the sorting happens at least a frame later.
    Focus();
}

// Sets the whole camera pose first and then slides if the tab order calls for it. Without a camera
// controller it does nothing more than stop the zoom.
void CardScreen::SetUpCamera(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    // A zoom left running by the race would fight the screen's field of view.
    FovManger::KillRunning();
    CameraController* camera = CameraController::Instance();
    if (!camera) return;
    const bool neutral = FeatureManager::Configuration().CupRoulette.Config().UseNeutralMainMenu;
    if (engine::render::Camera* main = camera->MainCamera()) {
        main->SetFieldOfView(CameraFieldOfView);
        main->transform().SetLocalPosition(neutral ? NeutralCameraLocalPosition : CameraLocalPosition);
        main->transform().SetLocalEulerAngles(neutral ? NeutralCameraLocalRotation : CameraLocalRotation);
    }
    camera->SetFarClipPlane(CameraFarClipPlane);
    camera->SetCameraActive(true);
    const UISlideTransitionParams* slide = useTransition ? SlideParams(transitionParams) : nullptr;
    // Without slide parameters, or with a previous index of -1, there is no direction to slide in,
    // and the camera simply stands in place.
    if (!slide || slide->PrevIndex == -1) return;
    // Going from tab 1 to tab 3 slides in right, from 3 to 1 left. Close compares the indices the
    // same way, so both halves of a tab change agree.
    if (slide->PrevIndex < slide->NextIndex)
        camera->SlideInRight();
    else
        camera->SlideInLeft();
}

void CardScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    CameraController* camera = CameraController::Instance();
    const UISlideTransitionParams* slide = useTransition ? SlideParams(transitionParams) : nullptr;
    // One target tab is an exception: on the way to CameraStaysForTab the camera isn't slid out.
    if (!camera || !slide || slide->PrevIndex == -1 || slide->NextIndex == CameraStaysForTab) return;
    if (slide->PrevIndex < slide->NextIndex)
        camera->SlideOutRight();
    else
        camera->SlideOutLeft();
}

// Null means either an unknown type, which is logged, or a grid that isn't set; callers must
// check.
engine::ui::ScrollGrid* CardScreen::GetScrollRect(CardType type) const {
    switch (type) {
        case CardType::Character: return charactersScrollRect.get();
        case CardType::Floatie: return floatiesScrollRect.get();
        case CardType::Glider: return glidersScrollRect.get();
        default:
            engine::Log::Error("Card type " + engine::system::Enum<CardType>::ToString(type) + " not found.");
            return nullptr;
    }
}

void CardScreen::SortCards(CardType type) {
    if (engine::ui::ScrollGrid* grid = GetScrollRect(type))
        grid->Sort(
            [](const engine::ui::GridItemData& a, const engine::ui::GridItemData& b) {
                // The casts rely on the grids holding nothing but CardData, which is what Start
                // puts in them. Another kind of item would need its own comparison.
                return CompareCards(static_cast<const CardData&>(a), static_cast<const CardData&>(b));
            },
            true);
}

void CardScreen::FocusOnSelected(CardType type) {
    const CardManager* manager = CardManager::Instance();
    engine::ui::ScrollGrid* grid = GetScrollRect(type);
    if (!manager || !grid) return;
    // With no card selected for the type, the grid keeps its scroll position.
    if (const auto selected = manager->GetSelectedCard(type)) grid->CenterOn(*selected);
}

// Passes the index from the event, whereas Focus passes -1 and leaves the choice to the routine.
void CardScreen::OnTabActivated(int index) {
    if (Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance())
        ui->StartRoutine(SortAndFocus(engine::Ref<CardScreen>(this), index));
}

void CardScreen::Focus() {
    if (Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance())
        ui->StartRoutine(SortAndFocus(engine::Ref<CardScreen>(this), -1));
}

// On the UI manager's object, so it outlives a hidden screen; -1 takes the tab bar's active tab.
engine::Routine CardScreen::SortAndFocus(engine::Ref<CardScreen> screen, int index) {
    co_await engine::NextFrame{};
    // The screen may have been destroyed during the wait, so it is resolved again before use.
    CardScreen* s = screen.get();
    if (!s) co_return;
    if (index < 0) {
        const TabBarView* tabs = s->tabBarView.get();
        // Read after the wait, so it is the tab active by then that counts; with none, the routine
        // ends.
        index = tabs ? tabs->GetActiveTabIndex() : -1;
        if (index < 0) co_return;
    }
    // The tab's index is used as the card type, so the tabs must stand in the order of the
    // CardType values. UpdateNotifications relies on the same match.
    const auto type = static_cast<CardType>(index);
    s->SortCards(type);
    // Sorting goes first and gets a frame, so that centring works on the new order; done the other
    // way round, the sort could move the selected card out of view.
    co_await engine::NextFrame{};
    // Resolved once more, since s may have gone stale during the second wait.
    if (CardScreen* t = screen.get()) t->FocusOnSelected(type);
}

void CardScreen::UpdateNotifications() {
    const CardManager* manager = CardManager::Instance();
    if (!manager) return;
    bool any = false;
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider}) {
        // Asked before the values are joined: placed inside the || it would be skipped after the
        // first hit, and the later tabs would get no answer of their own.
        const bool upgradable = manager->IsAnyCardUpgradable(type);
        any = any || upgradable;
        if (TabBarView* tabs = tabBarView.get()) tabs->SetNotificationActive(static_cast<int>(type), upgradable);
    }
    // The navigation bar has one badge for the whole screen, lit if at least one kind has an
    // upgrade.
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->SetNotificationActive<CardScreen>(any);
}

// A kind without a worn card adds nothing to the sum.
void CardScreen::UpdateCumulativeStats() {
    const CardManager* manager = CardManager::Instance();
    CardStatsView* stats = cumulativeStatsView.get();
    if (!manager || !stats) return;
    stats->SetStatsCumulative(StatsOf(*manager, CardType::Character), StatsOf(*manager, CardType::Floatie),
                              StatsOf(*manager, CardType::Glider));
}

// Called from Open, so an offer that is switched on or off while the screen is showing takes
// effect at the next opening.
void CardScreen::UpdateOfferCardPack() {
    CardOfferCardPackView* tile = offerCardPackView.get();
    if (!tile) return;
    if (CardOfferCardPackView::IsEnabled())
        tile->Show(CardOfferCardPackView::CardsScreenShowDelay);
    else
        tile->Hide();
}

// Reached only if the offer was enabled when Start subscribed.
void CardScreen::OnLockedCardClicked() {
    if (CardOfferCardPackView* tile = offerCardPackView.get()) tile->AnimateBounceCardPack();
}

// The card isn't needed, because badges and stats are worked out afresh for all three kinds.
void CardScreen::OnCardUpdated(const std::shared_ptr<CardData>&) {
    UpdateNotifications();
    UpdateCumulativeStats();
}

void CardScreen::OnCardSelected(const std::shared_ptr<CardData>& card) {
    // Comes before the null check, so the sum is refreshed even when no card is passed.
    UpdateCumulativeStats();
    if (!card) return;
    if (const auto& profile = *PlayerProfileGenerator::playerProfile) profile->Update(card);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Refreshes just the part of the player that the card's type stands for; other types change
    // nothing in the game.
    switch (card->Settings().type) {
        case CardType::Character: game->SetPlayerSkin(false); break;
        case CardType::Floatie: game->SetPlayerFloatie(false); break;
        case CardType::Glider: game->SetPlayerGlider(false); break;
        default: break;
    }
}

void CardScreen::OnCurrencyBalanceChanged(CurrencyType type, int, engine::Transform*) {
    // Other currencies are ignored, so their changes don't trigger a new search through the cards.
    if (type == CurrencyType::Coins) UpdateNotifications();
}

}  // namespace Trevant::Features::Cards
