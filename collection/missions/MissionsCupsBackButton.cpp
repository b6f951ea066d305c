/*
 * Reads the missions switch once on waking: on hides the currency bar and shows the back button,
 * off only hides the back button.
 */
#include "collection/missions/MissionsCupsBackButton.h"

#include "collection/missions/MissionsManager.h"
#include "platform/runtime/GameObject.h"

namespace Trevant::Features::Missions {

void MissionsCupsBackButton::Awake() {
    const bool missions = MissionsManager::IsEnabled();
    if (missions)
        if (engine::GameObject* bar = CurrencyBar.get()) bar->SetActive(false);
    if (engine::GameObject* back = BackButton.get()) back->SetActive(missions);
}

}  // namespace Trevant::Features::Missions
