/*
 * Writes the rounded distance between the player's body and a target into a text label. Update
 * reads the body through PlayerTransform, which keeps it once found, and the target last given to
 * SetTarget. Show and Hide switch the label's object and leave its text alone.
 */
#include "racers/DistanceToPlayerCounter.h"

#include <cstdio>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace Trevant::Features::LandingGuidance::Scripts {

void DistanceToPlayerCounter::Show() {
    if (_distanceCounterText) _distanceCounterText->gameObject().SetActive(true);
}

void DistanceToPlayerCounter::Hide() {
    if (_distanceCounterText) _distanceCounterText->gameObject().SetActive(false);
}

engine::Transform* DistanceToPlayerCounter::PlayerTransform() {
    // While a link from the player to the body is missing the result stays null, so the lookup is
    // tried again on the next call.
    if (!_playerTransform) {
        const ::PlayerController* glue = ::PlayerController::Instance();
        const Controller::CharController* racer = glue ? glue->characterController.get() : nullptr;
        const Controller::CharRigidController* body = racer ? racer->GetCharRigidController() : nullptr;
        if (body) _playerTransform = &body->transform();
    }
    return _playerTransform.get();
}

void DistanceToPlayerCounter::Update() {
    if (!_distanceCounterText) return;
    const engine::Transform* player = PlayerTransform();
    if (!player || !_target) {
        // Clears the old reading, which would otherwise stay on screen with nothing to measure.
        _distanceCounterText->SetText("");
        return;
    }
    const int metres = engine::Mathf::RoundToInt(engine::Vec::Distance(player->position(), _target->position()));
    char text[24];
    // A distance of 12.4 shows as 12m; 24 bytes hold the longest 32-bit int plus the unit and the
    // terminator.
    std::snprintf(text, sizeof text, "%dm", metres);
    _distanceCounterText->SetText(text);
}

}  // namespace Trevant::Features::LandingGuidance::Scripts
