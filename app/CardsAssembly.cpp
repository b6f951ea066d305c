#include "app/CardsAssembly.h"

#include "cards/CardConfiguration.h"
#include "cards/CardManager.h"
#include "cards/ShowcaseCharacter.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "racers/RacerModels.h"

namespace CardsAssembly {

void RegisterTemplates(engine::World& world) {
    Controller::RacerModels::Register(world.templates(), Trevant::Features::Cards::CardConfiguration::Load());
}

void BuildCardManager(engine::World& world) {
    // Its start-up runs when the object is first active, once the assets are in.
    engine::GameObject& object = engine::GameObject::Create("CardManager");
    object.SetActive(false);
    object.AddComponent<Trevant::Features::Cards::CardManager>().LoadDesignerData(world.templates());
    object.SetActive(true);
    // The main menu's stage of the selected skin, floatie and glider; dressed before the race
    // manager builds the player. Its shadows are plain marks on the ground.
    auto& showcase = engine::GameObject::Create("ShowcaseCharacter").AddComponent<ShowcaseCharacter>();
    auto& templates = world.templates();
    for (const char* name : {"ShowcaseCharacterShadow", "ShowcaseGliderShadow"})
        if (!templates.Find(name)) templates.Register(name, [](engine::GameObject&) {});
    showcase.showcaseCharacterShadowTemplate = templates.Find("ShowcaseCharacterShadow");
    showcase.showcaseGliderShadowTemplate = templates.Find("ShowcaseGliderShadow");
}

}  // namespace CardsAssembly
