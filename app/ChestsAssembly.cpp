#include "app/ChestsAssembly.h"

#include <memory>
#include <string>

#include "collection/ChestRoomKeysPopUp.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestroomController.h"
#include "collection/chestroom/ChestroomConfig.h"
#include "collection/chests/ChestData.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestUI.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/InGameScreen.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace ChestsAssembly {

void BuildChestStrip(MainMenuScreen& menu) {
    Trevant::UISystem::Building::UiObject("ChestUI", &menu.gameObject()).AddComponent<ChestUI>();
}

void BuildKeysCounter(InGameScreen& hud) {
    using Trevant::UISystem::Building::UiObject;
    engine::GameObject& object = UiObject("ChestRoomKeysPopUp", &hud.gameObject());
    object.SetActive(false);
    auto& counter = object.AddComponent<ChestRoomKeysPopUp>();
    for (int i = 0; i < ChestroomController::MaxKeys; ++i) {
        engine::GameObject& key = Trevant::UISystem::Building::ImageObject("Key" + std::to_string(i), object, "chestroom_key",
                                                                           engine::Vector2(90.0f, 90.0f))
                                      .gameObject();
        key.SetActive(false);
        counter.keyImages.emplace_back(&key);
    }
    auto marker = [&](const char* name, float x) {
        engine::GameObject& place = UiObject(name, &hud.gameObject());
        auto* rect = place.GetComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition(engine::Vector2(x, 600.0f));
        return rect;
    };
    counter.inPosition = marker("KeysIn", -420.0f);
    counter.outPosition = marker("KeysOut", -700.0f);
    hud.chestRoomKeysPopUp = &counter;
}

void BuildChestRoom() {
    engine::GameObject& object = engine::GameObject::Create("ChestroomController");
    // The prizes are read before the creation hook lays a remote list over them.
    object.SetActive(false);
    auto& keys = object.AddComponent<ChestroomController>();
    keys.Config = Trevant::Common::Utils::LoadDataFile<ChestroomConfig>("ChestroomConfig", "collection/ChestroomConfig.json");
    keys.chestRoomChestsConfig =
        Trevant::Common::Utils::LoadDataFile<ChestRoomChestsConfig>("ChestRoomChestsConfig", "collection/ChestRoomChests.json");
    object.SetActive(true);
    engine::GameObject::Create("ChestRoomManager").AddComponent<ChestRoomManager>();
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
