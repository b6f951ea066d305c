/*
 * Picks one of two lists by the record's switch.
 */
#include "core/abtest/AbTestObjectsSelector.h"

const std::vector<engine::Ref<engine::GameObject>>* AbTestObjectsSelector::GetObjects() const {
    const Choice choice = GetChoice();
    if (!choice.found) return nullptr;
    // Points into this component, so the result must not outlive it.
    return choice.enabled ? &_enabledObjects : &_disabledObjects;
}
