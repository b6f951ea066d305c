#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "ui/transitions/UICardRevealTransition.h"
#include "ui/transitions/UITransition.h"

namespace Trevant::Features::Cards {

// A card or pack flight asset as the designer files write it: eases by name. The shake and turn
// are read only by a reveal flight.
struct TransitionEntry {
    float Duration = 0.3f;
    std::string moveEaseType = "OutElastic";
    std::string scaleEaseType = "OutElastic";
    float moveDelay = 0.0f;
    float scaleDelay = 0.0f;
    bool shake = false;
    float shakeStrenght = 0.0f;
    float shakeDuration = 0.0f;
    bool rotate = false;
    float rotationAngle = 0.0f;
    SD_JSON_RECORD(TransitionEntry, Duration, moveEaseType, scaleEaseType, moveDelay, scaleDelay, shake, shakeStrenght,
                   shakeDuration, rotate, rotationAngle)
};

// None for an absent entry; `record` and `field` name it in the message of an unknown ease.
std::shared_ptr<Trevant::UISystem::Transitions::UITransition> PackFlight(const std::optional<TransitionEntry>& entry,
                                                                         std::string_view record, const char* field);
std::shared_ptr<Trevant::UISystem::Transitions::UICardRevealTransition> RevealFlight(
    const std::optional<TransitionEntry>& entry, std::string_view record, const char* field);

}  // namespace Trevant::Features::Cards
