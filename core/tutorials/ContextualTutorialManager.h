#pragma once

#include <memory>

#include "core/SingletonMB.h"
#include "core/tutorials/ContextualTutorialConfig.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace Trevant::Features::ContextualTutorials {

// Shows contextual tutorials on request, under one parent, unless they were completed before.
class ContextualTutorialManager : public SingletonMB<ContextualTutorialManager> {
public:
    engine::Ref<engine::Transform> tutorialUIParent;

    // Nothing without a config, or when the tutorial is completed and not repeatable.
    void RequestTutorial(const std::shared_ptr<const ContextualTutorialConfig>& config);
};

}  // namespace Trevant::Features::ContextualTutorials
