#pragma once

#include <map>
#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardRarity.h"
#include "cards/CardType.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class BaseEventData;
class ScrollGrid;
}  // namespace engine::ui
namespace Trevant::Common::View {
class TabBarView;
}  // namespace Trevant::Common::View
namespace Trevant::Features::Cards {
class CardStatsView;
}  // namespace Trevant::Features::Cards

// With the skin shop on, the navigation bar's card tab: the item cards of one kind (and rarity)
// in a pooled grid, unlocked first, the 3D preview on the kind browsed, the player dressed when a
// card is selected.
class SkinShopScreen : public Trevant::UISystem::UIScreen {
public:
    using Card = std::shared_ptr<Trevant::Features::Cards::CardData>;

    // 0 Character, 1 Floatie, 2 Glider.
    int itemTabIndex = 0;
    // 0 every rarity, 1 Common, 2 Rare, 3 Epic.
    int rarityTabIndex = 0;
    std::map<CardType, std::vector<Card>> cardsByItemType;
    engine::Ref<Trevant::Common::View::TabBarView> itemTabBarView;
    engine::Ref<Trevant::Common::View::TabBarView> rarityTabBarView;
    engine::Ref<engine::ui::ScrollGrid> cardsScrollRect;
    engine::Ref<Trevant::Features::Cards::CardStatsView> cumulativeStatsView;
    // The kind tab of the next opening.
    int lastSelectedType = 0;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<SkinShopScreen>(); }

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void OnOpened() override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void Initialize();
    void SetCards();
    void SortCards();
    void Focus();
    // Out-of-range values throw std::out_of_range naming the argument.
    static CardType GetSelectedType(int index);
    static CardRarity GetSelectedRarity(int index);
    static int GetSelectedTypeInt(CardType cardType);
    void OnItemTabActivated(int index);
    void OnRarityTabActivated(int index);
    void OnCardSelected(const Card& card);
    void OnCardUpdated(const Card& card);
    void UpdateCumulativeStats();
    void SlideIn(const Trevant::UISystem::UITransitionParamsPtr& transitionParams);
    void SlideOut(const Trevant::UISystem::UITransitionParamsPtr& transitionParams);
    void SetTouchingPreviewZone(bool value);
    // The preview zone's pointer-down.
    void OnPreviewZonePointerDown(engine::ui::BaseEventData&) { SetTouchingPreviewZone(true); }

    // The grid order: unlocked first, then the higher rarity, then names in ordinal order.
    // Negative when x comes first.
    static int CompareCards(const Trevant::Features::Cards::CardData& x, const Trevant::Features::Cards::CardData& y);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FillSortAndFocus();

    bool _subscribed = false;
};
