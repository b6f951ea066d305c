/*
 * Lists the item cards of one kind and rarity in a grid, and turns tab changes, openings and card
 * selections into updates of the grid, the 3D preview, the camera and the player. Start groups the
 * manager's cards by kind once; after that a tab change or an opening runs SetCards, SortCards and
 * Focus in that order, driven by the two tab indices. Open takes its kind from lastSelectedType,
 * which a selection made while the screen is inactive leaves behind. The card manager, tab bars,
 * preview and camera may be absent, so their use is guarded.
 */
#include "collection/SkinShopScreen.h"

#include <stdexcept>

#include "cards/CardManager.h"
#include "cards/CardStatsView.h"
#include "collection/ShopItemsPreviewManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/system/Text.h"
#include "platform/ui/ScrollGrid.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "racers/camera/CameraController.h"
#include "ui/tabs/TabBarView.h"
#include "ui/transitions/UISlideTransition.h"

namespace {

using Trevant::Common::View::TabBarView;
using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardStats;
using Trevant::Features::Cards::CardManager;
using Trevant::UISystem::Transitions::UISlideTransitionParams;

// The summed stats show in the card-upgrade mode only; the record alone decides, not the level.
bool IsShowStatsPanel() {
    // ConfigPtr() is tested first, so the two reads through Config() happen only when a record is
    // present; without one the panel stays hidden.
    const auto& feature = FeatureManager::Configuration().SkinShop;
    return feature.ConfigPtr() && feature.Config().IsUseCardUpgrade() && feature.Config().ShowStatsPanel;
}

const CardStats& StatsOf(const CardManager& manager, CardType type) {
    // Static because the function returns a reference: a local empty record would be gone by the
    // time the caller reads it.
    static const CardStats none;
    const auto card = manager.GetSelectedCard(type);
    return card ? card->Stats() : none;
}

// Slide parameters coming from a real tab, with the camera to slide.
const UISlideTransitionParams* SlideParams(const Trevant::UISystem::UITransitionParamsPtr& params) {
    // A null pointer and parameters of another kind both come out of the cast as null. Since the
    // camera is checked here too, SlideIn and SlideOut may use CameraController::Instance()
    // unchecked once they have a non-null result.
    const auto* slide = dynamic_cast<const UISlideTransitionParams*>(params.get());
    if (!slide || slide->PrevIndex == -1 || !CameraController::Instance()) return nullptr;
    return slide;
}

}  // namespace

// The index is cast straight to the enum, so the order of the kind tabs has to follow the enum's
// values.
CardType SkinShopScreen::GetSelectedType(int index) {
    if (index < 0 || index > 2) throw std::out_of_range("index");
    return static_cast<CardType>(index);
}

CardRarity SkinShopScreen::GetSelectedRarity(int index) {
    if (index < 0 || index > 3) throw std::out_of_range("index");
    return static_cast<CardRarity>(index);
}

// Must stay the inverse of GetSelectedType: OnCardSelected stores this number in lastSelectedType,
// and Open later uses it as a tab index that is cast back to a kind.
int SkinShopScreen::GetSelectedTypeInt(CardType cardType) {
    switch (cardType) {
        case CardType::Character: return 0;
        case CardType::Floatie: return 1;
        case CardType::Glider: return 2;
        default: throw std::out_of_range("cardType");
    }
}

int SkinShopScreen::CompareCards(const CardData& x, const CardData& y) {
    const bool xUnlocked = x.IsUnlocked();
    // The lock state settles the order before rarity is looked at: an unlocked Common card comes
    // before a locked Epic one.
    if (xUnlocked != y.IsUnlocked()) return xUnlocked ? -1 : 1;
    const auto xRarity = static_cast<int>(x.Settings().rarity);
    const auto yRarity = static_cast<int>(y.Settings().rarity);
    if (xRarity != yRarity) return xRarity > yRarity ? -1 : 1;
    return engine::system::Text::CompareOrdinal(x.Settings().name, y.Settings().name);
}

