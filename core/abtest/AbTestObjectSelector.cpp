/*
 * Maps the record's switch to one object, decided anew on each call.
 */
#include "core/abtest/AbTestObjectSelector.h"

engine::GameObject* AbTestObjectSelector::GetObject() const {
    const Choice choice = GetChoice();
    if (!choice.found) return nullptr;
    return (choice.enabled ? _enabledObject : disabledObject).get();
}
