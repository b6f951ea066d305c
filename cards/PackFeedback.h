#pragma once

#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardViewActions.h"
#include "core/haptic/HapticEvent.h"
#include "race/GameManager.h"

namespace Trevant::Features::Cards::PackFeedback {

// The packs' sounds, haptics and presentation asset, shared by the pack screens and views.
using ViewParts::PlaySfx;

inline void Haptic(Haptic::HapticEvent e) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(e);
}

inline const CardPackConfiguration* Config() {
    const CardPackManager* manager = CardPackManager::Instance();
    return manager ? manager->Config() : nullptr;
}

}  // namespace Trevant::Features::Cards::PackFeedback
