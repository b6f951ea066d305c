#include "app/CupAssembly.h"

#include <memory>

#include "modes/CupConfiguration.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EliminationRaceScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/UiBuilding.h"

namespace CupAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
namespace Elimination = Trevant::Features::EliminationRace;

void BuildCupManagers() {
    // The career is built when its manager is created, so the designer's cups go in first.
    GameObject& cupsObject = GameObject::Create("CupManager");
    cupsObject.SetActive(false);
    cupsObject.AddComponent<CupManager>().cupConfiguration = std::make_shared<CupConfiguration>(CupConfiguration::Load());
    cupsObject.SetActive(true);
    GameObject::Create("CupRouletteManager").AddComponent<Trevant::Features::CupRoulette::CupRouletteManager>();
    auto& rounds = GameObject::Create("EliminationRaceManager").AddComponent<Elimination::EliminationRaceManager>();
    rounds.eliminationEnvironment = &GameObject::Create("EliminationRaceEnvironment")
                                         .AddComponent<Elimination::EliminationRaceEnvironmentManager>();
}

void BuildRoundScreen(GameObject& uiRoot) {
    GameObject& object = UiObject("EliminationRaceScreen", &uiRoot);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& screen = object.AddComponent<Elimination::EliminationRaceScreen>();
    auto button = [&object](const char* name) -> engine::ui::Button& {
        GameObject& b = UiObject(name, &object);
        b.AddComponent<engine::ui::Image>();
        return b.AddComponent<engine::ui::Button>();
    };
    screen.NextRaceButton = &button("NextRaceButton");
    screen.RestartButton = &button("RestartButton");
    screen.ClaimCardPackButton = &button("ClaimCardPackButton");
}

}  // namespace CupAssembly
