#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"
#include "ui/transitions/UISlideTransition.h"

// The small building steps the app's assemblies share.
namespace AppUi {

// A screen or popup of the UI scene: its own canvas and canvas group, then the view itself.
template <class View>
View& AddView(std::string_view name, engine::GameObject& parent) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    return object.AddComponent<View>();
}

// A screen or popup as AddView, with `wire` filling it in before its creation hooks run.
template <class View, class Wire>
View& AddWiredView(std::string_view name, engine::GameObject& parent, Wire wire) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
    object.SetActive(false);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    View& view = object.AddComponent<View>();
    wire(view);
    object.SetActive(true);
    return view;
}

// A screen of the navigation bar: it slides in from the side of its tab. `wire` fills it in
// before its creation hooks run; a screen not `activate`d waits for someone to switch it on.
template <class View, class Wire>
View& AddTabScreen(std::string_view name, engine::GameObject& parent, Wire wire, bool activate = true) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
    object.SetActive(false);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    View& view = object.AddComponent<View>();
    Trevant::UISystem::Building::Stretch(object, engine::Vector2(0.0f), engine::Vector2(1.0f));
    view.transition = std::make_shared<Trevant::UISystem::Transitions::UISlideTransition>();
    wire(view);
    object.SetActive(activate);
    return view;
}

template <class View>
View& AddTabScreen(std::string_view name, engine::GameObject& parent) {
    return AddTabScreen<View>(name, parent, [](View&) {});
}

inline engine::ui::TextLabel& Label(std::string_view name, engine::GameObject& parent) {
    return Trevant::UISystem::Building::UiObject(name, &parent).AddComponent<engine::ui::TextLabel>();
}

inline engine::ui::Image& Picture(std::string_view name, engine::GameObject& parent) {
    return Trevant::UISystem::Building::UiObject(name, &parent).AddComponent<engine::ui::Image>();
}

// A button with the image it is hit on.
inline engine::ui::Button& ButtonObject(std::string_view name, engine::GameObject& parent) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
    object.AddComponent<engine::ui::Image>();
    return object.AddComponent<engine::ui::Button>();
}

inline engine::GameObject& Hidden(std::string_view name, engine::GameObject& parent) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
    object.SetActive(false);
    return object;
}

// A vertical scroll view stretched over `parent`, with its "Content" under it.
inline engine::ui::ScrollRect& VerticalScrollView(engine::GameObject& parent) {
    engine::GameObject& view = Trevant::UISystem::Building::UiObject("ScrollView", &parent);
    Trevant::UISystem::Building::Stretch(view, engine::Vector2(0.0f), engine::Vector2(1.0f));
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = Trevant::UISystem::Building::UiObject("Content", &view);
    scroll.SetViewport(view.GetComponent<engine::ui::RectTransform>());
    scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
    return scroll;
}

}  // namespace AppUi
