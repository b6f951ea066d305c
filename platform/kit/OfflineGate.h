#pragma once

#include <functional>

namespace engine::kit {

// The kit's offline gate. Play starts through TryStartGame: at once while play is allowed
// (online, the headless default); otherwise the action is held (a later request replaces it, so
// play never starts twice) and runs when the connection comes back. Play runs from the start
// action until the game says it ended (PlayEnded). A registered pair of actions hears the
// connection going while play runs, and coming back after it went during play; in menus the
// connection comes and goes unheard.
class OfflineGate {
public:
    void TryStartGame(std::function<void()> action);
    // One registration; a new one replaces the previous pair.
    void RegisterToInGameDisconnection(std::function<void()> onDisconnected, std::function<void()> onReconnected);
    // Play is over (back in the menus): connection changes are no longer play's business.
    void PlayEnded() { playing_ = false; }

    bool IsOnline() const { return online_; }
    bool IsPlaying() const { return playing_; }
    bool HasHeldAction() const { return static_cast<bool>(held_); }
    int HeldRequests() const { return heldRequests_; }

    // Test control: going offline blocks play and, while play runs, tells the disconnection
    // action; coming back tells the reconnection action when the disconnection was told, then
    // runs the held start. Setting the current state does nothing.
    void SetOnline(bool online);

private:
    static void Run(const std::function<void()>& action, const char* what);
    void StartPlay(const std::function<void()>& action);

    bool online_ = true;
    bool playing_ = false;
    bool disconnectionTold_ = false;
    std::function<void()> held_;
    int heldRequests_ = 0;
    std::function<void()> onDisconnected_;
    std::function<void()> onReconnected_;
};

}  // namespace engine::kit
