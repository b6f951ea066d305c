#pragma once

#include <memory>

namespace Trevant::UISystem::Transitions {

// Base of every parameter object handed to a transition. A transition accepts an instance of its
// own parameter class or of a class derived from it.
class UITransitionParams {
public:
    virtual ~UITransitionParams() = default;
};

// Parameter objects are shared: the screen manager hands the same object to the closing and the
// opening view. May be null.
using UITransitionParamsPtr = std::shared_ptr<const UITransitionParams>;

}  // namespace Trevant::UISystem::Transitions
