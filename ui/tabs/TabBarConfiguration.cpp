/*
 * Looks up a screen's tab bar in the designer data and turns it into live objects. BuildTabBar
 * fills in each tab's pictures and timings while the bar's root is inactive, then records the tab
 * with its panel in tabBarSets. That vector follows the order of configuration.tabs, so an index
 * reported by the bar fits both.
 */
#include "ui/tabs/TabBarConfiguration.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/UiBuilding.h"

namespace Trevant::Common::View {

using namespace UISystem::Building;

// The result points into bars and is valid only while this object lives; calling Find on the
// temporary that Load returns would leave it dangling.
const TabBarConfiguration* TabBarsConfiguration::Find(std::string_view screen) const {
    const auto it = bars.find(std::string(screen));
    if (it != bars.end()) return &it->second;
    engine::Log::Error(engine::system::Format("TabBars: no tab bar for {0}", std::string(screen)));
    return nullptr;
}

TabBarsConfiguration TabBarsConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<TabBarsConfiguration>("TabBars", DataFile);
}

TabBarView& BuildTabBar(engine::GameObject& parent, const TabBarConfiguration& configuration) {
    engine::GameObject& object = UiObject("TabBar", &parent);
    // Complete before the tabs' creation hooks read their parts.
    object.SetActive(false);
    Stretch(object, engine::Vector2(0.0f), engine::Vector2(1.0f));
    object.AddComponent<engine::ui::ToggleGroup>();
    TabBarView& bar = object.AddComponent<TabBarView>();

    engine::GameObject& row = UiObject("Tabs", &object);
    // Both anchors and the pivot lie on the parent's top edge, so the row hangs down by height.
    // The panels give up the same amount at their top: with 160, they start 160 units down.
    engine::ui::RectTransform& rowRect = Stretch(row, engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
    rowRect.SetPivot(engine::Vector2(0.5f, 1.0f));
    rowRect.SetSizeDelta(engine::Vector2(0.0f, configuration.height));
    engine::GameObject& panels = UiObject("Panels", &object);
    Stretch(panels, engine::Vector2(0.0f), engine::Vector2(1.0f)).SetOffsetMax(engine::Vector2(0.0f, -configuration.height));

    // Tabs share the width as anchor fractions: with 4 tabs, the one at index 1 spans 0.25 to 0.5.
    // With no tabs count is 0, but the loop that divides by it does not run.
    const float count = static_cast<float>(configuration.tabs.size());
    for (std::size_t i = 0; i < configuration.tabs.size(); ++i) {
        const TabEntryData& entry = configuration.tabs[i];
        engine::GameObject& tabObject = UiObject("Tab" + entry.Name, &row);
        const float left = static_cast<float>(i) / count;
        Stretch(tabObject, engine::Vector2(left, 0.0f), engine::Vector2(left + 1.0f / count, 1.0f));
        // Alpha 0 keeps the background unseen while it spans the whole tab; the three pictures are
        // taken out of raycasts below so that they do not catch touches in its place.
        engine::ui::Image& background = tabObject.AddComponent<engine::ui::Image>();
        background.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        tabObject.AddComponent<engine::ui::Toggle>().SetTargetGraphic(&background);
        engine::ui::Image& view = ImageObject("View", tabObject, entry.icon, engine::Vector2(120.0f));
        engine::ui::Image& selection = ImageObject("Selection", tabObject, configuration.selectionIcon,
                                                   engine::Vector2(140.0f, 12.0f));
        selection.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -70.0f));
        engine::ui::Image& dot = ImageObject("Notification", tabObject, configuration.notificationIcon,
                                             engine::Vector2(36.0f));
        dot.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(50.0f, 50.0f));
        for (engine::ui::Image* part : {&view, &selection, &dot}) part->SetRaycastTarget(false);

        TabView& tab = tabObject.AddComponent<TabView>();
        tab.scaleTime = configuration.scaleTime;
        tab.maxScale = configuration.maxScale;
        tab.view = &view.gameObject();
        tab.selection = &selection.gameObject();
        tab.notification = &dot.gameObject();

        engine::GameObject& panel = UiObject("Panel" + entry.Name, &panels);
        Stretch(panel, engine::Vector2(0.0f), engine::Vector2(1.0f));
        engine::ui::CanvasGroup& group = panel.AddComponent<engine::ui::CanvasGroup>();
        // Matches how DeactivateTab leaves a panel: transparent and inactive until its tab comes
        // on.
        group.SetAlpha(0.0f);
        panel.SetActive(false);
        bar.tabBarSets.push_back(TabBarSet{&tab, &group});
    }
    object.SetActive(true);
    return bar;
}

}  // namespace Trevant::Common::View
