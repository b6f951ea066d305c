/*
 * Builds the scene objects that pack-screen tests share, in the order they depend on each other.
 * BuildUiRoot makes the parent under which AddScreen hangs each screen, and StartPacks copies
 * `packScreen` into the new manager, so a test assigns that pointer before it starts the packs.
 * The pointers own nothing; they refer to components on game objects.
 */
#pragma once

// A UI root with the screen manager and a wallet over the card fixture, and a pack manager that
// hands its packs to `packScreen`, for the pack screens' tests.

#include <memory>
#include <string_view>
#include <utility>

#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackScreen.h"
#include "core/currency/CurrencyManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/cards/CardsFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"

namespace cards_testing {

class PackScreensTest : public CardsTest {
protected:
    void BuildUiRoot() {
        root = &Trevant::UISystem::Building::UiObject("UI");
        root->AddComponent<engine::ui::Canvas>();
        ui = &CreateObject("UIManager", &root->transform()).AddComponent<Trevant::UISystem::UIManager>();
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
    }

    template <class View>
    View& AddScreen(std::string_view name) {
        // Needs BuildUiRoot first: until then `root` is null and the screen has no UI root as its
        // parent.
        engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, root);
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        return object.AddComponent<View>();
    }

    // A restart destroys the manager before first.
    Trevant::Features::Cards::CardPackManager& StartPacks(
        std::shared_ptr<Trevant::Features::Cards::CardPackConfiguration> config) {
        if (packs) {
            engine::Object::Destroy(packs->gameObject());
            // Gives the destruction a frame to finish, so that the old manager does not overlap
            // with the new one.
            StepFrames(1);
        }
        engine::GameObject& object = CreateObject("CardPackManager");
        // Kept inactive while the fields are filled, so that activation finds the configuration
        // and the screen in place.
        object.SetActive(false);
        packs = &object.AddComponent<Trevant::Features::Cards::CardPackManager>();
        packs->cardPackConfiguration = std::move(config);
        packs->cardPackScreen = packScreen;
        object.SetActive(true);
        return *packs;
    }

    engine::GameObject* root = nullptr;
    Trevant::UISystem::UIManager* ui = nullptr;
    CurrencyManager* wallet = nullptr;
    Trevant::Features::Cards::CardPackScreen* packScreen = nullptr;
    Trevant::Features::Cards::CardPackManager* packs = nullptr;
};

}  // namespace cards_testing
