#pragma once

#include "platform/runtime/Component.h"

// Hides its object in the China store build.
class SwitchOffForChina : public engine::Component {
protected:
    void Start() override;
};
