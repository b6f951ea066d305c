/*
 * Draws the shop's daily deals, stores them and prices them. Start either draws new deals or
 * reloads the stored ones, and Update redraws as soon as the stored day is no longer today. A draw
 * counts the locked cards of each rarity, picks a rarity mix from the counts and a roll, and fills
 * the pool slot by slot. The ids and the date are written before the refresh event is raised, so
 * listeners read a finished pool.
 */
#include "collection/CardDealsManager.h"

#include <cstdio>

#include "cards/CardManager.h"
#include "core/features/FeatureManager.h"
#include "core/time/RealDateTime.h"
#include "core/utils/StringListWrapper.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::SkinShop {

using engine::system::DateTime;
using engine::system::TimeSpan;
using Cards::CardManager;

namespace {

bool SkinShopOn() { return static_cast<bool>(FeatureManager::Configuration().SkinShop); }

}  // namespace

// The smallest date as the default stands for "never drawn", the value HasRefreshDate tests
// against.
CardDealsManager::CardDealsManager()
    : lastCardDealsRefreshDateTime(LAST_CARD_DEALS_REFRESH_DATE_TIME_KEY, DateTime::MinValue(), true),
      lastCardDealsIds(LAST_CARD_DEALS_IDS_KEY, "", true) {}

// With the shop switched off nothing is loaded and _isInitialized stays false, which also keeps
// Update idle.
void CardDealsManager::Start() {
    if (!SkinShopOn()) return;
    _refreshDate = lastCardDealsRefreshDateTime.HasValue() ? lastCardDealsRefreshDateTime.Value() : DateTime::MinValue();
    // A draw raises CardDealsRefreshed and a reload raises CardDealsInitialized, so a listener
    // that started earlier has to subscribe to both.
    if (IsStale()) {
        RefreshDeal();
    } else {
        ResumeOnGoingDeal();
        CardDealsInitialized.Raise(IsCardPoolComplete());
    }
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) {
        _opened.value = ui->OnScreenOpened.Subscribe([this](Trevant::UISystem::UIScreen* s) { OnScreenOpened(s); });
        _closed.value = ui->OnScreenClosed.Subscribe([this](Trevant::UISystem::UIScreen* s) { OnScreenClosed(s); });
    }
    // Set last: a view that starts later reads the finished pool, and one that started earlier was
    // told by the event.
    _isInitialized = true;
}

void CardDealsManager::OnDestroy() {
    _opened.value.Reset();
    _closed.value.Reset();
}

bool CardDealsManager::IsStale() const {
    // Any other day redraws, a clock moved back included: deals never stay from a day not today.
    return !HasRefreshDate() || _refreshDate.Date() != RealDateTime::LocalNow().Date();
}

void CardDealsManager::Update() {
    if (!_isInitialized || !SkinShopOn()) return;
    if (IsStale()) RefreshDeal();
}

void CardDealsManager::RefreshDeal() {
    CardDataPool.clear();
    {
        // The draws use the global generators: the day's deals leave the race's numbers as they
        // were, so a drawing at start-up or at midnight changes no race.
        const engine::Random::State raceNumbers = engine::Random::state();
        AddCardsToPool(GetRiggedRandomPoolComposition());
        engine::Random::SetState(raceNumbers);
    }
    SaveIds();
    // After the composition, so the very first drawing sees no stored date.
    _refreshDate = RealDateTime::LocalNow();
    lastCardDealsRefreshDateTime.SetValue(_refreshDate);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->SetNotificationActive<IAPShopScreen>(true);
    _wereDealsRefreshed = true;
    CardDealsRefreshed.Raise(IsCardPoolComplete());
}

void CardDealsManager::SaveIds() {
    StringListWrapper ids;
    // An empty deal is stored as an empty id, so the slots keep their order.
    for (const Card& card : CardDataPool) ids.items.push_back(card ? card->Settings().id : std::string());
    lastCardDealsIds.SetValue(engine::json::Json::ToJson(ids));
}

