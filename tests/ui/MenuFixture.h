/*
 * Builds the shared scene for menu tests, with helpers that add a view, a wallet or a currency bar
 * on demand. SetUp must run first, since it creates the canvas that AddView and AddCurrencyBar
 * attach to and the configuration that tests edit. A derived fixture with its own SetUp therefore
 * calls this one before using them. The helpers return references to components that live in the
 * test's world.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/transitions/UISlideTransition.h"

namespace ui_test {

// A 1080 x 1920 screen with an overlay canvas "UI" holding the screen manager, a feature manager
// with its own configuration, and an in-memory store.
class MenuTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The store is switched before any component is created, so what they load or save goes to
        // memory from the start.
        engine::storage::KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        // The feature manager shares this configuration object, so edits a test makes later still
        // reach the features.
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        root = &Trevant::UISystem::Building::UiObject("UI");
        root->AddComponent<engine::ui::Canvas>();
        ui = &CreateObject("UIManager", &root->transform()).AddComponent<Trevant::UISystem::UIManager>();
    }
    // Drops the in-memory store, so saved values do not pass from one test to the next.
    void TearDown() override { engine::storage::KeyValueStore::SetCurrent(nullptr); }

    // A view over the whole canvas; tab screens slide between tabs.
    template <class View>
    View& AddView(std::string_view name, bool slides = true) {
        engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, root);
        Trevant::UISystem::Building::Stretch(object, engine::Vector2(0.0f), engine::Vector2(1.0f));
        // The canvas and canvas group go on before the view component, so both are already there
        // when it is created.
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        View& view = object.AddComponent<View>();
        // With slides false the view keeps whatever transition it has by default.
        if (slides) view.transition = std::make_shared<Trevant::UISystem::Transitions::UISlideTransition>();
        return view;
    }

    // A wallet whose coins and gems have icons.
    CurrencyManager& AddWallet() {
        CurrencyManager& wallet = CreateObject("Wallet").AddComponent<CurrencyManager>();
        // Just these two currencies get a view here; a test that needs an icon for another one
        // must add it.
        wallet.currencyViews = {{CurrencyType::Coins, Trevant::UISystem::Building::NamedSprite("icon_coin")},
                                {CurrencyType::Gems, Trevant::UISystem::Building::NamedSprite("icon_gem")}};
        return wallet;
    }

    // The currency bar along the top of the canvas, inside a safe-area panel: coins and gems
    // widgets with add buttons, and the settings and no-ads buttons.
    Trevant::Features::ShopCurrency::CurrencyHUD& AddCurrencyBar() {
        using namespace Trevant::UISystem::Building;
        using Trevant::Features::ShopCurrency::CurrencyHUDWidget;
        engine::GameObject& object = UiObject("CurrencyHUD", root);
        // Inactive until the end, because the fields of the bar and its widgets are filled in
        // after their components are added. Activating earlier would enable them with references
        // still unset.
        object.SetActive(false);
        Stretch(object, engine::Vector2(0.0f), engine::Vector2(1.0f));
        engine::GameObject& safe = UiObject("SafeArea", &object);
        SafeArea& area = safe.AddComponent<SafeArea>();
        engine::GameObject& bar = UiObject("Bar", &safe);
        // Both anchors lie on the parent's top edge, so the width follows the parent and the
        // height is the 160 of the size delta. With the pivot at the top, the bar hangs down from
        // that edge.
        engine::ui::RectTransform& barRect = Stretch(bar, engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
        barRect.SetPivot(engine::Vector2(0.5f, 1.0f));
        barRect.SetSizeDelta(engine::Vector2(0.0f, 160.0f));
        bar.AddComponent<engine::ui::Canvas>();
        engine::GameObject& layout = UiObject("Layout", &bar);
        auto& hud = object.AddComponent<Trevant::Features::ShopCurrency::CurrencyHUD>();
        hud.safeArea = &area;
        hud.layoutTransform = &layout.transform();
        // The widgets sit either side of the layout's centre: Coins at x = -200, Gems at -200 +
        // 400 = 200. The order matters too, as hud.widgets fills in the same order and a test
        // expects coins at index 0.
        float x = -200.0f;
        for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems}) {
            engine::GameObject& widgetObject = UiObject(type == CurrencyType::Coins ? "Coins" : "Gems", &layout);
            widgetObject.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(x, 0.0f));
            x += 400.0f;
            auto& widget = widgetObject.AddComponent<CurrencyHUDWidget>();
            widget.currencyType = type;
            widget.currencyImage = &ImageObject("Icon", widgetObject, "", engine::Vector2(80.0f));
            widget.quantityText = &UiObject("Quantity", &widgetObject).AddComponent<engine::ui::TextLabel>();
            engine::ui::Image& add = ImageObject("Add", widgetObject, "", engine::Vector2(60.0f));
            add.gameObject().AddComponent<engine::ui::Button>();
            widget.addButtonObject = &add.gameObject();
            hud.widgets.emplace_back(&widget);
        }
        hud.settingsButtonObject = &ImageObject("Settings", bar, "", engine::Vector2(100.0f)).gameObject();
        hud.noAdsButtonObject = &ImageObject("NoAds", bar, "", engine::Vector2(100.0f)).gameObject();
        // The references are complete, so the bar and its widgets can now be enabled.
        object.SetActive(true);
        return hud;
    }

    // Looked up on each call, so it is the service of the running test's own world.
    engine::kit::PublisherKit& kit() { return world().Service<engine::kit::PublisherKit>(); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    // Borrowed pointers to objects that live in the world; both are null until SetUp has run.
    engine::GameObject* root = nullptr;
    Trevant::UISystem::UIManager* ui = nullptr;
};

}  // namespace ui_test
