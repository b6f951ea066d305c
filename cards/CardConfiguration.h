#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/AdsFreePeriodCardSettings.h"
#include "cards/CardSettings.h"
#include "cards/CurrencyCardSettings.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards {

// The designer asset of every card definition, read from data/cards/CardConfiguration.json under
// the asset's own field names. Loading renumbers the definitions (see Validate), so the stored
// keys of a card follow its position in its list.
class CardConfiguration {
public:
    static constexpr std::string_view DataFile = "cards/CardConfiguration.json";

    using Definitions = std::vector<std::shared_ptr<const CardSettings>>;
    using CurrencyDefinitions = std::vector<std::shared_ptr<const CurrencyCardSettings>>;
    using AdsFreeDefinitions = std::vector<std::shared_ptr<const AdsFreePeriodCardSettings>>;

    const Definitions& Characters() const { return _characters; }
    const Definitions& Floaties() const { return _floaties; }
    const Definitions& Gliders() const { return _gliders; }
    const AdsFreeDefinitions& AdsFreePeriods() const { return _adsFreePeriods; }
    const CurrencyDefinitions& Currencies() const { return _currencies; }

    // The first definition with that id in the list of the kind, or null.
    std::shared_ptr<const CardSettings> GetCardSettings(CardType cardType, std::string_view cardId) const;
    // The first currency definition of that rarity and currency, or null.
    std::shared_ptr<const CurrencyCardSettings> GetCurrencySettings(CardRarity rarity, ::CurrencyType currencyType) const;

    // Renumbers by 1-based list position: "character_{0}", "floatie_{0}", "glider_{0}" and
    // "currency_{0}", each with the kind of its list. Ads-free definitions keep their ids and kinds.
    void Validate();

    // Overwrites the lists present in a JSON image of the asset (same field names, ids as
    // written); lists the text lacks keep their content. A definition whose id the list did not
    // hold is skipped with a warning. False, with the reason in `error`, for a text that is not a
    // JSON object; the asset is then unchanged.
    bool ImportFromJson(std::string_view json, std::string* error = nullptr);

    // Logs how many definitions of each rarity every list but the ads-free one holds.
    void PrintRaritiesCount() const;

    // From the game's data folder; a missing or broken file is logged and gives no cards.
    static CardConfiguration Load();
    // From a JSON text, renumbered; `source` names it in the message of a broken text.
    static CardConfiguration Parse(std::string_view text, std::string_view source);

private:
    void ReadLists(const engine::json::Value& root, bool onlyKnownIds);

    Definitions _characters;
    Definitions _floaties;
    Definitions _gliders;
    AdsFreeDefinitions _adsFreePeriods;
    CurrencyDefinitions _currencies;
};

}  // namespace Trevant::Features::Cards
