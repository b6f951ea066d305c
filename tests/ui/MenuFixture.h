#pragma once

#include <memory>
#include <string_view>

#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/transitions/UISlideTransition.h"

namespace ui_test {

// A 1080 x 1920 screen with an overlay canvas "UI" holding the screen manager, a feature manager
// with its own configuration, and an in-memory store.
class MenuTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        root = &Trevant::UISystem::Building::UiObject("UI");
        root->AddComponent<engine::ui::Canvas>();
        ui = &CreateObject("UIManager", &root->transform()).AddComponent<Trevant::UISystem::UIManager>();
    }
    void TearDown() override { engine::storage::KeyValueStore::SetCurrent(nullptr); }

    // A view over the whole canvas that slides between tabs.
    template <class View>
    View& AddView(std::string_view name) {
        engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, root);
        Trevant::UISystem::Building::Stretch(object, engine::Vector2(0.0f), engine::Vector2(1.0f));
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        View& view = object.AddComponent<View>();
        view.transition = std::make_shared<Trevant::UISystem::Transitions::UISlideTransition>();
        return view;
    }

    engine::kit::PublisherKit& kit() { return world().Service<engine::kit::PublisherKit>(); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    engine::GameObject* root = nullptr;
    Trevant::UISystem::UIManager* ui = nullptr;
};

}  // namespace ui_test
