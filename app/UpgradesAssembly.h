#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The upgrades in the scenes: on the main menu the offline-income claim popup, the coin upgrade
// shop, the upgrade-button panel and the upgrade info panel; in the game the glide effect of every
// race and the upgrade bursts, from the designer data of data/upgrades/.
namespace UpgradesAssembly {

// The main menu's upgrade panels, under the menu screen's object.
void BuildMenuPanels(engine::GameObject& menu);
// The race's glide effect and the main-menu character's upgrade bursts.
void BuildEffects(engine::World& world);

}  // namespace UpgradesAssembly
