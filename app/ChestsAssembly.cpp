#include "app/ChestsAssembly.h"

#include <memory>

#include "collection/chests/ChestData.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestUI.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace ChestsAssembly {

void BuildChestStrip(MainMenuScreen& menu) {
    Trevant::UISystem::Building::UiObject("ChestUI", &menu.gameObject()).AddComponent<ChestUI>();
}

void BuildChestManager() {
    const auto catalogue = Trevant::Common::Utils::LoadDataFile<ChestCatalogue>("ChestCatalogue", "collection/Chests.json");
    engine::GameObject& object = engine::GameObject::Create("ChestManager");
    // The manager reads its kinds and strip from its creation hook: they come first.
    object.SetActive(false);
    auto& manager = object.AddComponent<ChestManager>();
    for (const ChestData& chest : catalogue.Chests) manager._allChests.push_back(std::make_shared<const ChestData>(chest));
    manager._chestUI = engine::Object::FindObjectOfType<ChestUI>(true);
    object.SetActive(true);
}

}  // namespace ChestsAssembly
