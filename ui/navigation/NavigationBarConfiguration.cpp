/*
 * Turns the designer's data into a working navigation bar object. BuildNavigationBar first
 * resolves each entry's screen, then has BuildTab make one tab per screen found and stores tab and
 * screen together in the bar's navigationSets. The selection marker and its arrows come last,
 * sized from the number of tabs. The bar object stays inactive until all of this is in place, so
 * further setup steps belong before the final activation.
 */
#include "ui/navigation/NavigationBarConfiguration.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/UiBuilding.h"
#include "ui/navigation/NavigationBarHeightAdjuster.h"

namespace Trevant::UISystem::Navigation {

using namespace Building;

NavigationBarConfiguration NavigationBarConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<NavigationBarConfiguration>("NavigationBar", DataFile);
}

// Stops at the first match, so if two screens share a short name, the result depends on the order
// in which the runtime lists them. An empty name returns none without searching the scenes.
UIScreen* FindScreenByClassName(std::string_view className) {
    if (className.empty()) return nullptr;
    for (UIScreen* screen : engine::Object::FindObjectsOfType<UIScreen>(true)) {
        if (screen->typeKey().ShortName() == className) return screen;
    }
    return nullptr;
}

namespace {

// Gathers icon, notification dot and title under one "Unlocked" child, with the lock as its
// sibling, so NavigationTab can swap the two looks by switching two objects. Placing the tab is
// left to the caller, which knows how many tabs share the bar.
NavigationTab& BuildTab(engine::GameObject& bar, const NavigationBarConfiguration& configuration,
                        const NavigationEntryData& entry) {
    engine::GameObject& object = UiObject("Tab" + entry.Name, &bar);
    engine::ui::Image& background = object.AddComponent<engine::ui::Image>();
    background.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    engine::ui::Toggle& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&background);

    NavigationTab& tab = object.AddComponent<NavigationTab>();
    engine::GameObject& unlocked = UiObject("Unlocked", &object);
    Stretch(unlocked, engine::Vector2(0.0f), engine::Vector2(1.0f));
    tab.unlockedState = &unlocked;
    tab.image = &ImageObject("Icon", unlocked, entry.icon, engine::Vector2(120.0f));
    engine::ui::Image& dot = ImageObject("Notification", unlocked, configuration.notificationIcon, engine::Vector2(36.0f));
    dot.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(50.0f, 50.0f));
    tab.notification = &dot;
    engine::GameObject& titleObject = UiObject("Title", &unlocked);
    titleObject.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -80.0f));
    engine::ui::TextLabel& title = titleObject.AddComponent<engine::ui::TextLabel>();
    title.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    tab.title = &title;
    engine::ui::Image& lock = ImageObject("Locked", object, configuration.lockIcon, engine::Vector2(100.0f));
    lock.gameObject().SetActive(false);
    tab.lockedState = &lock.gameObject();
    return tab;
}

}  // namespace

NavigationBar& BuildNavigationBar(engine::GameObject& parent, const NavigationBarConfiguration& configuration,
                                  const ScreenResolver& resolve) {
    engine::GameObject& object = UiObject("NavigationBar", &parent);
    // Complete before its creation hook reads it.
    object.SetActive(false);
    engine::ui::RectTransform& rect = *object.GetComponent<engine::ui::RectTransform>();
    // The x anchors span the parent's full width, so a size delta of 0 keeps that width; the equal
    // y anchors make the size delta's y the bar's real height.
    rect.SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
    rect.SetPivot(engine::Vector2(0.5f, 0.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, configuration.height));
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    object.AddComponent<engine::ui::ToggleGroup>();
    object.AddComponent<engine::ui::Image>().SetSprite(NamedSprite(configuration.background));
    NavigationBar& bar = object.AddComponent<NavigationBar>();
    object.AddComponent<NavigationBarHeightAdjuster>();

    // Screens are resolved before any tab is built because the tab width depends on how many
    // entries remain. The pointers refer to entries inside `configuration`, which must not change
    // during the call.
    std::vector<std::pair<const NavigationEntryData*, UIScreen*>> found;
    for (const NavigationEntryData& entry : configuration.navigationSets) {
        UIScreen* screen = resolve ? resolve(entry.screen) : nullptr;
        if (!screen) {
            engine::Log::Warning(engine::system::Format("NavigationBar: no screen {0} for the tab {1}; the tab is left out",
                                                        entry.screen, entry.Name));
            continue;
        }
        found.emplace_back(&entry, screen);
    }
    const float count = static_cast<float>(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const NavigationEntryData& entry = *found[i].first;
        NavigationTab& tab = BuildTab(object, configuration, entry);
        // With five entries and one missing screen, count is 4 and the third tab (i = 2) spans 0.5
        // to 0.75 of the bar, leaving no gap. Without tabs the loop never runs, so nothing is
        // divided by zero.
        const float left = static_cast<float>(i) / count;
        Stretch(tab.gameObject(), engine::Vector2(left, 0.0f), engine::Vector2(left + 1.0f / count, 1.0f));
        NavigationSet set;
        set.Name = entry.Name;
        set.ActivateOnStart = entry.ActivateOnStart;
        set.tab = &tab;
        set.screen = found[i].second;
        if (!entry.screenOverride.empty()) {
            // A missing override costs only the override: the tab is still added with its own
            // screen.
            set.screenOverride = resolve ? resolve(entry.screenOverride) : nullptr;
            if (!set.screenOverride) {
                engine::Log::Warning(engine::system::Format("NavigationBar: no screen {0} to override the tab {1}",
                                                            entry.screenOverride, entry.Name));
            }
        }
        bar.navigationSets.push_back(std::move(set));
    }

    engine::ui::Image& marker = ImageObject("Selection", object, configuration.selectionIcon, engine::Vector2(0.0f));
    engine::ui::RectTransform& markerRect = *marker.GetComponent<engine::ui::RectTransform>();
    markerRect.SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    // One tab wide and 12 high: a 1080-wide bar with four tabs gives 270. The check covers a bar
    // without tabs.
    markerRect.SetSizeDelta(engine::Vector2(count > 0.0f ? rect.rect().width / count : 0.0f, 12.0f));
    // The marker lies over the tabs, so it must not take their presses.
    marker.SetRaycastTarget(false);
    NavigationBarSelection& selection = marker.gameObject().AddComponent<NavigationBarSelection>();
    selection.Duration = configuration.selectionDuration;
    selection.Ease = configuration.selectionEase;
    engine::ui::Image& leftArrow = ImageObject("LeftArrow", marker.gameObject(), configuration.arrowIcon, engine::Vector2(40.0f));
    leftArrow.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(-60.0f, 40.0f));
    engine::ui::Image& rightArrow = ImageObject("RightArrow", marker.gameObject(), configuration.arrowIcon, engine::Vector2(40.0f));
    rightArrow.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2(60.0f, 40.0f));
    rightArrow.transform().SetLocalScale(engine::Vector3(-1.0f, 1.0f, 1.0f));
    leftArrow.SetRaycastTarget(false);
    rightArrow.SetRaycastTarget(false);
    selection.LeftArrow = &leftArrow.gameObject();
    selection.RightArrow = &rightArrow.gameObject();
    bar.selection = &selection;

    // NavigationBarHeightAdjuster takes the anchored position it finds in Awake as its base, so
    // the position must be set before this line.
    object.SetActive(true);
    return bar;
}

}  // namespace Trevant::UISystem::Navigation
