/*
 * Moves the selection marker under a tab through a routine that waits one frame. Animate starts
 * the routine on a host object, and AnimateNextFrame then replaces any running slide and switches
 * the arrows.
 */
#include "ui/navigation/NavigationBarSelection.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"

namespace Trevant::UISystem::Navigation {

void NavigationBarSelection::Animate(engine::Transform& targetTransform, bool leftArrowEnabled, bool rightArrowEnabled) {
    // On the screen manager's object: the wait must not stop when the bar hides.
    engine::Component* host = UIManager::Instance();
    if (!host) host = this;
    // Passed as Refs because the marker or the target may be destroyed during the wait; the
    // routine checks both before it touches them.
    host->StartRoutine(AnimateNextFrame(engine::Ref<NavigationBarSelection>(this),
                                        engine::Ref<engine::Transform>(&targetTransform), leftArrowEnabled,
                                        rightArrowEnabled));
}

engine::Routine NavigationBarSelection::AnimateNextFrame(engine::Ref<NavigationBarSelection> selection,
                                                         engine::Ref<engine::Transform> target, bool leftArrowEnabled,
                                                         bool rightArrowEnabled) {
    co_await engine::NextFrame{};
    if (!selection || !target) co_return;
    engine::Transform& marker = selection->transform();
    engine::tween::Kill(marker);
    // Only x is animated, and the target's position is read after the wait, so a move made in the
    // meantime still counts.
    engine::tween::MoveX(marker, target->position().x, selection->Duration).SetEase(selection->Ease);
    if (selection->LeftArrow) selection->LeftArrow->SetActive(leftArrowEnabled);
    if (selection->RightArrow) selection->RightArrow->SetActive(rightArrowEnabled);
}

}  // namespace Trevant::UISystem::Navigation
