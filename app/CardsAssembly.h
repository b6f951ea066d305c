#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The card collection of the "Game" scene: the model templates the cards' view ids name and the
// card manager, started from the designer assets of data/cards/; the card pack screens of the "UI"
// scene and the pack manager that opens them.
namespace CardsAssembly {

// The character, floatie and glider models of the card catalogue, before any scene is built.
void RegisterTemplates(engine::World& world);
// The card manager; it restores the stored collection and selection as it is created.
void BuildCardManager(engine::World& world);
// The rarity pack screen and the legacy pack opening screen, with their pack, grid and card
// template, under the UI root.
void BuildCardPackScreens(engine::GameObject& uiRoot);
// The pack manager with its presentation asset; it reads the packs-for-later queue as it is
// created, so the UI scene comes first.
void BuildCardPackManager(engine::World& world);

}  // namespace CardsAssembly
