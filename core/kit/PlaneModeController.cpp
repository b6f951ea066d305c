/*
 * Passes each call straight to the offline gate of the current world's kit, keeping no state here,
 * so a world must be live whenever one of these runs.
 */
#include "core/kit/PlaneModeController.h"

#include <utility>

#include "core/kit/KelmorTarvo.h"

void PlaneModeController::TryStartGame(std::function<void()> action) {
    KelmorTarvo::Kit().Gate().TryStartGame(std::move(action));
}

void PlaneModeController::RegisterToInGameDisconnection(std::function<void()> onDisconnected,
                                                        std::function<void()> onReconnected) {
    KelmorTarvo::Kit().Gate().RegisterToInGameDisconnection(std::move(onDisconnected), std::move(onReconnected));
}

void PlaneModeController::PlayEnded() { KelmorTarvo::Kit().Gate().PlayEnded(); }
