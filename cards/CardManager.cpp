/*
 * Builds a run-time card for each definition and carries out selection, copies, upgrades and drops
 * on those shared objects, mostly by id. LoadDesignerData has to come before Awake, which applies
 * the remote definitions, creates the cards, gives them to one drop engine and restores the
 * selection. The selected id of each item kind lives in a stored preference, mirrored by a flag on
 * the card. Changes are made on the card first and announced through the manager's events
 * afterwards. Random picks return cards from the same lists, so a caller gets the live object, not
 * a copy.
 */
#include "cards/CardManager.h"

#include <algorithm>
#include <utility>

#include "cards/drop/BasicCardDropEngine.h"
#include "cards/drop/ClashCardDropEngine.h"
#include "cards/drop/RarityCardDropEngine.h"
#include "cards/RandomPick.h"
#include "collection/missions/MissionsReportController.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/TransactionPlacement.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"
#include "services/AnalyticsController.h"
#include "shop/RVUpgradeIndicatorHelper.h"

namespace Trevant::Features::Cards {

namespace {

using engine::system::Enum;
using engine::system::Format;
using Trevant::Features::Missions::Reporting::MissionsReportController;

// The kinds whose selection is restored at start-up; GetSelectedCards returns its cards in this
// order.
constexpr CardType kItemKinds[] = {CardType::Character, CardType::Floatie, CardType::Glider};

std::string KindName(CardType type) { return Enum<CardType>::ToString(type); }


// The cards of `cards` that `keep` lets through.
template <class Keep>
CardManager::CardList Where(const CardManager::CardList& cards, Keep keep) {
    // Holds the same shared cards in their catalogue order, which the "first one wins" rules below
    // rely on.
    CardManager::CardList result;
    for (const auto& card : cards)
        if (keep(*card)) result.push_back(card);
    return result;
}

// Cards given only in events stay out of the random picks and the locked counts; lookups by id or
// name still find them.
bool Drawable(const CardData& card) { return !card.Settings().onlyGivenInEvents; }

// Compares pointers: it looks for the same card object, not for an equal id.
bool Contains(const CardManager::CardList& cards, const CardManager::Card& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The first list of `tiers` with a candidate gives a random one; null with `warning` otherwise.
CardManager::Card PickFirstTier(std::initializer_list<CardManager::CardList> tiers, const std::string& warning) {
    // The order of the tiers is the order of preference: a later one counts only when all before
    // it are empty. The caller has built every tier by then, whichever is used.
    for (const auto& tier : tiers)
        if (!tier.empty()) return PickRandom(tier);
    engine::Log::Warning(warning);
    return nullptr;
}

std::string NoCardsWarning(CardType type) {
    return Format("Cannot get random card, no available {0} cards found.", KindName(type));
}

}  // namespace

// Has to run before Awake, which stops with an error while `_cardConfiguration` is null.
void CardManager::LoadDesignerData(const engine::TemplateRegistry& templates) {
    _cardConfiguration = std::make_shared<Trevant::Features::Cards::CardConfiguration>(
        Trevant::Features::Cards::CardConfiguration::Load());
    _viewConfiguration = std::make_shared<Trevant::Features::Cards::ViewConfiguration>(
        Trevant::Features::Cards::ViewConfiguration::Load(templates));
    _cardDropConfiguration = std::make_shared<CardDrop::CardDropConfiguration>(CardDrop::CardDropConfiguration::Load());
    _clashDardDropConfiguration =
        std::make_shared<CardDrop::ClashCardDropConfiguration>(CardDrop::ClashCardDropConfiguration::Load());
}

// ---- start-up ----

void CardManager::Awake() {
    SingletonMB<CardManager>::Awake();
    // An object that is not the instance after the base's Awake stops here and stays without
    // cards, drop engine or selection.
    if (Instance() != this) return;
    if (!_cardConfiguration) {
        engine::Log::Error("No CardConfiguration assigned to CardManager.");
        return;
    }
    // The order matters. A card keeps the definition it was created with, so the import comes
    // before Initialize; the drop engine is handed the filled lists; and restoring the selection
    // looks cards up in them.
    ApplyRemoteConfiguration();
    Initialize();
    CreateDropEngine();
    RestoreSelection();
}

void CardManager::ApplyRemoteConfiguration() {
    const std::string& json = FeatureManager::Configuration().Cards.Config().Json;
    // No remote text leaves the designer lists as loaded.
    if (json.empty()) return;
    std::string error;
    if (!_cardConfiguration->ImportFromJson(json, &error))
        engine::Log::Error("CardManager: the remote card configuration could not be read (" + error +
                           "); the designer configuration stays.");
}

// Appends to the lists, so a second call would hold every card twice. Characters come first, then
// floaties and gliders, each in list order; searches for a first match follow that order.
void CardManager::Initialize() {
    const auto& config = *_cardConfiguration;
    for (const auto* list : {&config.Characters(), &config.Floaties(), &config.Gliders()})
        for (const auto& settings : *list) _itemCards.push_back(std::make_shared<CardData>(settings));
    for (const auto& settings : config.Currencies()) _currencyCards.push_back(std::make_shared<CardData>(settings));
    for (const auto& settings : config.AdsFreePeriods()) _adsFreeCards.push_back(std::make_shared<CardData>(settings));
}

void CardManager::CreateDropEngine() {
    auto& features = FeatureManager::Configuration();
    // The clash chests win when both features are on.
    if (static_cast<bool>(features.ClashChestsConfig)) {
        // An empty configuration stands in for one that was not loaded, so the engine gets an
        // object and not null.
        if (!_clashDardDropConfiguration) _clashDardDropConfiguration = std::make_shared<CardDrop::ClashCardDropConfiguration>();
        _cardDropEngine = std::make_unique<ClashCardDropEngine>(_itemCards, _currencyCards, _adsFreeCards,
                                                                _clashDardDropConfiguration);
    } else if (static_cast<bool>(features.SkinShop)) {
        if (!_cardDropConfiguration) _cardDropConfiguration = std::make_shared<CardDrop::CardDropConfiguration>();
        _cardDropEngine = std::make_unique<CardDrop::RarityCardDropEngine>(_itemCards, _currencyCards, _cardDropConfiguration);
    } else {
        // Without either feature the engine is given item cards alone, no currency or ads-free
        // cards.
        _cardDropEngine = std::make_unique<CardDrop::BasicCardDropEngine>(_itemCards);
    }
}

void CardManager::RestoreSelection() {
    // All kinds get their entry before the first selection is made, because SelectCard raises
    // events whose listeners may ask for another kind. The key for characters is
    // "Card_Character_Selected".
    for (const CardType type : kItemKinds)
        _selectedCards.try_emplace(type, Format("Card_{0}_Selected", KindName(type)), std::string(), true);
    for (const CardType type : kItemKinds) {
        // A stored id can be empty, on a first start, or name a card the catalogue no longer has;
        // both fall back to the first unlocked card of the kind.
        const std::string id = StoredSelection(type);
        const Card card = id.empty() ? nullptr : FindCard(id);
        if (card) {
            // Sets the flag directly: SelectCard would see that the id equals the stored one and
            // return before flagging the card.
            card->SetSelected(true);
        } else {
            SelectFirstUnlocked(type);
        }
    }
}

// Takes the first unlocked card in catalogue order. With none unlocked, the kind stays without a
// selected card and the stored value is not touched.
void CardManager::SelectFirstUnlocked(CardType type) {
    for (const auto& card : _itemCards) {
        if (card->Settings().type != type || !card->IsUnlocked()) continue;
        SelectCard(card->Settings().id);
        return;
    }
}

// ---- lookups ----

CardManager::Card CardManager::FindCard(const std::string& cardId) const {
    // The silent lookup, for callers to whom an unknown id is normal; GetCardData adds the
    // warning. Item cards are searched first, so they win should an id occur twice.
    for (const CardList* list : {&_itemCards, &_currencyCards, &_adsFreeCards})
        for (const auto& card : *list)
            if (card->Settings().id == cardId) return card;
    return nullptr;
}

CardManager::Card CardManager::GetCardData(const std::string& cardId) const {
    Card card = FindCard(cardId);
    if (!card) engine::Log::Warning("Card data with id " + cardId + " not found.");
    return card;
}

CardManager::Card CardManager::GetCardDataByName(const std::string& cardName) const {
    // Ads-free cards are not searched by name. Of several cards with one name the first is
    // returned.
    for (const CardList* list : {&_itemCards, &_currencyCards})
        for (const auto& card : *list)
            if (card->Settings().name == cardName) return card;
    engine::Log::Warning("Card data with name " + cardName + " not found.");
    return nullptr;
}

ViewSettings CardManager::GetView(const std::string& cardId) const {
    const Card card = GetCardData(cardId);
    // An unknown card, an absent view configuration and an unknown view all end in the error below
    // and a default ViewSettings, so the caller always gets a value.
    const ViewSettings* view =
        card && _viewConfiguration ? _viewConfiguration->GetViewSettings(card->Settings().type, card->Settings().viewId)
                                   : nullptr;
    if (view) return *view;
    engine::Log::Error("View for card " + cardId + " not found.");
    return ViewSettings{};
}

// An empty string stands for "nothing selected", whether the kind has no entry or its stored value
// is empty.
std::string CardManager::StoredSelection(CardType type) const {
    const auto it = _selectedCards.find(type);
    return it == _selectedCards.end() ? std::string() : it->second.Value();
}

CardManager::Card CardManager::GetSelectedCard(CardType type) const {
    const std::string id = StoredSelection(type);
    if (id.empty()) {
        engine::Log::Warning(Format("No selected card found for {0}.", KindName(type)));
        return nullptr;
    }
    return GetCardData(id);
}

CardManager::CardList CardManager::GetSelectedCards() const {
    CardList cards;
    for (const CardType type : kItemKinds) {
        const std::string id = StoredSelection(type);
        // Kinds without a selection, or with an id that matches no card, are left out silently, so
        // the list can be shorter than the number of kinds.
        if (Card card = id.empty() ? nullptr : FindCard(id)) cards.push_back(std::move(card));
    }
    return cards;
}

// ---- changes ----

bool CardManager::SelectCard(const std::string& cardId) {
    // Whether the card is unlocked is not checked here; callers that care do so first, as
    // SelectFirstUnlocked does.
    const Card card = FindCard(cardId);
    if (!card) return false;
    const CardType type = card->Settings().type;
    const std::string stored = StoredSelection(type);
    // Selecting the selected card again is refused, so false does not always mean an unknown id,
    // and no event is raised.
    if (stored == cardId) {
        engine::Log::Warning("Card " + cardId + " is already selected.");
        return false;
    }
    if (!stored.empty())
        if (const Card previous = FindCard(stored)) previous->SetSelected(false);
    // try_emplace leaves an existing entry as it is and creates one only for a kind that has none
    // yet.
    auto entry = _selectedCards.try_emplace(type, Format("Card_{0}_Selected", KindName(type)), std::string(), true).first;
    entry->second.SetValue(cardId);
    card->SetSelected(true);
    // Raised last: by now the stored id and the flags of both cards agree, so a listener that asks
    // for the selected card gets the new one.
    OnCardSelected.Raise(card);
    return true;
}

void CardManager::AddCardCount(const std::string& cardId, int count, const std::string& placement) {
    const Card card = FindCard(cardId);
    if (!card) return;
    card->AddCardCount(count);
    // A total of 1 after adding means the item has just got its first copy, and it is selected at
    // once; going from 1 to 2 leaves the selection alone.
    if (card->DataType() == CardDataType::Item && card->CardCount() == 1) SelectCard(cardId);
    AnalyticsController::TrackCardCollected(*card, count, placement);
    OnCardUpdated.Raise(card);
}

void CardManager::UnlockCard(const std::string& cardId) {
    const Card card = FindCard(cardId);
    // A card that is already unlocked is ignored, which makes repeated calls harmless. Currency
    // cards count as unlocked, so they end here too.
    if (!card || card->IsUnlocked()) return;
    card->AddCardCount(1);
    SelectCard(cardId);
    OnCardUnlocked.Raise(card);
    AnalyticsController::TrackCardCollected(*card, 1, "default");
}

void CardManager::UpgradeCard(const std::string& cardId, bool useCoins) {
    const Card card = FindCard(cardId);
    if (!card || !card->CanUpgrade()) return;
    if (useCoins) {
        CurrencyManager* wallet = CurrencyManager::Instance();
        // The wallet and the balance are checked before anything changes, so a refused upgrade
        // costs nothing. With `useCoins` false the wallet is not involved at all.
        if (!wallet || !wallet->IsEnoughBalance(::CurrencyType::Coins, card->UpgradeCost())) return;
        // Charged before Upgrade, which recomputes UpgradeCost: afterwards it would be the price
        // of the next level.
        wallet->RemoveBalance(::CurrencyType::Coins, card->UpgradeCost(), Tracking::TransactionPlacement::card_upgrade);
    }
    card->Upgrade();
    AnalyticsController::TrackCardUpgraded(*card);
    OnCardUpdated.Raise(card);
    if (card->IsSelected()) OnSelectedCardUpgraded.Raise(card);
    MissionsReportController::ReportCardMission(Trevant::Features::Missions::MissionsType::Upgrade_Card, *card);
}

// ---- drops ----

std::optional<CardManager::Drop> CardManager::DropCards(CardRarity rarity) {
    // The number of cards comes from the pack's entry for the rarity. With the skin shop off, or
    // no entry for that rarity, the drop is a single card asked for as Common.
    if (static_cast<bool>(FeatureManager::Configuration().SkinShop) && _cardDropConfiguration)
        if (const CardDrop::CardPackDropConfig* config = _cardDropConfiguration->Find(rarity))
            return _cardDropEngine ? _cardDropEngine->DropCards(config->CardCount, rarity) : std::nullopt;
    return DropCards(1);
}

std::optional<CardManager::Drop> CardManager::DropCards(int count) {
    // No value means there is no drop engine, as before Awake; the engine itself may also give
    // none.
    return _cardDropEngine ? _cardDropEngine->DropCards(count, CardRarity::Common) : std::nullopt;
}

std::optional<CardManager::Drop> CardManager::DropBonusCards(CardRarity rarity) {
    return _cardDropEngine ? _cardDropEngine->DropBonus(rarity) : std::nullopt;
}

std::optional<CardManager::Drop> CardManager::DropCardsWithSpecificCharacter(const std::string& characterId,
                                                                            CardRarity rarity,
                                                                            const std::string& dropPlacement) {
    const Card character = GetCardData(characterId);
    // The normal drop is made first in any case. It is returned unchanged when the character is
    // unknown, already unlocked or already among the cards, or when there is nothing to replace.
    std::optional<Drop> drop = DropCards(rarity);
    if (!character || character->IsUnlocked() || !drop || drop->empty()) return drop;
    const auto holds = [&character](const CardDataWrapper& entry) { return entry.CardData == character; };
    if (std::any_of(drop->begin(), drop->end(), holds)) return drop;
    auto slot = std::find_if(drop->begin(), drop->end(), [](const CardDataWrapper& entry) {
        return entry.CardData->Settings().type == CardType::Character;
    });
    // Another character gives up its place if there is one; otherwise the first card does. The
    // drop is known not to be empty here, so begin() is a valid slot, and the number of cards
    // stays the same.
    if (slot == drop->end()) slot = drop->begin();
    *slot = CardDataWrapper(character, CardDropType::Free);
    AnalyticsController::TrackCardCollected(*character, 1, dropPlacement);
    OnCardUpdated.Raise(character);
    return drop;
}

// ---- queries ----

CardManager::Card CardManager::GetRandomLockedItemCard(CardRarity rarity) const {
    Card chosen;
    float lowest = 0.0f;
    for (const auto& card : _itemCards) {
        if (card->IsUnlocked() || card->Settings().rarity != rarity || !Drawable(*card)) continue;
        // Each candidate draws a key and the lowest wins, which gives all the same chance in one
        // pass without a list: keys 0.7, 0.2, 0.5 choose the second. It uses one random number per
        // candidate, so a change here shifts the seeded sequence for later draws.
        const float key = engine::Random::value();
        if (!chosen || key < lowest) {
            chosen = card;
            lowest = key;
        }
    }
    if (!chosen)
        engine::Log::Warning(Format("Random locked card data of rarity {0} not found.", Enum<CardRarity>::ToString(rarity)));
    return chosen;
}

// Filters as GetRandomLockedItemCard does, so 0 here means that method would find no card.
int CardManager::LockedItemCardCount(CardRarity rarity) const {
    return static_cast<int>(std::count_if(_itemCards.begin(), _itemCards.end(), [rarity](const Card& card) {
        return !card->IsUnlocked() && card->Settings().rarity == rarity && Drawable(*card);
    }));
}

int CardManager::LockedItemCardCount() const {
    return static_cast<int>(std::count_if(_itemCards.begin(), _itemCards.end(),
                                          [](const Card& card) { return !card->IsUnlocked() && Drawable(*card); }));
}

CardManager::Card CardManager::GetRandomCard(CardType type) const {
    // Currency cards are drawn from their own list, without the filter for event cards. The branch
    // below searches item cards alone, so an ads-free kind ends in the warning and null.
    if (type == CardType::Currency) return PickFirstTier({_currencyCards}, NoCardsWarning(type));
    return PickFirstTier({Where(_itemCards, [type](const CardData& c) { return c.Settings().type == type && Drawable(c); })},
                         NoCardsWarning(type));
}

CardManager::Card CardManager::GetRandomUnlockedCard(CardType type, const std::string& excludedName) const {
    const auto ofType = [type](const CardData& c) { return c.Settings().type == type && Drawable(c); };
    const auto unlocked = [&](const CardData& c) { return ofType(c) && c.IsUnlocked(); };
    // Prefers an unlocked card with another name, then any unlocked card, then any card of the
    // kind, even a locked one. If the sole unlocked card bears the excluded name, the second tier
    // still returns it.
    return PickFirstTier({Where(_itemCards,
                                [&](const CardData& c) {
                                    return unlocked(c) &&
                                           !engine::system::Text::EqualsOrdinalIgnoreCase(c.Settings().name, excludedName);
                                }),
                          Where(_itemCards, unlocked), Where(_itemCards, ofType)},
                         NoCardsWarning(type));
}

CardManager::Card CardManager::GetRandomCardExclude(CardType type, const Card& excluded) const {
    // A null `excluded` matches no card and so excludes nothing. When the excluded card is the
    // only one of its kind, the second tier returns it after all.
    const auto ofType = [type](const CardData& c) { return c.Settings().type == type && Drawable(c); };
    return PickFirstTier(
        {Where(_itemCards, [&](const CardData& c) { return ofType(c) && &c != excluded.get(); }), Where(_itemCards, ofType)},
        NoCardsWarning(type));
}

// Unlike the single picks, this has no fallback to excluded cards: the result can be empty, and
// callers have to expect that.
CardManager::CardList CardManager::GetAllCardsExclude(const CardList& excluded) const {
    CardList result;
    for (const auto& card : _itemCards)
        if (Drawable(*card) && !Contains(excluded, card)) result.push_back(card);
    if (result.empty()) engine::Log::Warning("Cannot get random card, no available cards found.");
    return result;
}

CardManager::CardList CardManager::GetAllCardsExclude(CardType type, const CardList& excluded) const {
    CardList result;
    for (const auto& card : _itemCards)
        if (card->Settings().type == type && Drawable(*card) && !Contains(excluded, card)) result.push_back(card);
    if (result.empty()) engine::Log::Warning(NoCardsWarning(type));
    return result;
}

CardManager::Card CardManager::GetHighestLevelUnlockedCard(CardType type, bool ignoreType) const {
    // With `ignoreType` set, `type` serves only the text of the warning.
    const auto ofType = [&](const CardData& c) { return (ignoreType || c.Settings().type == type) && Drawable(c); };
    CardList candidates = Where(_itemCards, [&](const CardData& c) { return ofType(c) && c.IsUnlocked(); });
    // Locked cards are considered only when nothing suitable is unlocked.
    if (candidates.empty()) candidates = Where(_itemCards, ofType);
    Card highest;
    // The strict comparison keeps the earliest of equal levels: for 2, 5, 5 the second card is
    // returned.
    for (const auto& card : candidates)
        if (!highest || card->Level() > highest->Level()) highest = card;
    if (!highest)
        engine::Log::Warning(
            Format("Cannot get random card with the highest level, no available {0} cards found.", KindName(type)));
    return highest;
}

bool CardManager::IsAnyCardUpgradable(CardType cardType) const {
    // Asked once for the whole search. When a video can pay, the coin balance no longer matters,
    // but the card must still pass CanUpgrade.
    const bool videoPays = RVUpgradeIndicatorHelper::IsAvailable();
    return std::any_of(_itemCards.begin(), _itemCards.end(), [&](const Card& card) {
        return card->Settings().type == cardType && card->CanUpgrade() && (videoPays || card->IsEnoughCurrencyToUpgrade());
    });
}

// ---- development ----

void CardManager::UnlockAllCards() {
    // Goes through a copy of the list, because UnlockCard raises events while the loop runs. Each
    // card unlocked here is also selected, so the last one of each kind ends up as the selection.
    for (const auto& card : CardList(_itemCards)) UnlockCard(card->Settings().id);
}

void CardManager::UnlockAllCardsOfRarity(CardRarity rarity) {
    for (const auto& card : CardList(_itemCards))
        if (card->Settings().rarity == rarity) UnlockCard(card->Settings().id);
}

}  // namespace Trevant::Features::Cards
