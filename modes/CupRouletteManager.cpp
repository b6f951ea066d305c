/*
 * Keeps the roulette's settings and remembers which cup's world was loaded last. Start compares
 * that stored index with the current cup to tell whether its world has been shown already. After a
 * landing, InitRaceForCupRouletteNonNeutral raises a flag, and the next environment load consumes
 * it and prepares the race.
 */
#include "modes/CupRouletteManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "modes/CupManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Mathf.h"
#include "race/GameManager.h"
#include "screens/PreRunScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::CupRoulette {

using engine::storage::KeyValueStore;

CupRouletteSettings CupRouletteSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<CupRouletteSettings>("CupRoulette", DataFile);
}

const CupRouletteSettings& CupRouletteManager::CurrentSettings() {
    static const CupRouletteSettings defaults{};
    const CupRouletteManager* manager = Instance();
    return manager ? manager->settings : defaults;
}

float CupRouletteManager::SpeedAt(float seconds) const {
    const float duration = settings.rouletteDurationInSeconds;
    // A duration of zero gives the end speed and avoids the division. With the defaults, 0.75 of
    // 1.5 seconds gives t = 0.5 and a speed of 6000.
    const float t = duration > 0.0f ? seconds / duration : 1.0f;
    return engine::system::Mathf::Lerp(settings.rouletteStartSpeed, settings.rouletteEndSpeed, t);
}

void CupRouletteManager::Start() {
    const CupManager* cups = CupManager::Instance();
    // The key is checked first so that a missing entry is not compared with a cup index.
    if (cups && KeyValueStore::HasKey(DiscoveredIndexKey) &&
        KeyValueStore::GetInt(DiscoveredIndexKey) == cups->CurrentCupIndex())
        wasCurrentCupFailedOrLeft = true;
    _environmentLoaded.value = EventBus::OnEnvironmentLoad->Subscribe([this] { OnEnvironmentLoaded(); });
}

void CupRouletteManager::OnEnvironmentLoaded() {
    if (const CupManager* cups = CupManager::Instance()) KeyValueStore::SetInt(DiscoveredIndexKey, cups->CurrentCupIndex());
    if (FeatureManager::Configuration().CupRoulette.Config().UseNeutralMainMenu || !mustInitRaceForCupRouletteNonNeutral)
        return;
    // Once: the cup's later rounds prepare their own races, and the world they load stays this
    // one because it has now been shown.
    mustInitRaceForCupRouletteNonNeutral = false;
    wasCurrentCupFailedOrLeft = true;
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<PreRunScreen>();
    if (auto* game = GameManager::Instance()) game->InitializeGameWithStartButton();
}

void CupRouletteManager::InitRaceForCupRouletteNonNeutral() {
    // The flag is set before the call so that OnEnvironmentLoaded finds it even if the load
    // finishes within the call.
    mustInitRaceForCupRouletteNonNeutral = true;
    if (auto* game = GameManager::Instance()) game->AllTubesAreLoaded();
}

void CupRouletteManager::ResetRouletteCup() { KeyValueStore::DeleteKey(DiscoveredIndexKey); }

}  // namespace Trevant::Features::CupRoulette
