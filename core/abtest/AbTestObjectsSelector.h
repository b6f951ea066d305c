#pragma once

#include <vector>

#include "core/abtest/ABTestStateHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// Hands the code that asks the enabled or the disabled list of objects by the record's switch.
class AbTestObjectsSelector : public ABTestStateHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> _enabledObjects;
    std::vector<engine::Ref<engine::GameObject>> _disabledObjects;

    // Null when no record is registered.
    const std::vector<engine::Ref<engine::GameObject>>* GetObjects() const;
};