void SkinShopScreen::Start() {
    UIScreen::Start();
    if (auto* stats = cumulativeStatsView.get()) stats->gameObject().SetActive(IsShowStatsPanel());
    // With the shop off, the function returns before anything is subscribed; _subscribed stays
    // false, so OnDestroy has nothing to remove.
    if (!FeatureManager::Configuration().SkinShop) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Initialize();
    if (CardManager* manager = CardManager::Instance()) {
        manager->OnCardSelected.Add(this, &SkinShopScreen::OnCardSelected);
        manager->OnCardUpdated.Add(this, &SkinShopScreen::OnCardUpdated);
    }
    if (TabBarView* tabs = itemTabBarView.get()) tabs->OnTabActivated.Add(this, &SkinShopScreen::OnItemTabActivated);
    if (TabBarView* tabs = rarityTabBarView.get())
        tabs->OnTabActivated.Add(this, &SkinShopScreen::OnRarityTabActivated);
    _subscribed = true;
}

void SkinShopScreen::OnDestroy() {
    if (!_subscribed) return;
    if (CardManager* manager = CardManager::Instance()) {
        manager->OnCardSelected.Remove(this, &SkinShopScreen::OnCardSelected);
        manager->OnCardUpdated.Remove(this, &SkinShopScreen::OnCardUpdated);
    }
    if (TabBarView* tabs = itemTabBarView.get()) tabs->OnTabActivated.Remove(this, &SkinShopScreen::OnItemTabActivated);
    if (TabBarView* tabs = rarityTabBarView.get())
        tabs->OnTabActivated.Remove(this, &SkinShopScreen::OnRarityTabActivated);
}

void SkinShopScreen::Initialize() {
    // Cards are appended to the lists, so a second run would list each of them twice.
    if (const CardManager* manager = CardManager::Instance())
        for (const auto& card : manager->ItemCards()) cardsByItemType[card->Settings().type].push_back(card);
    // A negative index is not taken over: GetSelectedType, and GetSelectedRarity below, would
    // throw on it.
    if (const TabBarView* tabs = itemTabBarView.get(); tabs && tabs->GetActiveTabIndex() >= 0)
        itemTabIndex = tabs->GetActiveTabIndex();
    if (const TabBarView* tabs = rarityTabBarView.get(); tabs && tabs->GetActiveTabIndex() >= 0)
        rarityTabIndex = tabs->GetActiveTabIndex();
    SetCards();
    SortCards();
}

void SkinShopScreen::SetCards() {
    engine::ui::ScrollGrid* grid = cardsScrollRect.get();
    if (!grid) return;
    const CardRarity rarity = GetSelectedRarity(rarityTabIndex);
    std::vector<std::shared_ptr<engine::ui::GridItemData>> items;
    // A kind without cards leaves `items` empty, and the grid is given that empty list. With
    // itemTabIndex 1 and rarityTabIndex 2, only the Rare floaties pass.
    if (const auto it = cardsByItemType.find(GetSelectedType(itemTabIndex)); it != cardsByItemType.end())
        for (const Card& card : it->second)
            if (rarity == CardRarity::None || card->Settings().rarity == rarity) items.push_back(card);
    grid->SetItems(std::move(items));
}

void SkinShopScreen::SortCards() {
    if (engine::ui::ScrollGrid* grid = cardsScrollRect.get())
        grid->Sort([](const engine::ui::GridItemData& a, const engine::ui::GridItemData& b) {
            // The casts are unchecked: they hold because SetCards gives the grid CardData and
            // nothing else.
            return CompareCards(static_cast<const CardData&>(a), static_cast<const CardData&>(b));
        });
}

void SkinShopScreen::Focus() {
    const CardType type = GetSelectedType(itemTabIndex);
    const CardRarity rarity = GetSelectedRarity(rarityTabIndex);
    // The grid is centred only when the selected card passes the rarity filter, since SetCards has
    // otherwise left it out of the list.
    if (const CardManager* manager = CardManager::Instance())
        if (const auto selected = manager->GetSelectedCard(type);
            selected && (rarity == CardRarity::None || selected->Settings().rarity == rarity))
            if (engine::ui::ScrollGrid* grid = cardsScrollRect.get()) grid->CenterOn(*selected);
    if (ShopItemsPreviewManager* preview = ShopItemsPreviewManager::Instance()) preview->SetFocus(type);
    // The remembered kind is used up once shown; without a new selection from outside, the next
    // opening starts on characters.
    lastSelectedType = 0;
}

void SkinShopScreen::FillSortAndFocus() {
    SetCards();
    SortCards();
    Focus();
}

