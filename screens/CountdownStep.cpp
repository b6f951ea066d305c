/*
 * Plays one countdown step on whichever of the label, game manager and sound player exist. No
 * state is kept between calls, so the caller supplies the pacing and marks the last step.
 */
#include "screens/CountdownStep.h"

#include "core/audio/SoundEffect.h"
#include "core/haptic/HapticEvent.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"

void ShowCountdownStep(engine::ui::TextLabel* label, std::string_view text, bool last, float stepDuration,
                       bool unscaledTime) {
    if (label) {
        label->SetText(text);
        engine::Transform& t = label->transform();
        // The previous step's tween may still be running and would fight the new one over the
        // scale.
        engine::tween::Kill(t, false);
        t.SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(t, engine::Vector3(1.0f), stepDuration)
            .SetEase(engine::tween::Ease::OutElastic)
            .SetUpdate(unscaledTime);
    }
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (auto* sounds = SoundEffect::Instance()) {
        if (last)
            sounds->Play_CountdownGo();
        else
            sounds->Play_Countdown();
    }
}
