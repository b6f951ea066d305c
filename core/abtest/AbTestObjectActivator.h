#pragma once

#include <vector>

#include "core/abtest/ABTestStateHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// On its first frame, shows the enabled objects and hides the disabled ones while the record's
// switch is on, and the reverse while it is off. Without a record the objects stay as they are.
class AbTestObjectActivator : public ABTestStateHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> _enabledObjects;
    std::vector<engine::Ref<engine::GameObject>> _disabledObjects;

protected:
    void Start() override;
};
