/*
 * Warns about null or foreign transition parameters, naming the concrete transition through its
 * ClassName override.
 */
#include "ui/transitions/UITransition.h"

#include "platform/runtime/Log.h"

namespace Trevant::UISystem::Transitions {

void UITransition::LogWrongParams() const {
    engine::Log::Warning("Wrong transition params passed to " + std::string(ClassName()));
}

}  // namespace Trevant::UISystem::Transitions
