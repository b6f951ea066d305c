#pragma once

#include <functional>

#include "platform/runtime/Component.h"

// The publisher kit's offline gate, instantiated once in the first scene and kept for the run.
// Play always starts through TryStartGame; the game never starts play around the gate.
class PlaneModeController : public engine::Component {
public:
    // Runs the action now when play is allowed; otherwise the gate holds it and runs it once play
    // becomes allowed again.
    static void TryStartGame(std::function<void()> action);
    // The first action runs when the device loses its connection during play, the second when it
    // comes back.
    static void RegisterToInGameDisconnection(std::function<void()> onDisconnected,
                                              std::function<void()> onReconnected);
    // Play started through TryStartGame is over; until the next start the connection may come
    // and go without the actions above.
    static void PlayEnded();
};
