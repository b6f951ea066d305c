/*
 * Turns a data file that names sprites and templates into resolved view settings, and answers
 * lookups by card type and id. File loading and text parsing both end in the same conversion,
 * which resolves each list and then stamps every entry with the type of the list it sits in.
 * Character lookups may be redirected to a blocky variant while that feature is on, so the
 * configuration is consulted at each lookup and not at load.
 */
#include "cards/ViewConfiguration.h"

#include <string>

#include "cards/DesignerText.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/system/Format.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::Cards {

namespace {

constexpr std::string_view kRecord = "ViewConfiguration";

}  // namespace

// The file's shape: sprites and templates by name.
struct ViewConfiguration::ViewEntry {
    std::string _id;
    // Whatever the file says here is replaced after loading by the type of the list holding the
    // entry.
    CardType _type = CardType::Character;
    std::string _preview;
    std::string _view;
    SD_JSON_RECORD(ViewEntry, _id, _type, _preview, _view)
};

struct ViewConfiguration::CardTypeSpriteEntry {
    CardType _cardType = CardType::Character;
    std::string _cardTypeSprite;
    SD_JSON_RECORD(CardTypeSpriteEntry, _cardType, _cardTypeSprite)
};

struct ViewConfiguration::ViewFile {
    std::vector<CardTypeSpriteEntry> _cardTypeSprites;
    std::vector<ViewEntry> _characters;
    std::vector<ViewEntry> _floaties;
    std::vector<ViewEntry> _gliders;
    std::vector<ViewEntry> _currencies;
    std::vector<ViewEntry> _noAds;
    SD_JSON_RECORD(ViewFile, _cardTypeSprites, _characters, _floaties, _gliders, _currencies, _noAds)
};

namespace {

ViewConfiguration::Views Resolve(const std::vector<ViewConfiguration::ViewEntry>& entries,
                                 const engine::TemplateRegistry& templates) {
    ViewConfiguration::Views views;
    views.reserve(entries.size());
    for (const ViewConfiguration::ViewEntry& entry : entries) {
        engine::Template view;
        // An empty template name is allowed and passes silently. A name that isn't registered is
        // logged, but the entry is still added with an empty template, so its id and preview can
        // be found.
        if (!entry._view.empty()) {
            view = templates.Find(entry._view);
            if (!view)
                engine::Log::Error(engine::system::Format("{0}: the template {1} of the view {2} is not registered.",
                                                          std::string(kRecord), entry._view, entry._id));
        }
        views.emplace_back(entry._id, entry._type, UISystem::Building::NamedSprite(entry._preview), view);
    }
    return views;
}

}  // namespace

ViewConfiguration ViewConfiguration::From(const ViewFile& file, const engine::TemplateRegistry& templates) {
    ViewConfiguration config;
    for (const CardTypeSpriteEntry& entry : file._cardTypeSprites)
        config._cardTypeSprites.push_back({entry._cardType, UISystem::Building::NamedSprite(entry._cardTypeSprite)});
    config._characters = Resolve(file._characters, templates);
    config._floaties = Resolve(file._floaties, templates);
    config._gliders = Resolve(file._gliders, templates);
    config._currencies = Resolve(file._currencies, templates);
    config._noAds = Resolve(file._noAds, templates);
    config.Validate();
    return config;
}

// Written once for const and mutable use: the return type follows the constness of the object
// passed in, so lookups get a read-only list and validation a writable one.
template <class Self>
auto ViewConfiguration::ListOf(Self& self, CardType cardType) -> decltype(&self._characters) {
    switch (cardType) {
        case CardType::Character: return &self._characters;
        case CardType::Floatie: return &self._floaties;
        case CardType::Glider: return &self._gliders;
        case CardType::Currency: return &self._currencies;
        case CardType::AdsFreePeriod: return &self._noAds;
    }
    // Reached only by a value outside the named card types.
    return nullptr;
}

const ViewConfiguration::Views* ViewConfiguration::GetViewSettings(CardType cardType) const {
    return ListOf(*this, cardType);
}

const ViewSettings* ViewConfiguration::GetViewSettings(CardType cardType, std::string_view cardId) const {
    const Views* list = GetViewSettings(cardType);
    if (!list) return nullptr;
    // Only the id searched for changes. With the feature on, a request for the original boy id
    // finds the entry listed under the blocky boy id; if there is none, the result is null, with
    // no return to the original entry.
    std::string_view id = cardId;
    if (cardType == CardType::Character) {
        const auto& blocky = FeatureManager::Configuration().BlockyCharacters;
        if (static_cast<bool>(blocky)) {
            const ::BlockyCharactersRemoteConfiguration& record = blocky.Config();
            if (id == record.OriginalBoyViewID) {
                id = record.BlockyBoyViewID;
            } else if (id == record.OriginalGirlViewID) {
                id = record.BlockyGirlViewID;
            }
        }
    }
    // The first match wins, so a later entry with a duplicate id in the same list is never
    // returned.
    for (const ViewSettings& settings : *list)
        if (settings.id == id) return &settings;
    return nullptr;
}

ViewConfiguration::SpritePtr ViewConfiguration::GetCardTypeSprite(CardType cardType) const {
    // A type without an entry gives null, and the first of several entries for one type is used.
    for (const CardTypeSprite& entry : _cardTypeSprites)
        if (entry.cardType == cardType) return entry.cardTypeSprite;
    return nullptr;
}

// The list decides the type: an entry among the gliders that was read as a floatie becomes a
// glider. Each type looped over here has a case in ListOf, which is what makes the dereference
// valid; a type added here needs one there too.
void ViewConfiguration::Validate() {
    for (const CardType kind : {CardType::Character, CardType::Floatie, CardType::Glider, CardType::Currency,
                                CardType::AdsFreePeriod})
        for (ViewSettings& settings : *ListOf(*this, kind)) settings.type = kind;
}

ViewConfiguration ViewConfiguration::Load(const engine::TemplateRegistry& templates) {
    return From(Trevant::Common::Utils::LoadDataFile<ViewFile>(kRecord, DataFile), templates);
}

ViewConfiguration ViewConfiguration::Parse(std::string_view text, std::string_view source,
                                           const engine::TemplateRegistry& templates) {
    const std::optional<ViewFile> file = ReadDesignerText<ViewFile>(kRecord, source, text);
    // Text that can't be read gives an empty configuration, in which each lookup by id returns
    // null.
    return file ? From(*file, templates) : ViewConfiguration{};
}

}  // namespace Trevant::Features::Cards
