#pragma once

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeKey.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UIView.h"

namespace Trevant::UISystem {

// A popup: at most one is current at a time. It registers with the screen manager under Type()
// when created.
class UIPopup : public UIView {
public:
    // The popup's panel, which the popup transition scales.
    engine::Ref<engine::ui::RectTransform> Popup;

    virtual engine::TypeKey Type() const = 0;

    // Asks the manager to close this popup; nothing when it is not the current one.
    void Close();
    using UIView::Close;
    // A routine for the caller to run: waits `delayInSeconds` of game time, then Close().
    engine::Routine Close(float delayInSeconds);

protected:
    void Awake() override;
};

}  // namespace Trevant::UISystem
