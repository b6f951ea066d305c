/*
 * Turns flight entries from designer files into transition objects that RunFlight can play.
 * PackFlight and RevealFlight both copy the timing and eases through FillFlight, and RevealFlight
 * adds the shake and the turn. The concrete type they create matters later: RunFlight tests for
 * UICardRevealTransition to choose the parameter type, so the two builders are not
 * interchangeable.
 */
#include "cards/FlightEntry.h"

#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/tween/Ease.h"
#include "ui/transitions/UIPackTransition.h"

namespace Trevant::Features::Cards {

namespace {

using Trevant::UISystem::Transitions::UICardRevealTransition;
using Trevant::UISystem::Transitions::UIPackTransition;
using Trevant::UISystem::Transitions::UITransition;

engine::tween::Ease EaseNamed(const std::string& name, std::string_view record, const char* field) {
    // The fallback is set before parsing and survives only if ParseEase leaves its output alone on
    // failure. A misspelt "OutElastc" is thus logged and the flight still plays, with OutElastic.
    engine::tween::Ease ease = engine::tween::Ease::OutElastic;
    if (!engine::tween::ParseEase(name, ease))
        engine::Log::Error(engine::system::Format("{0}: unknown ease \"{1}\" in {2}; OutElastic is used.",
                                                  std::string(record), name, std::string(field)));
    return ease;
}

// A template because it assigns the same field names on two transition types. Both eases report
// the same `field`, so only the rejected name in the message tells which of the two was wrong.
template <class T>
void FillFlight(T& transition, const TransitionEntry& entry, std::string_view record, const char* field) {
    transition.Duration = entry.Duration;
    transition.moveEaseType = EaseNamed(entry.moveEaseType, record, field);
    transition.scaleEaseType = EaseNamed(entry.scaleEaseType, record, field);
    transition.moveDelay = entry.moveDelay;
    transition.scaleDelay = entry.scaleDelay;
}

}  // namespace

std::shared_ptr<UITransition> PackFlight(const std::optional<TransitionEntry>& entry, std::string_view record,
                                         const char* field) {
    // An absent entry yields null, which RunFlight answers with an empty sequence.
    if (!entry) return nullptr;
    auto transition = std::make_shared<UIPackTransition>();
    FillFlight(*transition, *entry, record, field);
    return transition;
}

std::shared_ptr<UICardRevealTransition> RevealFlight(const std::optional<TransitionEntry>& entry,
                                                     std::string_view record, const char* field) {
    if (!entry) return nullptr;
    auto transition = std::make_shared<UICardRevealTransition>();
    FillFlight(*transition, *entry, record, field);
    // These five fields have no counterpart in PackFlight, which ignores them even when the entry
    // sets them.
    transition->shake = entry->shake;
    transition->shakeStrenght = entry->shakeStrenght;
    transition->shakeDuration = entry->shakeDuration;
    transition->rotate = entry->rotate;
    transition->rotationAngle = entry->rotationAngle;
    return transition;
}

}  // namespace Trevant::Features::Cards
