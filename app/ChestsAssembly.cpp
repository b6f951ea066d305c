#include "app/ChestsAssembly.h"
#include "app/UiViews.h"

#include <memory>
#include <string>

#include "collection/ChestRoomKeysPopUp.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestRoomPopup.h"
#include "collection/chestroom/ChestroomPanel.h"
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

namespace {

// One of the chest room's keys, as the popup and the race's counter show them.
engine::GameObject& KeyImage(int index, engine::GameObject& parent) {
    return Trevant::UISystem::Building::ImageObject("Key" + std::to_string(index), parent, "chestroom_key",
                                                    engine::Vector2(90.0f, 90.0f))
        .gameObject();
}

}  // namespace

void BuildChestStrip(MainMenuScreen& menu) {
    Trevant::UISystem::Building::UiObject("ChestUI", &menu.gameObject()).AddComponent<ChestUI>();
}

void BuildChestRoomPopup(engine::GameObject& root) {
    using Trevant::UISystem::Building::UiObject;
    auto& popup = AppUi::AddView<ChestRoomPopup>("ChestRoomPopup", root);
    engine::GameObject& object = popup.gameObject();
    engine::GameObject& panelObject = UiObject("ChestroomPanel", &object);
    // The panel hides its content and claim button from its creation hook: they come first.
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<ChestroomPanel>();
    panel._content = &UiObject("Content", &panelObject);
    engine::GameObject& content = *panel._content;
    panel._backButton = &AppUi::Hidden("BackButton", content);
    panel._noThanksButton = &AppUi::Hidden("NoThanksButton", content);
    panel._rvButton = &AppUi::Hidden("RVButton", content);
    panel.claimButton = &AppUi::Hidden("ClaimButton", content);
    panel.keysParent = &UiObject("Keys", &content);
    for (int i = 0; i < ChestroomController::MaxKeys; ++i)
        panel._keyImages.emplace_back(&KeyImage(i, *panel.keysParent));
    engine::GameObject& grid = UiObject("Grid", &content);
    for (int i = 0; i < 9; ++i)
        panel._chestroomSlots.emplace_back(&UiObject("Chest" + std::to_string(i), &grid).AddComponent<ChestroomSlot>());
    panelObject.SetActive(true);
    popup.chestRoomPanelHybrid = &panel;
}

void BuildKeysCounter(InGameScreen& hud) {
    using Trevant::UISystem::Building::UiObject;
    engine::GameObject& object = UiObject("ChestRoomKeysPopUp", &hud.gameObject());
    object.SetActive(false);
    auto& counter = object.AddComponent<ChestRoomKeysPopUp>();
    for (int i = 0; i < ChestroomController::MaxKeys; ++i) {
        engine::GameObject& key = KeyImage(i, object);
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
