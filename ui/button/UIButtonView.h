#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/button/UIButtonViewSettings.h"

namespace Trevant::Common::View {

// Press feedback for a UI button: shrinks while pressed, bounces past its size and back on
// release with a click sound and a vibration; a locked (non-interactable) button shakes its lock
// and reports OnLockedClick instead. Drags go on to the enclosing scroll view, and a drag ends the
// press without a click. A looping animation on the same object pauses from press to bounce end.
class UIButtonView : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    std::shared_ptr<const UIButtonViewSettings> Settings;
    engine::Ref<engine::ui::RectTransform> Lock;
    // Raised when a locked button is clicked, after its lock shakes.
    engine::Event<> OnLockedClick;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    bool IsPointerDown() const { return isPointerDown; }

protected:
    void Start() override;

private:
    bool IsValidTarget() const;
    void StopAnimations();
    void ShakeLock();
    void Vibrate() const;

    bool isPointerDown = false;
    bool isPointerEnter = false;
    bool isDragging = false;
    engine::Vector3 lockedStateOriginalPosition{0.0f};
    engine::Ref<engine::ui::ScrollRect> scrollRectParent;
    engine::Vector3 originalScale{1.0f};
    engine::tween::Sequence sequence;
};

}  // namespace Trevant::Common::View
