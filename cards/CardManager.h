#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardConfiguration.h"
#include "cards/CardData.h"
#include "cards/CardDataWrapper.h"
#include "cards/CardRarity.h"
#include "cards/CardType.h"
#include "cards/ViewConfiguration.h"
#include "cards/ViewSettings.h"
#include "cards/drop/CardDropConfiguration.h"
#include "cards/drop/ClashCardDropConfiguration.h"
#include "cards/drop/ICardDropEngine.h"
#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsString.h"
#include "platform/runtime/Event.h"

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace Trevant::Features::Cards {

// One-instance owner of the card collection: every card, the selected card of each item kind
// (stored under "Card_{0}_Selected" with the kind's name) and the drop engine chosen at start-up.
// It is the only place where copies are added and cards are unlocked, selected and upgraded.
// It never credits currency or ads-free cards: the pack screens do when such a card is opened.
class CardManager : public SingletonMB<CardManager> {
public:
    using Card = std::shared_ptr<CardData>;
    using CardList = std::vector<Card>;
    using Drop = CardDrop::ICardDropEngine::Drop;

    // The designer assets, set before the creation hook (which does all the start-up).
    std::shared_ptr<Trevant::Features::Cards::CardConfiguration> _cardConfiguration;
    std::shared_ptr<Trevant::Features::Cards::ViewConfiguration> _viewConfiguration;
    std::shared_ptr<CardDrop::CardDropConfiguration> _cardDropConfiguration;
    std::shared_ptr<CardDrop::ClashCardDropConfiguration> _clashDardDropConfiguration;

    // The four assets from the game's data folder, the views' templates found in `templates`.
    void LoadDesignerData(const engine::TemplateRegistry& templates);

    // Characters, then floaties, then gliders, each in asset order.
    const CardList& ItemCards() const { return _itemCards; }
    const CardList& CurrencyCards() const { return _currencyCards; }
    const CardDrop::ICardDropEngine* CardDropEngine() const { return _cardDropEngine.get(); }

    // ---- lookups ----
    // The first card with the id among item, currency and ads-free cards; null with a warning.
    Card GetCardData(const std::string& cardId) const;
    // The first item, then currency card with exactly that name; null with a warning.
    Card GetCardDataByName(const std::string& cardName) const;
    // The card's pictures by its kind and view id; an empty view with an error for an unknown id.
    ViewSettings GetView(const std::string& cardId) const;
    // The selected card of the kind; null with a warning when the kind has none.
    Card GetSelectedCard(CardType type) const;
    // The selected characters, floatie and glider in that order, kinds without one skipped.
    CardList GetSelectedCards() const;

    // ---- changes ----
    // False for an unknown id or the card already selected (with a warning).
    bool SelectCard(const std::string& cardId);
    // An item card reaching exactly one copy becomes the selected one of its kind.
    void AddCardCount(const std::string& cardId, int count = 1, const std::string& placement = "default");
    // One copy to a locked card, which becomes selected.
    void UnlockCard(const std::string& cardId);
    // With `useCoins` the upgrade cost is paid (nothing happens without the coins); without, a
    // rewarded video paid it. Copies are never spent.
    void UpgradeCard(const std::string& cardId, bool useCoins = true);
    void RaiseLockedCardClicked() { OnLockedCardClicked.Raise(); }

    // ---- drops (nothing is granted) ----
    // A pack of the rarity: with the skin shop on and a pack setting of the rarity, its card count
    // at that rarity; else one card at Common.
    std::optional<Drop> DropCards(CardRarity rarity);
    std::optional<Drop> DropCards(int count);
    std::optional<Drop> DropBonusCards(CardRarity rarity);
    // A pack of the rarity that holds the character when it is locked: it takes the place of the
    // pack's first character (or first card). An empty pack stays empty.
    std::optional<Drop> DropCardsWithSpecificCharacter(const std::string& characterId, CardRarity rarity,
                                                       const std::string& dropPlacement);

    // ---- queries for other features (event-only cards left out unless said) ----
    Card GetRandomLockedItemCard(CardRarity rarity) const;
    int LockedItemCardCount(CardRarity rarity) const;
    int LockedItemCardCount() const;
    // Currency: any currency card, event-only ones too.
    Card GetRandomCard(CardType type) const;
    Card GetRandomUnlockedCard(CardType type, const std::string& excludedName) const;
    Card GetRandomCardExclude(CardType type, const Card& excluded) const;
    CardList GetAllCardsExclude(const CardList& excluded) const;
    CardList GetAllCardsExclude(CardType type, const CardList& excluded) const;
    Card GetHighestLevelUnlockedCard(CardType type, bool ignoreType = false) const;
    // Some item card of the kind can be upgraded and its cost is covered, or a video can pay.
    bool IsAnyCardUpgradable(CardType cardType) const;

    // ---- development ----
    void UnlockAllCards();
    void UnlockAllCardsOfRarity(CardRarity rarity);

    engine::Event<const Card&> OnCardUnlocked;
    engine::Event<const Card&> OnCardUpdated;
    engine::Event<const Card&> OnCardSelected;
    engine::Event<const Card&> OnSelectedCardUpgraded;
    engine::Event<> OnLockedCardClicked;

    const Trevant::Features::Cards::CardConfiguration* CardConfiguration() const { return _cardConfiguration.get(); }
    const Trevant::Features::Cards::ViewConfiguration* ViewConfiguration() const { return _viewConfiguration.get(); }

protected:
    void Awake() override;

private:
    void ApplyRemoteConfiguration();
    void Initialize();
    void CreateDropEngine();
    void RestoreSelection();
    void SelectFirstUnlocked(CardType type);
    // The card of the id without a warning.
    Card FindCard(const std::string& cardId) const;
    std::string StoredSelection(CardType type) const;

    std::map<CardType, PlayerPrefsVars::PlayerPrefsString> _selectedCards;
    std::unique_ptr<CardDrop::ICardDropEngine> _cardDropEngine;
    CardList _itemCards;
    CardList _currencyCards;
    CardList _adsFreeCards;
};

}  // namespace Trevant::Features::Cards
