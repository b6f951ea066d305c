/*
 * Turns JSON text into typed lists of card definitions and answers lookups on them. Load reads the
 * data file and hands it to Parse, which fills an empty configuration through ReadLists and then
 * renumbers the ids. ImportFromJson goes through the same ReadLists later, with a filter on ids
 * and no renumbering, so it works against the ids that Parse left. A bad field, entry or list is
 * logged and costs just itself, and a list is built aside before it replaces the old one.
 * Definitions are shared as pointers to const, so a change is made on a copy.
 */
#include "cards/CardConfiguration.h"

#include <algorithm>
#include <set>
#include <utility>

#include "cards/ItemCardSettings.h"
#include "core/utils/DataFile.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"

namespace Trevant::Features::Cards {

namespace {

using engine::json::Value;
using engine::system::Format;

constexpr std::string_view kRecord = "CardConfiguration";

// One field of a definition; a value of the wrong kind is reported and the default stays.
template <class T>
void ReadField(const Value& entry, const char* key, T& out, const std::string& where) {
    // An absent key is normal: the caller's value stays, without a message.
    const auto it = entry.find(key);
    if (it == entry.end()) return;
    // Reads into a copy, so a failed conversion or an undefined enum value can't reach `out`.
    T value = out;
    bool valid = true;
    try {
        it->get_to(value);
    } catch (const nlohmann::json::exception&) {
        valid = false;
    }
    // A number converts to an enum type without an exception even when no enumerator has that
    // value, so the enum's own table decides as well.
    if constexpr (std::is_enum_v<T>) valid = valid && engine::system::Enum<T>::IsDefined(value);
    if (!valid) {
        engine::Log::Warning(Format("{0}: {1} of {2} is not valid ({3}); the default is kept.", std::string(kRecord),
                                    std::string(key), where, it->dump()));
        return;
    }
    out = value;
}

// Fills the fields shared by all kinds of card. Fields the entry lacks keep what the new settings
// object started with.
void ReadSettings(const Value& entry, CardSettings& settings, const std::string& where) {
    ReadField(entry, "_name", settings.name, where);
    ReadField(entry, "_id", settings.id, where);
    ReadField(entry, "_viewId", settings.viewId, where);
    ReadField(entry, "_type", settings.type, where);
    ReadField(entry, "_rarity", settings.rarity, where);
    ReadField(entry, "_defaultCardCount", settings.defaultCardCount, where);
    const auto stats = entry.find("_baseStats");
    if (stats != entry.end() && stats->is_object()) {
        // The stats are replaced as a whole: an object with just "_speed": 3 gives CardStats(3, 0,
        // 0), not the default strength and airtime. Without an object under "_baseStats" the
        // default stats stay.
        int speed = 0, strength = 0, airtime = 0;
        ReadField(*stats, "_speed", speed, where);
        ReadField(*stats, "_strength", strength, where);
        ReadField(*stats, "_airtime", airtime, where);
        settings.baseStats = CardStats(speed, strength, airtime);
    }
    ReadField(entry, "_onlyGivenInEvents", settings.onlyGivenInEvents, where);
}

// Overloads on the settings type let ReadList serve every kind of card; an item card has no fields
// beyond the shared ones.
void ReadExtra(const Value&, ItemCardSettings&, const std::string&) {}
void ReadExtra(const Value& entry, CurrencyCardSettings& settings, const std::string& where) {
    ReadField(entry, "_currencyType", settings.currencyType, where);
    ReadField(entry, "_value", settings.value, where);
}
void ReadExtra(const Value& entry, AdsFreePeriodCardSettings& settings, const std::string& where) {
    ReadField(entry, "_seconds", settings.seconds, where);
}

// The definitions of one list field, each of the list's kind unless it keeps its own.
template <class T, class Base>
std::vector<std::shared_ptr<const Base>> ReadList(const Value& list, const char* key, CardType kind, bool keepType) {
    std::vector<std::shared_ptr<const Base>> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& entry = list[i];
        // Names the entry in warnings by its 0-based index: "_floaties[1]" is the definition that
        // Renumber later calls "floatie_2".
        const std::string where = Format("{0}[{1}]", std::string(key), static_cast<int>(i));
        if (!entry.is_object()) {
            engine::Log::Warning(Format("{0}: {1} is not a card definition; it is skipped.", std::string(kRecord), where));
            continue;
        }
        auto settings = std::make_shared<T>();
        // Set ahead of reading, so an entry with a missing or invalid "_type" still has the list's
        // kind.
        settings->type = kind;
        ReadSettings(entry, *settings, where);
        ReadExtra(entry, *settings, where);
        // Set again after reading, because ReadSettings may have taken another kind from the
        // entry's own "_type".
        if (!keepType) settings->type = kind;
        out.push_back(std::move(settings));
    }
    return out;
}

// Null means "leave the list alone", for an absent key and for a value that is no array. The
// pointer leads into `root` and lives no longer than it.
const Value* ListField(const Value& root, const char* key) {
    const auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) {
        engine::Log::Warning(Format("{0}: {1} is not a list; it is left as it was.", std::string(kRecord), std::string(key)));
        return nullptr;
    }
    return &*it;
}

