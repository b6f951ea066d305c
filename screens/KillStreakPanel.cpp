/*
 * Keeps the gauge and the animator's Frenzy flag in step: shark mode sets it and fills the gauge,
 * Reset undoes both.
 */
#include "screens/KillStreakPanel.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

void KillStreakPanel::UpdateFillAmount(float x) {
    if (_fillImage) _fillImage->SetFillAmount(x);
}

void KillStreakPanel::ActivateSharkMode() {
    if (anim) anim->SetBool("Frenzy", true);
    UpdateFillAmount(1.0f);
}

void KillStreakPanel::Reset() {
    if (anim) anim->SetBool("Frenzy", false);
    UpdateFillAmount(0.0f);
}
