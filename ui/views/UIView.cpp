/*
 * Runs a view's opening and closing around a single sequence slot. Each request stops the running
 * animation, asks the transition for a new sequence and finishes in OnOpened or OnClosed, either
 * on completion or at once when there is no active sequence.
 */
#include "ui/views/UIView.h"

#include "platform/runtime/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Trevant::UISystem {

void UIView::Awake() {
    canvas = GetComponent<engine::ui::Canvas>();
    if (canvas) canvas->SetEnabled(true);
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void UIView::Start() { gameObject().SetActive(false); }

void UIView::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void UIView::KillSequence() {
    // With no active sequence, tweens that others started on the transform are left running.
    if (!sequence.IsActive()) return;
    sequence.Kill(false);
    sequence = {};
    engine::tween::Kill(transform(), false);
}

void UIView::Open(bool useTransition, const UITransitionParamsPtr& transitionParams) {
    gameObject().SetActive(true);
    // Hides the view until the transition sets its own alpha or OnOpened restores it to 1.
    SetAlpha(0.0f);
    KillSequence();
    if (useTransition && transition) {
        sequence = transition->InTransitionSequence(*this, transitionParams);
        if (sequence.IsActive()) {
            // Linked to the view's object: a destroyed view never hears its completion.
            sequence.SetLink(gameObject()).OnComplete([this] {
                // Cleared before OnOpened, so an Opened handler can call Close and its new
                // sequence is not wiped afterwards.
                sequence = {};
                OnOpened();
            });
            return;
        }
    }
    OnOpened();
}

void UIView::OnOpened() {
    SetAlpha(1.0f);
    Opened.Raise();
}

void UIView::Close(bool useTransition, const UITransitionParamsPtr& transitionParams) {
    KillSequence();
    if (useTransition && transition) {
        sequence = transition->OutTransitionSequence(*this, transitionParams);
        if (sequence.IsActive()) {
            sequence.SetLink(gameObject()).OnComplete([this] {
                sequence = {};
                OnClosed();
            });
            return;
        }
    }
    OnClosed();
}

void UIView::OnClosed() {
    SetAlpha(0.0f);
    // Deactivated before the event, so Closed handlers find the object already inactive.
    gameObject().SetActive(false);
    Closed.Raise();
}

}  // namespace Trevant::UISystem
