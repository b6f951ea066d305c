#pragma once

#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "core/audio/AudioLibrary.h"
#include "core/haptic/HapticEvent.h"
#include "race/GameManager.h"

namespace Trevant::Features::Cards::PackFeedback {

// The rarity pack's sounds, haptics and presentation asset, shared by its screen and pack view.
inline void PlaySfx(SFXAudioType sound) {
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(sound);
}

inline void Haptic(Haptic::HapticEvent e) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(e);
}

inline const CardPackConfiguration* Config() {
    const CardPackManager* manager = CardPackManager::Instance();
    return manager ? manager->Config() : nullptr;
}

}  // namespace Trevant::Features::Cards::PackFeedback
