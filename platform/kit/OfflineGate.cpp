#include "platform/kit/OfflineGate.h"

#include "platform/runtime/Log.h"

#include <exception>
#include <string>

namespace engine::kit {

void OfflineGate::Run(const std::function<void()>& action, const char* what) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    }
}

void OfflineGate::TryStartGame(std::function<void()> action) {
    if (online_) {
        Run(action, "Game start");
        return;
    }
    held_ = std::move(action);
    ++heldRequests_;
}

void OfflineGate::RegisterToInGameDisconnection(std::function<void()> onDisconnected, std::function<void()> onReconnected) {
    onDisconnected_ = std::move(onDisconnected);
    onReconnected_ = std::move(onReconnected);
}

void OfflineGate::SetOnline(bool online) {
    if (online == online_) return;
    online_ = online;
    if (!online) {
        const auto action = onDisconnected_;  // the action may register a new pair
        Run(action, "Disconnection action");
        return;
    }
    const auto reconnected = onReconnected_;
    Run(reconnected, "Reconnection action");
    if (online_ && held_) {
        auto action = std::move(held_);
        held_ = nullptr;
        Run(action, "Game start");
    }
}

}  // namespace engine::kit
