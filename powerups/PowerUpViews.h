#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

// Small helpers the power-up screens share for scene references that may be unset.
namespace PowerUpViews {

inline void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* live = object.get()) live->SetActive(value);
}
template <class C>
void ShowOf(const engine::Ref<C>& component, bool value) {
    if (C* live = component.get()) live->gameObject().SetActive(value);
}
template <class C>
bool IsShown(const engine::Ref<C>& component) {
    const C* live = component.get();
    return live && live->gameObject().activeSelf();
}
inline void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::string_view text) {
    if (engine::ui::TextLabel* live = label.get()) live->SetText(text);
}

// A rewarded video for an upgrade: through the skip-its when they are on, else the ads; `who`
// names the caller in the warning logged when no ads controller exists.
void ShowRewarded(std::function<void(bool)> onWatched, const std::string& placement, engine::ui::RectTransform* button,
                  std::string_view who);

}  // namespace PowerUpViews
