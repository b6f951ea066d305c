#pragma once

namespace engine {
class World;
}  // namespace engine

// The card collection of the "Game" scene: the model templates the cards' view ids name and the
// card manager, started from the designer assets of data/cards/.
namespace CardsAssembly {

// The character, floatie and glider models of the card catalogue, before any scene is built.
void RegisterTemplates(engine::World& world);
// The card manager; it restores the stored collection and selection as it is created.
void BuildCardManager(engine::World& world);

}  // namespace CardsAssembly
