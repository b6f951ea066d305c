/*
 * Applies the record's switch to two object lists once, in Start.
 */
#include "core/abtest/AbTestObjectActivator.h"

namespace {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (engine::GameObject* live = object.get()) live->SetActive(active);
    }
}

}  // namespace

void AbTestObjectActivator::Start() {
    const Choice choice = GetChoice();
    if (!choice.found) return;
    SetActive(_enabledObjects, choice.enabled);
    // Runs second, so an object in both lists follows this call: with the switch on it ends
    // hidden.
    SetActive(_disabledObjects, !choice.enabled);
}
