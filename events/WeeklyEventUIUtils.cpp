#include "events/WeeklyEventUIUtils.h"

#include "core/haptic/HapticManager.h"
#include "race/GameManager.h"

void WeeklyEventUIUtils::VibrateButtonUI() {
    if (const GameManager* game = GameManager::Instance())
        if (auto* haptics = game->HapticManager()) haptics->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}
