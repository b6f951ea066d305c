#include "racers/PlayerController.h"

#include "racers/PlayerCharController.h"

void PlayerController::PerfectLand() { StartRoutine(PerfectLandRoutine()); }

engine::Routine PlayerController::PerfectLandRoutine() {
    co_await engine::NextFrame{};
    if (m_PerfectLandingBoostDuration > 0.0f)
        if (auto* racer = characterController.get()) racer->Boost(nullptr, m_PerfectLandingBoostDuration, true, false);
    OnPerfectLanding.Raise();
}
