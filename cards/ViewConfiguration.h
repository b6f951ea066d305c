#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardType.h"
#include "cards/ViewSettings.h"
#include "platform/render/Sprite.h"

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace Trevant::Features::Cards {

// The designer asset that maps each view id of each card kind to its pictures, and holds the
// small icon of every kind. Read from data/cards/ViewConfiguration.json, where sprites and 3D
// templates are named.
class ViewConfiguration {
public:
    static constexpr std::string_view DataFile = "cards/ViewConfiguration.json";

    using SpritePtr = std::shared_ptr<engine::render::Sprite>;
    using Views = std::vector<ViewSettings>;

    struct CardTypeSprite {
        CardType cardType = CardType::Character;
        SpritePtr cardTypeSprite;
    };

    const std::vector<CardTypeSprite>& CardTypeSprites() const { return _cardTypeSprites; }
    const Views& Characters() const { return _characters; }
    const Views& Floaties() const { return _floaties; }
    const Views& Gliders() const { return _gliders; }
    const Views& Currencies() const { return _currencies; }

    // The list of the kind; null for a value outside the kinds.
    const Views* GetViewSettings(CardType cardType) const;
    // The first entry of the kind with that id, or null. While the blocky characters feature is
    // on, the two original character looks are looked up as their blocky alternates.
    const ViewSettings* GetViewSettings(CardType cardType, std::string_view cardId) const;
    // The icon of the first entry for the kind, or none.
    SpritePtr GetCardTypeSprite(CardType cardType) const;

    // Gives every entry the kind of the list that holds it.
    void Validate();

    // From the game's data folder, templates found in `templates`; a missing or broken file is
    // logged and gives no views.
    static ViewConfiguration Load(const engine::TemplateRegistry& templates);
    static ViewConfiguration Parse(std::string_view text, std::string_view source,
                                   const engine::TemplateRegistry& templates);

    // The file's records (sprites and templates by name).
    struct ViewEntry;
    struct CardTypeSpriteEntry;
    struct ViewFile;

private:
    static ViewConfiguration From(const ViewFile& file, const engine::TemplateRegistry& templates);
    // The list of the kind, const or not as the configuration; null outside the kinds.
    template <class Self>
    static auto ListOf(Self& self, CardType cardType) -> decltype(&self._characters);

    std::vector<CardTypeSprite> _cardTypeSprites;
    Views _characters;
    Views _floaties;
    Views _gliders;
    Views _currencies;
    Views _noAds;
};

}  // namespace Trevant::Features::Cards