void SkinShopScreen::OnItemTabActivated(int index) {
    if (index == itemTabIndex) return;
    itemTabIndex = index;
    FillSortAndFocus();
}

void SkinShopScreen::OnRarityTabActivated(int index) {
    if (index == rarityTabIndex) return;
    rarityTabIndex = index;
    FillSortAndFocus();
}

void SkinShopScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    if (ShopItemsPreviewManager* preview = ShopItemsPreviewManager::Instance()) preview->SetShopView(true);
    if (useTransition) SlideIn(transitionParams);
    // Read before FillSortAndFocus, because Focus resets lastSelectedType. The field is also set
    // before SetActiveTab: should the tab bar report the change back, OnItemTabActivated finds an
    // equal index and returns instead of filling the grid a second time.
    itemTabIndex = lastSelectedType;
    if (TabBarView* tabs = itemTabBarView.get()) tabs->SetActiveTab(itemTabIndex);
    if (rarityTabIndex != 0) {
        rarityTabIndex = 0;
        if (TabBarView* tabs = rarityTabBarView.get()) tabs->SetActiveTab(0);
    }
    FillSortAndFocus();
    UpdateCumulativeStats();
}

void SkinShopScreen::OnOpened() {
    UIScreen::OnOpened();
    if (CameraController* camera = CameraController::Instance()) camera->SetCameraActive(true);
}

void SkinShopScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    if (useTransition) SlideOut(transitionParams);
    if (ShopItemsPreviewManager* preview = ShopItemsPreviewManager::Instance()) preview->SetShopView(false);
    if (CameraController* camera = CameraController::Instance()) camera->SetCameraActive(true);
}

void SkinShopScreen::SlideIn(const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    const UISlideTransitionParams* slide = SlideParams(transitionParams);
    if (!slide) return;
    // The direction follows the tab order: going from tab 0 to 1 calls SlideInRight, going from 3
    // to 1 calls SlideInLeft.
    if (slide->PrevIndex < slide->NextIndex)
        CameraController::Instance()->SlideInRight();
    else
        CameraController::Instance()->SlideInLeft();
}

void SkinShopScreen::SlideOut(const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    const UISlideTransitionParams* slide = SlideParams(transitionParams);
    // Leaving for index 2 starts no camera slide; Close still sets the camera active afterwards.
    if (!slide || slide->NextIndex == 2) return;
    if (slide->PrevIndex < slide->NextIndex)
        CameraController::Instance()->SlideOutRight();
    else
        CameraController::Instance()->SlideOutLeft();
}

void SkinShopScreen::SetTouchingPreviewZone(bool value) {
    if (ShopItemsPreviewManager* preview = ShopItemsPreviewManager::Instance()) preview->SetTouchingPreviewZone(value);
}

void SkinShopScreen::OnCardSelected(const Card& card) {
    // Cards that are not items stop here, before the profile, the player or lastSelectedType is
    // touched.
    if (!card || card->DataType() != Trevant::Features::Cards::CardDataType::Item) return;
    if (const auto& profile = *PlayerProfileGenerator::playerProfile) profile->Update(card);
    if (GameManager* game = GameManager::Instance()) {
        switch (card->Settings().type) {
            case CardType::Glider: game->SetPlayerGlider(false); break;
            case CardType::Floatie: game->SetPlayerFloatie(false); break;
            case CardType::Character: game->SetPlayerSkin(false); break;
            default: break;
        }
    }
    // Only a selection made while the screen is inactive is remembered: a glider selected then
    // stores 2, and the next Open starts on the glider tab.
    if (!gameObject().activeInHierarchy()) lastSelectedType = GetSelectedTypeInt(card->Settings().type);
    UpdateCumulativeStats();
}

void SkinShopScreen::OnCardUpdated(const Card&) { UpdateCumulativeStats(); }

// A kind without a worn card adds nothing to the sum.
void SkinShopScreen::UpdateCumulativeStats() {
    const CardManager* manager = CardManager::Instance();
    auto* stats = cumulativeStatsView.get();
    // A hidden panel is skipped; Open calls this again, so a change missed in the meantime is
    // picked up there.
    if (!manager || !stats || !stats->gameObject().activeInHierarchy()) return;
    stats->SetStatsCumulative(StatsOf(*manager, CardType::Character), StatsOf(*manager, CardType::Floatie),
                              StatsOf(*manager, CardType::Glider));
}
