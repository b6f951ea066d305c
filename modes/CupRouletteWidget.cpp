/*
 * Moves one tile of the strip and plays its scaling and landing effects. StartMoving sets the
 * target, and Update then steps towards it at the speed shared through the manager until
 * StopMoving or the landing clears mustMove. The tile doesn't place itself at the strip's end or
 * at the centre: it raises an event, and the screen's handler calls back into SetX or
 * PlayFinalSelection.
 */
#include "modes/CupRouletteWidget.h"

#include "core/audio/AudioLibrary.h"
#include "core/components/Grayscale.h"
#include "core/haptic/HapticManager.h"
#include "modes/CupRouletteManager.h"
#include "race/GameManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"

namespace Trevant::Features::CupRoulette {

float CupRouletteWidget::Width() const {
    const engine::ui::RectTransform* rect = rectTransform.get();
    return rect ? rect->rect().width : 0.0f;
}

float CupRouletteWidget::X() const {
    const engine::ui::RectTransform* rect = rectTransform.get();
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void CupRouletteWidget::SetX(float x) {
    if (engine::ui::RectTransform* rect = rectTransform.get()) {
        engine::Vector2 p = rect->anchoredPosition();
        p.x = x;
        rect->SetAnchoredPosition(p);
    }
}

// Leaves position and mustMove alone, so the caller has to lay out the strip and call StartMoving
// itself.
void CupRouletteWidget::ResetWidget(bool completed) {
    engine::tween::Kill(transform());
    transform().SetLocalScale(engine::Vector3(1.0f));
    IsFinishingWidget = false;
    isScalingUp = isScalingDown = false;
    if (engine::ui::ShineEffect* s = shine.get()) s->Reset();
    SetGrey(!completed);
}

void CupRouletteWidget::StartMoving(engine::Vector2 target) {
    targetAnchoredPosition = target;
    mustMove = true;
}

void CupRouletteWidget::SetGrey(bool grey) {
    auto* g = grayscale.get();
    if (!g) return;
    if (grey)
        g->Apply(false);
    else
        g->Revert();
}

void CupRouletteWidget::Update() {
    engine::ui::RectTransform* rect = rectTransform.get();
    if (!mustMove || !rect) return;
    const CupRouletteManager* manager = CupRouletteManager::Instance();
    const float speed = manager ? manager->RouletteSpeed() : 0.0f;
    const engine::Vector2 position =
        engine::Vec::MoveTowards(rect->anchoredPosition(), targetAnchoredPosition, speed * engine::Time::deltaTime());
    rect->SetAnchoredPosition(position);
    const float width = Width();
    // With width 200 the tile grows while x is between -200 and 0 and shrinks from 0 up to 200.
    // The flags let each tween start once per pass; without them it would be killed and restarted
    // every frame.
    if (position.x > -width && position.x < 0.0f && !isScalingUp) {
        isScalingUp = true;
        ScaleTo(CupRouletteManager::CurrentSettings().widgetScaleUpValue);
    }
    if (position.x >= 0.0f && position.x < width && !isScalingDown) {
        isScalingDown = true;
        ScaleTo(1.0f);
    }
    // Checked before the target test, so a finishing tile that is also at the target lands instead
    // of being sent back to the left end.
    if (IsFinishingWidget) {
        mustMove = false;
        HasFinishedFinalMovement.Raise(*this);
        return;
    }
    if (engine::Vec::Distance(position, targetAnchoredPosition) < 0.001f) {
        // Cleared so that the tile can grow and shrink again on its next pass; mustMove stays
        // true, so it runs on from wherever the handler puts it.
        isScalingUp = isScalingDown = false;
        HasReachedTargetPosition.Raise(*this);
    }
}

void CupRouletteWidget::PlayFinalSelection(float scale, float duration) {
    SetGrey(false);
    if (engine::ui::ShineEffect* s = shine.get()) {
        s->gameObject().SetActive(true);
        s->Play();
    }
    SetX(0.0f);
    if (const auto* game = GameManager::Instance())
        if (Haptic::HapticManager* haptics = game->HapticManager()) haptics->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(SFXAudioType::packReveal);
    transform().SetAsLastSibling();
    // Update may have started a grow or shrink tween just before raising the landing event; it
    // would compete with this one for the scale.
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), scale, duration).SetEase(engine::tween::Ease::OutSine);
}

void CupRouletteWidget::ScaleTo(float scale) {
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), scale, CupRouletteManager::CurrentSettings().widgetScaleUpAndDownDuration).SetEase(engine::tween::Ease::Linear);
}

}  // namespace Trevant::Features::CupRoulette
