#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

// A widget the pointer can press. Interactable only while its own flag is set and every canvas
// group above allows interaction; a non-interactable selectable ignores the pointer for its own
// behaviour (other handlers on its object still get the events). With the colour-tint transition
// its target graphic is tinted by state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and the canvas groups above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const {
        const_cast<Selectable*>(this)->ResolveTarget();
        return targetGraphic_.get();
    }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Selects this object in the event system.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // A canvas group above changed: re-read the interactable state.
    virtual void OnCanvasGroupChanged() { ApplyState(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the tint of the current state.
    void ApplyState();

private:
    void ResolveTarget();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool targetChosen_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine::ui
