#include "race/SmartBotRubberBanding.h"

#include <algorithm>

#include "platform/runtime/Time.h"
#include "race/SmartBotController.h"

void SmartBotRubberBanding::Activate() {
    botsInAir.clear();
    timeSinceLastJump = engine::Time::time();
    _isActive = true;
}

void SmartBotRubberBanding::Deactivate() {
    botsInAir.clear();
    _isActive = false;
}

void SmartBotRubberBanding::UpdateBotsInAir(SmartBotController* bot, bool isJumping) {
    if (!bot) return;
    const auto listed = std::find_if(botsInAir.begin(), botsInAir.end(), [bot](const auto& b) { return b.get() == bot; });
    if (isJumping) {
        if (listed == botsInAir.end()) botsInAir.emplace_back(bot);
        timeSinceLastJump = engine::Time::time();
    } else if (listed != botsInAir.end()) {
        botsInAir.erase(listed);
    }
}

bool SmartBotRubberBanding::CanAnotherBotJump() const {
    // Destroyed bots no longer count as flying.
    const auto flying = std::count_if(botsInAir.begin(), botsInAir.end(), [](const auto& b) { return b.get() != nullptr; });
    return static_cast<float>(flying) < maxBotCountInAir && engine::Time::time() - timeSinceLastJump > minJumpInterval;
}
