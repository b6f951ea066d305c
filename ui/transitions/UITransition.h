#pragma once

#include <string>
#include <string_view>

#include "platform/tween/Tween.h"
#include "ui/transitions/UITransitionParams.h"

namespace Trevant::UISystem {
class UIView;
}

namespace Trevant::UISystem::Transitions {

// A transition asset: builds, starts and returns the sequence that animates a view's opening or
// closing. An empty (inactive) sequence means "none": the view then opens or closes at once.
class UITransition {
public:
    virtual ~UITransition() = default;

    float Duration = 0.3f;

    virtual engine::tween::Sequence InTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) = 0;
    virtual engine::tween::Sequence OutTransitionSequence(UIView& view, const UITransitionParamsPtr& transitionParams) = 0;

    // The class name used in messages.
    virtual std::string_view ClassName() const = 0;

protected:
    // The parameters as P, or null after logging "Wrong transition params passed to <class>".
    template <class P>
    const P* ParamsAs(const UITransitionParamsPtr& transitionParams) const {
        const P* typed = dynamic_cast<const P*>(transitionParams.get());
        if (!typed) LogWrongParams();
        return typed;
    }
    void LogWrongParams() const;
};

}  // namespace Trevant::UISystem::Transitions
