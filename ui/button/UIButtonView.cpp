/*
 * Turns pointer events into press feedback through three flags: pressed, pointer inside and
 * dragging. A press on a valid target shrinks the transform; its release starts a bounce that
 * finally hands the transform back to the object's IUIAnimation. A drag inside a scroll view is
 * forwarded to it and ends the press by calling OnPointerUp directly. The rest scale and lock
 * position captured in Start are the base of the tweens, so Start has to run before any press.
 */
#include "ui/button/UIButtonView.h"

#include <string>

#include "core/audio/AudioLibrary.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "race/GameManager.h"
#include "ui/animation/IUIAnimation.h"

namespace Trevant::Common::View {

using engine::ui::PointerEventData;
using engine::ui::Selectable;

void UIButtonView::Start() {
    originalScale = transform().localScale();
    if (Settings) {
        if (Selectable* selectable = GetComponent<Selectable>()) {
            if (engine::ui::Graphic* graphic = selectable->targetGraphic())
                graphic->SetRaycastPadding(Settings->RaycastPadding);
        }
    }
    if (Lock) lockedStateOriginalPosition = Lock->transform().localPosition();
    scrollRectParent = gameObject().GetComponentInParent<engine::ui::ScrollRect>();
}

bool UIButtonView::IsValidTarget() const {
    if (!Settings) {
        engine::Log::Error("UIButtonView " + gameObject().name() + ": No settings assigned!");
        return false;
    }
    const Selectable* selectable = GetComponent<Selectable>();
    // An object without a Selectable still gets feedback; a toggle that is already on gets none.
    if (!selectable) return true;
    if (!selectable->IsInteractable()) return false;
    if (const auto* toggle = dynamic_cast<const engine::ui::Toggle*>(selectable); toggle && toggle->isOn()) return false;
    return true;
}

// Clears whatever may drive the scale before a new tween starts: the object's own animation, the
// bounce and any other tween on the transform. Otherwise two of them would write the scale at
// once.
void UIButtonView::StopAnimations() {
    if (auto* animation = GetComponent<Animation::IUIAnimation>()) animation->Stop();
    sequence.Kill();
    sequence = {};
    engine::tween::Kill(transform());
}

// Reads Settings without a test, so callers check it first.
void UIButtonView::Vibrate() const {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Settings->Haptic);
}

void UIButtonView::OnPointerDown(PointerEventData&) {
    if (isPointerDown || !IsValidTarget()) return;
    StopAnimations();
    // Starts from originalScale and not the current scale, so quick repeated presses do not
    // compound: a rest scale of 1 shrinks to 0.9 with the defaults.
    engine::tween::Scale(transform(), originalScale * Settings->ShrinkScale, Settings->ScaleDuration)
        .SetEase(Settings->Ease);
    isPointerDown = true;
}

void UIButtonView::OnPointerUp(PointerEventData&) {
    if (isPointerDown && IsValidTarget()) {
        StopAnimations();
        // A click needs the pointer still inside and no drag; otherwise the button bounces back
        // silently.
        if (isPointerEnter && !isDragging) {
            Vibrate();
            if (const AudioLibrary* library = AudioLibrary::Instance()) library->PlaySFX(Settings->SFX);
        }
        // The button may be gone before the bounce ends, so the callback holds a Ref and tests it.
        const engine::Ref<UIButtonView> self(this);
        sequence = engine::tween::Sequence::Create();
        sequence.Append(engine::tween::Scale(transform(), originalScale * Settings->ReleaseScale, Settings->ScaleDuration));
        sequence.Append(engine::tween::Scale(transform(), originalScale, Settings->ScaleDuration));
        sequence.SetEase(Settings->Ease).SetTarget(transform()).OnComplete([self] {
            if (!self) return;
            if (auto* animation = self->GetComponent<Animation::IUIAnimation>()) animation->Play();
        });
        isPointerDown = false;
        isPointerEnter = false;
        isDragging = false;
        return;
    }
    // Reached when no press was active or the target is not valid; the tests below let just a
    // non-interactable button with a Lock through.
    if (!isPointerEnter || isDragging || !Lock) return;
    const Selectable* selectable = GetComponent<Selectable>();
    if (!selectable || selectable->IsInteractable()) return;
    ShakeLock();
    // Settings may be missing here, since IsValidTarget also fails without it; the lock still
    // shakes and the event is still raised.
    if (Settings) Vibrate();
    OnLockedClick.Raise();
}

void UIButtonView::ShakeLock() {
    engine::Transform& lock = Lock->transform();
    // A punch cut short leaves the lock off its place, so it returns to rest before the next one
    // starts.
    engine::tween::Kill(lock);
    lock.SetLocalPosition(lockedStateOriginalPosition);
    const engine::Vector3 rest = lockedStateOriginalPosition;
    engine::tween::PunchPosition(lock, engine::Vector3(10.0f, 0.0f, 0.0f), 0.5f, 10, 1.0f, false)
        .SetEase(engine::tween::Ease::InOutSine)
        .OnComplete([&lock, rest] { lock.SetLocalPosition(rest); });
}

void UIButtonView::OnPointerEnter(PointerEventData&) { isPointerEnter = true; }

void UIButtonView::OnPointerExit(PointerEventData&) { isPointerEnter = false; }

void UIButtonView::OnBeginDrag(PointerEventData& eventData) {
    if (!scrollRectParent) return;
    isDragging = true;
    scrollRectParent->OnBeginDrag(eventData);
}

void UIButtonView::OnEndDrag(PointerEventData& eventData) {
    if (!scrollRectParent) return;
    isDragging = false;
    scrollRectParent->OnEndDrag(eventData);
}

void UIButtonView::OnDrag(PointerEventData& eventData) {
    if (scrollRectParent) {
        isDragging = true;
        scrollRectParent->OnDrag(eventData);
    }
    if (!isPointerDown || !isDragging) return;
    // End the press here, so the release clicks nothing.
    if (engine::GameObject* pressed = eventData.pointerPress.get()) {
        if (Selectable* selectable = pressed->GetComponent<Selectable>()) selectable->OnPointerUp(eventData);
    }
    eventData.pointerPress = nullptr;
    eventData.rawPointerPress = nullptr;
    eventData.eligibleForClick = false;
    // isDragging is true here, so a valid release bounces without sound or vibration.
    OnPointerUp(eventData);
}

}  // namespace Trevant::Common::View
