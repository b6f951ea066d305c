#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The publisher services: the ad-network bridge (taking the kit's ad-mediation set-up, with its
// console page), the survey's web-view template and allowed hosts, the survey button and popup of
// the main menu, and the marketing-events handler and rating-prompt threshold of the "Game" scene.
namespace ServicesAssembly {

// In the first scene, before the kit finishes initialising.
void InstallKitServices();
// With the scenes' templates.
void RegisterTemplates(engine::World& world);
// In the "UI" scene: the survey popup under the root, its button on the main menu.
void BuildSurvey(engine::GameObject& uiRoot, engine::GameObject& mainMenu);
// In the "Game" scene.
void BuildGameServices();

}  // namespace ServicesAssembly