// Each definition a copy with its position's id and the list's kind.
template <class T, class Base>
void Renumber(std::vector<std::shared_ptr<const Base>>& list, std::string_view prefix, CardType kind) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The cast is unchecked: T has to be the type ReadList created the entries with. Working
        // on a copy leaves the old definition, and whoever still holds it, unchanged.
        auto copy = std::make_shared<T>(static_cast<const T&>(*list[i]));
        copy->id = Format("{0}_{1}", std::string(prefix), static_cast<int>(i + 1));
        copy->type = kind;
        list[i] = std::move(copy);
    }
}

// Replaces `list` by the text's list when it has one. An import leaves out definitions with ids
// the list did not hold.
template <class T, class Base>
void ReadInto(const Value& root, const char* key, CardType kind, bool keepType,
              std::vector<std::shared_ptr<const Base>>& list, bool onlyKnownIds) {
    // An absent list keeps the old content, while an empty array goes on and empties the list.
    const Value* field = ListField(root, key);
    if (!field) return;
    // Collected before the list is replaced. On the first load the list is empty, so the filter
    // has to be off then or it would drop every entry.
    std::set<std::string> known;
    for (const auto& settings : list) known.insert(settings->id);
    std::vector<std::shared_ptr<const Base>> read;
    for (auto& settings : ReadList<T, Base>(*field, key, kind, keepType)) {
        if (onlyKnownIds && !known.contains(settings->id)) {
            engine::Log::Warning(Format("{0}: the remote card \"{1}\" of {2} is not in the catalogue; it is skipped.",
                                        std::string(kRecord), settings->id, std::string(key)));
            continue;
        }
        read.push_back(std::move(settings));
    }
    // The new list takes over entirely: a known card that the text leaves out is gone, and the
    // order is that of the text.
    list = std::move(read);
}

template <class List>
void PrintRarities(const char* heading, const List& list) {
    engine::Log::Info(heading);
    // A vector of pairs keeps the order in which rarities first appear: A, B, A logs A: 2, then B:
    // 1. A rarity without cards gets no line.
    std::vector<std::pair<CardRarity, int>> counts;
    for (const auto& settings : list) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == settings->rarity; });
        if (it == counts.end()) {
            counts.emplace_back(settings->rarity, 1);
        } else {
            ++it->second;
        }
    }
    for (const auto& [rarity, count] : counts)
        engine::Log::Info(Format("{0}: {1}", engine::system::Enum<CardRarity>::ToString(rarity), count));
}

}  // namespace