void CardDealsManager::ResumeOnGoingDeal() {
    CardDataPool.clear();
    const std::string stored = lastCardDealsIds.Value();
    StringListWrapper ids;
    // Unreadable or missing ids leave the pool empty. The date isn't touched, so the deals stay
    // absent until the calendar day changes.
    if (stored.empty() || !engine::json::Json::FromJson(stored, ids).Ok()) {
        engine::Log::Error("CardDealsManager: the card deals failed to load from \"" + std::string(LAST_CARD_DEALS_IDS_KEY) +
                           "\"; no deals today");
        return;
    }
    const CardManager* cards = CardManager::Instance();
    // An empty id, or a missing card manager, yields a null slot instead of a shorter list, so the
    // later cards keep their widgets.
    for (const std::string& id : ids.items)
        CardDataPool.push_back(cards && !id.empty() ? cards->GetCardData(id) : nullptr);
}

bool CardDealsManager::IsCardPoolComplete() const {
    // An empty pool needs its own check: the loop alone would call it complete.
    if (CardDataPool.empty()) return false;
    for (const Card& card : CardDataPool)
        if (!card) return false;
    return true;
}

std::vector<CardRarity> CardDealsManager::Rarities(PoolComposition composition) {
    constexpr CardRarity C = CardRarity::Common, R = CardRarity::Rare, E = CardRarity::Epic;
    switch (composition) {
        case PoolComposition::CommonCommonCommon: return {C, C, C};
        case PoolComposition::CommonCommonRare: return {C, C, R};
        case PoolComposition::CommonRareRare: return {C, R, R};
        case PoolComposition::CommonRareEpic: return {C, R, E};
        case PoolComposition::CommonCommonEpic: return {C, C, E};
        case PoolComposition::CommonEpicEpic: return {C, E, E};
        case PoolComposition::RareRareRare: return {R, R, R};
        case PoolComposition::RareRareEpic: return {R, R, E};
        case PoolComposition::RareEpicEpic: return {R, E, E};
        case PoolComposition::EpicEpicEpic: return {E, E, E};
        case PoolComposition::None: break;
    }
    return {};
}

// Apart from the first drawing, a mix never asks for more cards of a rarity than are locked, and
// None comes out exactly when fewer than three are left in total. For example 4 common, 1 rare and
// 0 epic give three commons, while 1 common, 1 rare and 0 epic give None.
CardDealsManager::PoolComposition CardDealsManager::ChooseComposition(bool firstDrawing, int c, int r, int e, int roll) {
    using P = PoolComposition;
    if (firstDrawing) return P::CommonRareEpic;
    if (c >= 3 && r >= 2 && e >= 1) {
        // The roll splits 10, 30, 40 and 20 percent: 7 gives common-rare-epic, 25
        // common-rare-rare, 60 common-common-rare and 95 three commons.
        if (roll < 10) return P::CommonRareEpic;
        if (roll < 40) return P::CommonRareRare;
        if (roll < 80) return P::CommonCommonRare;
        return P::CommonCommonCommon;
    }
    // Reached when all three rarities remain but too few for the rolled mixes, as with 2 common, 5
    // rare and 1 epic.
    if (c >= 1 && r >= 1 && e >= 1) return P::CommonRareEpic;
    if (c >= 1 && r >= 1) {
        if (c >= 3) return P::CommonCommonCommon;
        if (c == 2) return P::CommonCommonRare;
        return r >= 2 ? P::CommonRareRare : P::None;
    }
    // No rare is left here, so epics fill what the commons can't.
    if (c >= 1) {
        if (c >= 3) return P::CommonCommonCommon;
        if (c == 2 && e >= 1) return P::CommonCommonEpic;
        if (c == 1 && e >= 2) return P::CommonEpicEpic;
        return P::None;
    }
    // No common is left; rares go first and epics fill up the rest.
    if (r >= 3) return P::RareRareRare;
    if (r == 2 && e >= 1) return P::RareRareEpic;
    if (r == 1 && e >= 2) return P::RareEpicEpic;
    if (r == 0 && e >= 3) return P::EpicEpicEpic;
    return P::None;
}

