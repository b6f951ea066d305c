#pragma once

#include "core/abtest/ABTestStateHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// Hands the code that asks the enabled or the disabled object by the record's switch.
class AbTestObjectSelector : public ABTestStateHandler {
public:
    engine::Ref<engine::GameObject> _enabledObject;
    engine::Ref<engine::GameObject> disabledObject;

    // Null when no record is registered (or the chosen object is gone).
    engine::GameObject* GetObject() const;
};
