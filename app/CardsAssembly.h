#pragma once

#include <string_view>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace Trevant::Features::Cards {
class CardScreen;
}  // namespace Trevant::Features::Cards

// The card collection of the "Game" scene: the model templates the cards' view ids name and the
// card manager, started from the designer assets of data/cards/; the card pack screens of the "UI"
// scene and the pack manager that opens them.
namespace CardsAssembly {

// The designer's layout of the card collection screen: the stats panel over the showcase and,
// below it, the tab bar with one scrolled grid of cards per kind. Read from
// data/cards/CardScreen.json.
struct CardScreenLayout {
    // The tab bar and its grids, as anchors of the screen (0 to 1 from the bottom left).
    engine::Vector2 collectionAnchorMin{0.0f, 0.12f};
    engine::Vector2 collectionAnchorMax{1.0f, 0.6f};
    engine::Vector2 cellSize{320.0f, 440.0f};
    engine::Vector2 spacing{24.0f, 24.0f};
    int cellsPerLine = 3;
    float padding = 24.0f;
    // The worn items' summed stats, from the screen's centre.
    engine::Vector2 statsSize{900.0f, 120.0f};
    engine::Vector2 statsPosition{0.0f, 240.0f};

    SD_JSON_RECORD(CardScreenLayout, collectionAnchorMin, collectionAnchorMax, cellSize, spacing, cellsPerLine, padding,
                   statsSize, statsPosition)

    static constexpr std::string_view DataFile = "cards/CardScreen.json";
    // A missing or broken file is logged and gives these defaults.
    static CardScreenLayout Load();
};

// The character, floatie and glider models of the card catalogue, before any scene is built.
void RegisterTemplates(engine::World& world);
// The card manager; it restores the stored collection and selection as it is created. The card
// collection screen then has its first frame, with the collection to show.
void BuildCardManager(engine::World& world);
// "UI": the collection screen's stats panel, tab bar and the three pooled grids of its kinds.
void BuildCardScreen(Trevant::Features::Cards::CardScreen& screen, const CardScreenLayout& layout);
// The rarity pack screen and the legacy pack opening screen, with their pack, grid and card
// template, under the UI root.
void BuildCardPackScreens(engine::GameObject& uiRoot);
// The pack manager with its presentation asset; it reads the packs-for-later queue as it is
// created, so the UI scene comes first.
void BuildCardPackManager(engine::World& world);

}  // namespace CardsAssembly
