#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/transitions/UITransition.h"
#include "ui/transitions/UITransitionParams.h"

namespace Trevant::UISystem {

using Transitions::UITransitionParams;
using Transitions::UITransitionParamsPtr;

// Base of every screen, popup and view that opens and closes, with or without a transition
// asset. A view starts hidden: it deactivates its own object on its first frame.
class UIView : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    // The sequence animating the running open or close; inactive when none runs.
    engine::tween::Sequence sequence;
    // Set when the view is built; may be null (opens and closes at once).
    std::shared_ptr<Transitions::UITransition> transition;
    engine::Event<> Opened;
    engine::Event<> Closed;

    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    void SetCanvasGroup(engine::ui::CanvasGroup* group) { _canvasGroup = group; }

    virtual void PreOpen() {}
    virtual void Open(bool useTransition, const UITransitionParamsPtr& transitionParams);
    // End of an open: alpha 1, Opened raised. Overrides call the base first.
    virtual void OnOpened();
    virtual void Close(bool useTransition, const UITransitionParamsPtr& transitionParams);
    void OnClosed();

protected:
    void Awake() override;
    void Start() override;

private:
    // Stops the running open or close (its completion does not run) and the tweens on the view.
    void KillSequence();
    void SetAlpha(float alpha);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Trevant::UISystem
