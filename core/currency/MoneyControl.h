#pragma once

#include "platform/runtime/Component.h"

// Watches the legacy coin count: 1 s after it starts it records the count, and from then on each
// frame in which the count differs from the recorded one raises the event bus's OnMoneyEarned.
class MoneyControl : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    int _coins = 0;
};
