/*
 * Turns the length of a burst into an effect strength and plays it as sound or vibration. The base
 * class counts the burst and passes the computed value to the PlayEffect overrides here, which do
 * nothing when their singleton is absent.
 */
#include "ui/layout/SequentialEffectController.h"

#include <algorithm>

#include "core/audio/SoundEffect.h"
#include "core/haptic/HapticEvent.h"
#include "platform/system/Mathf.h"
#include "race/GameManager.h"

// Lengths 1 to 5 mapped to values 1 to 2 give 1.5 at length 3. Equal lengths would divide by zero,
// so they yield the min value.
float SequenceEffectConfig::GetEffectValue(int sequenceLength) const {
    float t = 0.0f;
    if (minSequenceLength != maxSequenceLength)
        t = std::clamp(static_cast<float>(sequenceLength - minSequenceLength) /
                           static_cast<float>(maxSequenceLength - minSequenceLength),
                       0.0f, 1.0f);
    return minEffectValue + t * (maxEffectValue - minEffectValue);
}

void SequenceSoundPlayer::PlayEffect(float effectValue) {
    if (auto* sounds = SoundEffect::Instance()) sounds->Play_ToasterShow(effectValue);
}

void SequenceHapticsController::PlayEffect(float effectValue) {
    const int n = engine::system::Mathf::RoundToInt(effectValue);
    // Anything but 1 or 2, zero included, plays the third event.
    const Haptic::HapticEvent e = n == 1   ? Haptic::HapticEvent::Toaster1
                                  : n == 2 ? Haptic::HapticEvent::Toaster2
                                           : Haptic::HapticEvent::Toaster3;
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(e);
}
