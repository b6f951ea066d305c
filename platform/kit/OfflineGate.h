#pragma once

#include <functional>

namespace engine::kit {

// The kit's offline gate. Play starts through TryStartGame: at once while play is allowed
// (online, the headless default); otherwise the action is held (a later request replaces it, so
// play never starts twice) and runs when the connection comes back. A registered pair of actions
// hears the connection going and coming back.
class OfflineGate {
public:
    void TryStartGame(std::function<void()> action);
    // One registration; a new one replaces the previous pair.
    void RegisterToInGameDisconnection(std::function<void()> onDisconnected, std::function<void()> onReconnected);

    bool IsOnline() const { return online_; }
    bool HasHeldAction() const { return static_cast<bool>(held_); }
    int HeldRequests() const { return heldRequests_; }

    // Test control: going offline blocks play and tells the disconnection action; coming back
    // tells the reconnection action, then runs the held start. Setting the current state does
    // nothing.
    void SetOnline(bool online);

private:
    static void Run(const std::function<void()>& action, const char* what);

    bool online_ = true;
    std::function<void()> held_;
    int heldRequests_ = 0;
    std::function<void()> onDisconnected_;
    std::function<void()> onReconnected_;
};

}  // namespace engine::kit
