#pragma once

// The power-up fixture with the screen manager, an ads controller and a one-tab navigation bar,
// for the power-up tab screens.

#include <string_view>

#include "platform/kit/PublisherKit.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "shop/AdsController.h"
#include "tests/powerups/PowerUpsFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationTab.h"

namespace powerups_testing {

class PowerUpScreensTest : public PowerUpsFixture {
protected:
    void SetUp() override {
        PowerUpsFixture::SetUp();
        root = &Trevant::UISystem::Building::UiObject("UI");
        ui = &CreateObject("UIManager", &root->transform()).AddComponent<Trevant::UISystem::UIManager>();
        CreateObject("Ads").AddComponent<AdsController>();
        kit().FinishInitialisation();  // the videos are ready from the start
    }

    engine::GameObject& Ui(std::string_view name, engine::GameObject& parent) {
        return Trevant::UISystem::Building::UiObject(name, &parent);
    }

    // A bar whose only tab opens `screen`; the tab's dot and lock are what the screens drive.
    Trevant::UISystem::Navigation::NavigationTab& AddNavigationBar(Trevant::UISystem::UIScreen& screen) {
        using namespace Trevant::UISystem::Navigation;
        engine::GameObject& object = Ui("NavigationBar", *root);
        object.SetActive(false);
        engine::GameObject& tabObject = Ui("Tab", object);
        auto& tab = tabObject.AddComponent<NavigationTab>();
        tab.notification = &Ui("Dot", tabObject).AddComponent<engine::ui::Image>();
        auto& bar = object.AddComponent<NavigationBar>();
        bar.navigationSets.push_back(NavigationSet{"PowerUps", false, &tab, &screen, {}});
        object.SetActive(true);
        return tab;
    }

    engine::kit::PublisherKit& kit() { return world().Service<engine::kit::PublisherKit>(); }

    engine::GameObject* root = nullptr;
    Trevant::UISystem::UIManager* ui = nullptr;
};

}  // namespace powerups_testing
