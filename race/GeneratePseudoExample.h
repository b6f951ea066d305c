#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "race/PseudoPool.h"

namespace Kelmor::Pattern::Random::Demo {

// Demonstration of the name draws: ten names from its pool in its first frame, each logged.
class GeneratePseudoExample : public engine::Component {
public:
    PseudoPool pseudosPool;
    std::vector<std::string> names;

protected:
    void Start() override;
};

}  // namespace Kelmor::Pattern::Random::Demo