std::shared_ptr<const CardSettings> CardConfiguration::GetCardSettings(CardType cardType, std::string_view cardId) const {
    // Generic because the lists differ in element type; each match is returned as a pointer to the
    // common base.
    auto find = [cardId](const auto& list) -> std::shared_ptr<const CardSettings> {
        for (const auto& settings : list)
            if (settings->id == cardId) return settings;
        return nullptr;
    };
    switch (cardType) {
        case CardType::Character: return find(_characters);
        case CardType::Floatie: return find(_floaties);
        case CardType::Glider: return find(_gliders);
        case CardType::Currency: return find(_currencies);
        case CardType::AdsFreePeriod: return find(_adsFreePeriods);
    }
    // Reached for a value that is none of the enumerators.
    return nullptr;
}

std::shared_ptr<const CurrencyCardSettings> CardConfiguration::GetCurrencySettings(CardRarity rarity,
                                                                                   ::CurrencyType currencyType) const {
    for (const auto& settings : _currencies)
        if (settings->rarity == rarity && settings->currencyType == currencyType) return settings;
    return nullptr;
}

void CardConfiguration::ReadLists(const engine::json::Value& root, bool onlyKnownIds) {
    ReadInto<ItemCardSettings>(root, "_characters", CardType::Character, false, _characters, onlyKnownIds);
    ReadInto<ItemCardSettings>(root, "_floaties", CardType::Floatie, false, _floaties, onlyKnownIds);
    ReadInto<ItemCardSettings>(root, "_gliders", CardType::Glider, false, _gliders, onlyKnownIds);
    // The one list whose entries may keep a "_type" of their own.
    ReadInto<AdsFreePeriodCardSettings>(root, "_adsFreePeriods", CardType::AdsFreePeriod, true, _adsFreePeriods,
                                        onlyKnownIds);
    ReadInto<CurrencyCardSettings>(root, "_currencies", CardType::Currency, false, _currencies, onlyKnownIds);
}

void CardConfiguration::Validate() {
    Renumber<ItemCardSettings>(_characters, "character", CardType::Character);
    Renumber<ItemCardSettings>(_floaties, "floatie", CardType::Floatie);
    Renumber<ItemCardSettings>(_gliders, "glider", CardType::Glider);
    Renumber<CurrencyCardSettings>(_currencies, "currency", CardType::Currency);
}

bool CardConfiguration::ImportFromJson(std::string_view json, std::string* error) {
    const engine::json::DocumentResult document = engine::json::Json::Parse(json);
    // Checked before any list is touched, so a rejected text changes nothing.
    if (!document.ok || !document.value.is_object()) {
        if (error) *error = document.ok ? std::string("the text is not a JSON object") : document.message;
        return false;
    }
    // The ids compared are the renumbered ones, so a remote definition has to carry an id such as
    // "character_1" to be taken.
    ReadLists(document.value, true);
    return true;
}

void CardConfiguration::PrintRaritiesCount() const {
    PrintRarities("Characters:", _characters);
    engine::Log::Info("");
    PrintRarities("Floaties:", _floaties);
    engine::Log::Info("");
    PrintRarities("Gliders:", _gliders);
    engine::Log::Info("");
    PrintRarities("Currencies:", _currencies);
}

CardConfiguration CardConfiguration::Load() {
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(DataFile);
    if (!text) {
        engine::Log::Error(Format("{0}: {1} not found in the data folder {2}.", std::string(kRecord),
                                  std::string(DataFile), data.Root().string()));
        return {};
    }
    return Parse(*text, DataFile);
}

CardConfiguration CardConfiguration::Parse(std::string_view text, std::string_view source) {
    CardConfiguration config;
    engine::json::Value document;
    if (!Trevant::Common::Utils::CheckDataText(kRecord, source, text, document)) return config;
    if (!document.is_object()) {
        engine::Log::Error(Format("{0}: {1} is unreadable.", std::string(kRecord), std::string(source)));
        return config;
    }
    // Reading comes before Validate, which numbers whatever the lists hold at that moment.
    config.ReadLists(document, false);
    config.Validate();
    return config;
}

}  // namespace Trevant::Features::Cards
