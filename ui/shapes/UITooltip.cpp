/*
 * Shows short texts in one shared bubble that rises, fades out and is then switched off. Awake
 * finds the bubble's rectangle through its canvas group; ShowTooltip needs both and does nothing
 * if either is missing. Each call takes the bubble over from the one before, moving it to the new
 * parent.
 */
#include "ui/shapes/UITooltip.h"

#include "platform/runtime/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

void UITooltip::Awake() {
    SingletonMB<UITooltip>::Awake();
    if (engine::ui::CanvasGroup* group = descriptionToasterCanvasGroup.get())
        _descriptionToasterRectTransform =
            engine::Ref<engine::ui::RectTransform>(group->GetComponent<engine::ui::RectTransform>());
}

void UITooltip::ShowTooltip(const std::string& text, engine::Transform& parent, engine::Vector2 localPosition) {
    engine::ui::CanvasGroup* group = descriptionToasterCanvasGroup.get();
    engine::ui::RectTransform* rect = _descriptionToasterRectTransform.get();
    if (!group || !rect) return;
    // Killing both stops the earlier rise and fade, so they never hide this bubble.
    if (group->gameObject().activeSelf()) {
        engine::tween::Kill(*rect);
        engine::tween::Kill(*group);
    }
    group->gameObject().SetActive(true);
    rect->transform().SetParent(&parent, false);
    rect->SetAnchoredPosition(localPosition);
    // The previous run may have left the bubble faded, so full opacity is restored each time.
    group->SetAlpha(1.0f);
    if (engine::ui::TextLabel* label = descriptionToasterDescriptionText.get()) label->SetText(text);
    // The callbacks run later, when the bubble may be gone, so they hold a Ref and check it
    // instead of keeping the raw pointer.
    const engine::Ref<engine::ui::CanvasGroup> bubble(group);
    engine::ui::TweenAnchorPosY(*rect, localPosition.y + RiseDistance, _duration)
        .SetEase(engine::tween::Ease::OutQuad)
        .OnComplete([bubble] {
            engine::ui::CanvasGroup* g = bubble.get();
            if (!g) return;
            engine::ui::TweenFade(*g, 0.0f, FadeDuration)
                .SetEase(engine::tween::Ease::OutQuad)
                .OnComplete([bubble] {
                    if (engine::ui::CanvasGroup* shown = bubble.get()) shown->gameObject().SetActive(false);
                });
        });
}
