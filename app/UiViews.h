#pragma once

#include <string_view>

#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UiBuilding.h"

namespace AppUi {

// A screen or popup of the UI scene: its own canvas and canvas group, then the view itself.
template <class View>
View& AddView(std::string_view name, engine::GameObject& parent) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    return object.AddComponent<View>();
}

}  // namespace AppUi
