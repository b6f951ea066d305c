#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UICardRevealTransition.h"
#include "ui/transitions/UIPackTransition.h"
#include "ui/transitions/UITransition.h"
#include "ui/views/UIView.h"

namespace Trevant::Features::Cards {

// Runs a card or pack flight asset on `moved` from `start` to `end`, with the parameters of the
// asset's own kind. The empty sequence when the flight cannot run (no asset, or `moved` sits under
// no view); the caller then goes on at once.
inline engine::tween::Sequence RunFlight(const std::shared_ptr<Trevant::UISystem::Transitions::UITransition>& flight,
                                         engine::ui::RectTransform& moved, engine::ui::RectTransform& start,
                                         engine::ui::RectTransform& end, const engine::Vector3& endScale) {
    using namespace Trevant::UISystem::Transitions;
    if (!flight) return {};
    auto* view = moved.GetComponentInParent<Trevant::UISystem::UIView>(true);
    if (!view) return {};
    UITransitionParamsPtr params;
    if (dynamic_cast<UICardRevealTransition*>(flight.get()))
        params = std::make_shared<UICardRevealTransition::UICardTransitionParams>(&moved, &start, &end, endScale);
    else
        params = std::make_shared<UIPackTransition::UICardTransitionParams>(&moved, &start, &end, endScale);
    return flight->InTransitionSequence(*view, params);
}

}  // namespace Trevant::Features::Cards
