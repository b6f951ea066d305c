#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "race/BotController.h"

// One-instance roster of the race's bots.
class BotManager : public SingletonMB<BotManager> {
public:
    // The bots of the current race in roster order.
    const std::vector<engine::Ref<BotController>>& Bots() const { return _bots; }

protected:
    std::vector<engine::Ref<BotController>> _bots;
};
