#pragma once

#include <string>

#include "platform/runtime/Template.h"

namespace Trevant::Features::ContextualTutorials {

// One contextual tutorial: its id (the stored key is "tutorial_" + id), the overlay's template,
// and whether it shows again after it was completed.
struct ContextualTutorialConfig {
    std::string tutorialID;
    engine::Template tutorialUIPrefab;
    bool isRepeatable = false;
};

}  // namespace Trevant::Features::ContextualTutorials
