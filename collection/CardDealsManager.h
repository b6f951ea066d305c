#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardRarity.h"
#include "core/SingletonMB.h"
#include "core/currency/CurrencyType.h"
#include "core/prefs/PlayerPrefsDateTime.h"
#include "core/prefs/PlayerPrefsString.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

namespace Trevant::Features::SkinShop {

// The three daily card deals of the skin shop: three locked item cards drawn once per calendar day
// of the game clock, with a rarity mix rigged by how many locked cards of each rarity are left.
// The ids and the day are stored, so the same deals come back on the same day.
class CardDealsManager : public SingletonMB<CardDealsManager> {
public:
    using Card = std::shared_ptr<Trevant::Features::Cards::CardData>;

    // The rarities of the three deals in widget order.
    enum class PoolComposition : int {
        None = 0,
        CommonCommonCommon = 1,
        CommonCommonRare = 2,
        CommonRareRare = 3,
        CommonRareEpic = 4,
        CommonCommonEpic = 5,
        CommonEpicEpic = 6,
        RareRareRare = 7,
        RareRareEpic = 8,
        RareEpicEpic = 9,
        EpicEpicEpic = 10,
    };

    static constexpr const char* LAST_CARD_DEALS_REFRESH_DATE_TIME_KEY = "LAST_CARD_DEALS_REFRESH_DATE_TIME";
    static constexpr const char* LAST_CARD_DEALS_IDS_KEY = "LAST_CARD_DEALS";

    CardDealsManager();

    // The current deals; an entry is null where no card could be drawn or found.
    std::vector<Card> CardDataPool;
    bool IsInitialized() const { return _isInitialized; }
    bool WereDealsRefreshed() const { return _wereDealsRefreshed; }
    // (poolComplete): stored deals were loaded / new deals were drawn.
    engine::Event<bool> CardDealsInitialized;
    engine::Event<bool> CardDealsRefreshed;

    engine::system::TimeSpan GetTimeSpanUntilMidnight() const;
    // 07h05m, 03h, 42m09s.
    std::string GetTimeSpanUntilMidnightFormatted() const;
    static std::string FormatUntilMidnight(engine::system::TimeSpan span);
    void GetCardDealCurrencyAndCost(CardRarity rarity, CurrencyType& currencyType, int& cost) const;
    // No entry of the pool is empty.
    bool IsCardPoolComplete() const;

    // The three rarities of a composition in widget order; empty for None.
    static std::vector<CardRarity> Rarities(PoolComposition composition);
    // The rigged mix for the locked item counts; `roll` (0..99) decides where the counts leave a
    // choice, `firstDrawing` when no deals were ever drawn.
    static PoolComposition ChooseComposition(bool firstDrawing, int common, int rare, int epic, int roll);

    engine::system::DateTime LastRefreshDate() const { return _refreshDate; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshDeal();
    void ResumeOnGoingDeal();
    // True when the deals were drawn on another calendar day than today's (before or after).
    bool IsStale() const;
    bool HasRefreshDate() const { return _refreshDate != engine::system::DateTime::MinValue(); }
    PoolComposition GetRiggedRandomPoolComposition() const;
    void AddCardsToPool(PoolComposition composition);
    void SaveIds();
    void OnScreenOpened(Trevant::UISystem::UIScreen* screen);
    void OnScreenClosed(Trevant::UISystem::UIScreen* screen);

    PlayerPrefsVars::PlayerPrefsDateTime lastCardDealsRefreshDateTime;
    PlayerPrefsVars::PlayerPrefsString lastCardDealsIds;
    // The stored date, kept so the per-frame check reads no stored text; the smallest date when
    // deals were never drawn.
    engine::system::DateTime _refreshDate;
    bool _isInitialized = false;
    bool _wereDealsRefreshed = false;
    engine::PerInstance<engine::Subscription> _opened;
    engine::PerInstance<engine::Subscription> _closed;
};

}  // namespace Trevant::Features::SkinShop