CardDealsManager::PoolComposition CardDealsManager::GetRiggedRandomPoolComposition() const {
    const CardManager* cards = CardManager::Instance();
    const int c = cards ? cards->LockedItemCardCount(CardRarity::Common) : 0;
    const int r = cards ? cards->LockedItemCardCount(CardRarity::Rare) : 0;
    const int e = cards ? cards->LockedItemCardCount(CardRarity::Epic) : 0;
    // Must match the rolled case in ChooseComposition; elsewhere the roll is ignored, so no number
    // is drawn and 0 is passed.
    const bool random = HasRefreshDate() && c >= 3 && r >= 2 && e >= 1;
    const int roll = random ? engine::RandomGenerator().Next(100) : 0;
    return ChooseComposition(!HasRefreshDate(), c, r, e, roll);
}

void CardDealsManager::AddCardsToPool(PoolComposition composition) {
    const CardManager* cards = CardManager::Instance();
    // One entry per rarity, null included, so widget order is kept; None adds nothing and leaves
    // the pool empty.
    for (CardRarity rarity : Rarities(composition)) CardDataPool.push_back(cards ? cards->GetRandomLockedItemCard(rarity) : nullptr);
}

TimeSpan CardDealsManager::GetTimeSpanUntilMidnight() const {
    const DateTime now = RealDateTime::LocalNow();
    return now.Date().AddDays(1) - now;
}

std::string CardDealsManager::FormatUntilMidnight(TimeSpan span) {
    char text[32];
    const int hours = static_cast<int>(span.TotalHours());
    // From one hour up the seconds are dropped, so 5 h 0 min 40 s reads 05h; below an hour, 59 min
    // 5 s reads 59m05s.
    if (hours >= 1) {
        if (span.Minutes() > 0)
            std::snprintf(text, sizeof text, "%02dh%02dm", hours, span.Minutes());
        else
            std::snprintf(text, sizeof text, "%02dh", hours);
    } else {
        std::snprintf(text, sizeof text, "%02dm%02ds", span.Minutes(), span.Seconds());
    }
    return text;
}

std::string CardDealsManager::GetTimeSpanUntilMidnightFormatted() const {
    return FormatUntilMidnight(GetTimeSpanUntilMidnight());
}

void CardDealsManager::GetCardDealCurrencyAndCost(CardRarity rarity, CurrencyType& currencyType, int& cost) const {
    const CardDealsRemoteConfig& record = FeatureManager::Configuration().CardDeals.Config();
    switch (rarity) {
        case CardRarity::Common:
            currencyType = static_cast<CurrencyType>(record.CardCommonCurrencyType);
            cost = record.CardCommonCost;
            return;
        case CardRarity::Rare:
            currencyType = static_cast<CurrencyType>(record.CardRareCurrencyType);
            cost = record.CardRareCost;
            return;
        case CardRarity::Epic:
            currencyType = static_cast<CurrencyType>(record.CardEpicCurrencyType);
            cost = record.CardEpicCost;
            return;
        case CardRarity::None: break;
    }
    // Reached for None and for values outside the enum, so both outputs are set on every path.
    currencyType = CurrencyType::None;
    cost = 0;
}

void CardDealsManager::OnScreenOpened(Trevant::UISystem::UIScreen* screen) {
    if (!_wereDealsRefreshed || !dynamic_cast<IAPShopScreen*>(screen)) return;
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->SetNotificationActive<IAPShopScreen>(false);
    _wereDealsRefreshed = false;
}

void CardDealsManager::OnScreenClosed(Trevant::UISystem::UIScreen* screen) {
    // Covers deals drawn while the shop was already open: no opening followed them, so the flag is
    // dropped at closing.
    if (_wereDealsRefreshed && dynamic_cast<IAPShopScreen*>(screen)) _wereDealsRefreshed = false;
}

}  // namespace Trevant::Features::SkinShop
