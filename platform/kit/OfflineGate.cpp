/*
 * Runs a start action now or holds it until the connection returns, and tracks play so that only a
 * disconnection during play is told. Both immediate and held starts pass through StartPlay, and
 * callbacks go through Run, which logs standard exceptions.
 */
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

void OfflineGate::StartPlay(const std::function<void()>& action) {
    // Set before the action runs, so going offline inside it already counts as a disconnection
    // during play.
    playing_ = true;
    Run(action, "Game start");
}

void OfflineGate::TryStartGame(std::function<void()> action) {
    if (online_) {
        StartPlay(action);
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
        if (!playing_) return;
        disconnectionTold_ = true;
        const auto action = onDisconnected_;  // the action may register a new pair
        Run(action, "Disconnection action");
        return;
    }
    // Even when play ended meanwhile: what the disconnection did (time stopped) is undone.
    if (disconnectionTold_) {
        disconnectionTold_ = false;
        const auto reconnected = onReconnected_;
        Run(reconnected, "Reconnection action");
    }
    // Checked again because the reconnection action may have gone offline; the start then stays
    // held.
    if (online_ && held_) {
        // Emptied before the call, so a new request held during the action is not lost.
        auto action = std::move(held_);
        held_ = nullptr;
        StartPlay(action);
    }
}

}  // namespace engine::kit
