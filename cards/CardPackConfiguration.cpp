/*
 * Turns the designers' JSON into the pack presentations that are looked up by rarity. The text is
 * first read into plain records that hold names and optional transitions; From then converts each
 * record, building the transitions and finding the effects in the template registry. Load and
 * Parse share that conversion and differ in where the text comes from and in whether a registry is
 * certain to be there. A missing transition or an unregistered effect is logged and the entry is
 * kept, so one bad name does not cost a rarity its other settings.
 */
#include "cards/CardPackConfiguration.h"

#include "cards/FlightEntry.h"

#include <optional>
#include <string>

#include "cards/DesignerText.h"
#include "core/utils/DataFile.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::Cards {

namespace {

constexpr std::string_view kRecord = "CardPackConfiguration";


// One list entry as the JSON holds it, with effects and the sprite still as names; From resolves
// them.
struct SettingsEntry {
    ::CardRarity cardPackRarity = ::CardRarity::None;
    // Optional, so that an absent transition can be told from one given with default values.
    std::optional<TransitionEntry> cardRevealTransition;
    std::optional<TransitionEntry> cardPlaceTransition;
    std::string cardRaritySprite;
    int packRevealRotationsCount = 0;
    float cardRevealSuspenseDuration = 0.0f;
    std::string packRevealFX;
    std::string packDisappearVFX;
    std::string packSparklesFX;
    std::string cardOpenRevealFX;
    std::string cardRevealFX;
    std::string cardRevealSuspenseFX;
    std::string cardViewSparklesFX;
    // A field must be listed here as well as declared to take part in the JSON reading.
    SD_JSON_RECORD(SettingsEntry, cardPackRarity, cardRevealTransition, cardPlaceTransition, cardRaritySprite,
                   packRevealRotationsCount, cardRevealSuspenseDuration, packRevealFX, packDisappearVFX, packSparklesFX,
                   cardOpenRevealFX, cardRevealFX, cardRevealSuspenseFX, cardViewSparklesFX)
};

struct ConfigurationFile {
    std::optional<TransitionEntry> cardPackPlaceTransition;
    std::optional<TransitionEntry> cardPlaceFastTransition;
    float allPacksFirstCardSuspenseDuration = 0.0f;
    std::vector<SettingsEntry> cardPackSettings;
    SD_JSON_RECORD(ConfigurationFile, cardPackPlaceTransition, cardPlaceFastTransition,
                   allPacksFirstCardSuspenseDuration, cardPackSettings)
};

engine::Template Effect(const std::string& name, const engine::TemplateRegistry* templates, ::CardRarity rarity) {
    // An empty name means the entry wants no effect, and without a registry none can be looked up;
    // both give an empty template without a message. Only a name that the registry does not know
    // is logged.
    if (name.empty() || !templates) return {};
    engine::Template effect = templates->Find(name);
    if (!effect)
        engine::Log::Error(engine::system::Format("{0}: the effect template {1} of the {2} entry is not registered.",
                                                  std::string(kRecord), name, engine::system::Enum<::CardRarity>::ToString(rarity)));
    return effect;
}

CardPackConfiguration From(const ConfigurationFile& file, const engine::TemplateRegistry* templates) {
    CardPackConfiguration config;
    config.cardPackPlaceTransition = PackFlight(file.cardPackPlaceTransition, kRecord, "cardPackPlaceTransition");
    config.cardPlaceFastTransition = PackFlight(file.cardPlaceFastTransition, kRecord, "cardPlaceFastTransition");
    config.allPacksFirstCardSuspenseDuration = file.allPacksFirstCardSuspenseDuration;
    config.cardPackSettings.reserve(file.cardPackSettings.size());
    for (const SettingsEntry& entry : file.cardPackSettings) {
        RarirySettings settings;
        const ::CardRarity rarity = entry.cardPackRarity;
        settings.cardPackRarity = rarity;
        settings.cardRevealTransition = RevealFlight(entry.cardRevealTransition, kRecord, "cardRevealTransition");
        settings.cardPlaceTransition = PackFlight(entry.cardPlaceTransition, kRecord, "cardPlaceTransition");
        // The entry is still added below, so whoever picks it up has to allow for a null
        // transition.
        if (!settings.cardRevealTransition || !settings.cardPlaceTransition)
            engine::Log::Error(engine::system::Format("{0}: the {1} entry lacks its reveal or place transition.",
                                                      std::string(kRecord), engine::system::Enum<::CardRarity>::ToString(rarity)));
        // Without a name the sprite pointer stays null and no lookup is made.
        if (!entry.cardRaritySprite.empty())
            settings.cardRaritySprite = UISystem::Building::NamedSprite(entry.cardRaritySprite);
        settings.packRevealRotationsCount = entry.packRevealRotationsCount;
        settings.cardRevealSuspenseDuration = entry.cardRevealSuspenseDuration;
        settings.packRevealFX = Effect(entry.packRevealFX, templates, rarity);
        settings.packDisappearVFX = Effect(entry.packDisappearVFX, templates, rarity);
        settings.packSparklesFX = Effect(entry.packSparklesFX, templates, rarity);
        settings.cardOpenRevealFX = Effect(entry.cardOpenRevealFX, templates, rarity);
        settings.cardRevealFX = Effect(entry.cardRevealFX, templates, rarity);
        settings.cardRevealSuspenseFX = Effect(entry.cardRevealSuspenseFX, templates, rarity);
        settings.cardViewSparklesFX = Effect(entry.cardViewSparklesFX, templates, rarity);
        config.cardPackSettings.push_back(std::move(settings));
    }
    return config;
}

}  // namespace

const RarirySettings* CardPackConfiguration::GetCardPackSettings(::CardRarity cardPackRarity) const {
    // A second entry of the same rarity is kept in the list but never returned. The pointer leads
    // into cardPackSettings and is good only while that vector is neither changed nor destroyed.
    for (const RarirySettings& settings : cardPackSettings)
        if (settings.cardPackRarity == cardPackRarity) return &settings;
    return nullptr;
}

CardPackConfiguration CardPackConfiguration::Load(const engine::TemplateRegistry& templates) {
    return From(Trevant::Common::Utils::LoadDataFile<ConfigurationFile>(kRecord, DataFile), &templates);
}

CardPackConfiguration CardPackConfiguration::Parse(std::string_view text, std::string_view source,
                                                   const engine::TemplateRegistry* templates) {
    const std::optional<ConfigurationFile> file = ReadDesignerText<ConfigurationFile>(kRecord, source, text);
    // An unreadable text gives the default configuration: no entries, null transitions and a
    // suspense of 0, so a rarity lookup on it returns null.
    return file ? From(*file, templates) : CardPackConfiguration{};
}

}  // namespace Trevant::Features::Cards
