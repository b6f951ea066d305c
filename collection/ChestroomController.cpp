/*
 * Keeps the key count and the race of the last find in the key-value store, so both outlast the
 * session. The race asks CanSpawnKey before it sets up a key and calls CollectKey when the key is
 * found. CollectKey stores the new total, then raises the event for the views and reports the find
 * to analytics and missions.
 */
#include "collection/ChestroomController.h"

#include "collection/missions/MissionsReportController.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "race/RaceManager.h"

using Store = engine::storage::KeyValueStore;

int ChestroomController::KeysCount() { return Store::GetInt(KeysKey, 0); }
void ChestroomController::KeysCount(int value) { Store::SetInt(KeysKey, value); }
// The default of -1 lets a first key appear from race 1 on: with an interval of 1, -1 + 1 is below
// 1.
int ChestroomController::LastCollectedLevel() { return Store::GetInt(LastCollectedKey, -1); }
void ChestroomController::LastCollectedLevel(int value) { Store::SetInt(LastCollectedKey, value); }

void ChestroomController::Awake() {
    SingletonMB<ChestroomController>::Awake();
    // A second instance stops here and keeps its configuration as set.
    if (Instance() != this) return;
    const auto& features = FeatureManager::Configuration();
    const auto& remote = features.Chestroom.ConfigPtr();
    // An empty remote text leaves the designer's prize list in force.
    if (static_cast<bool>(features.HybridMeta) && remote && !remote->ChestsConfigurationJson.empty())
        chestRoomChestsConfig.OverwriteFromRemote(remote->ChestsConfigurationJson);
}

bool ChestroomController::CanSpawnKey() const {
    if (KeysCount() > MaxKeys - 1) return false;
    const auto& remote = FeatureManager::Configuration().Chestroom.ConfigPtr();
    // Unlimited keys skip the interval, not the cap tested above.
    if (remote && remote->UnlimitedKeysPerRace) return true;
    const RaceManager* race = RaceManager::Instance();
    const int raceNumber = race ? race->RaceNumber() : 0;
    // With the last find in race 10 and an interval of 1, race 11 is refused and race 12 is the
    // first allowed.
    return LastCollectedLevel() + (remote ? remote->KeyInRaceInterval : 1) < raceNumber;
}

void ChestroomController::CollectKey(bool showSideUI, int qty) {
    (void)showSideUI;
    const int keys = KeysCount();
    if (keys > MaxKeys - 1 || keys + qty > MaxKeys) {
        engine::Log::Warning("Trying to add more than 3 keys");
        return;
    }
    // Stored before the event, so a listener that reads KeysCount sees the new total.
    KeysCount(keys + qty);
    OnKeyCollected.Raise(KeysCount());
    KelmorTarvo::TrackCustomEvent("chestroom_key_collected");
    using namespace Trevant::Features::Missions;
    Reporting::MissionsReportController::ReportMission(MissionsType::Keys,
                                                       Reporting::MissionsReportController::Parameters{
                                                           {MissionsReportParamType::Amount, std::to_string(qty)}});
}

void ChestroomController::ConsumeKey() { KeysCount(KeysCount() - 1); }

int ChestroomController::GetChestroomChestCardPackCardQuantity() const {
    for (const ChestroomPrize& prize : chestRoomChestsConfig.ChestPrizes)
        if (prize.rewardType == ChestRoomChestRewardType::CardPack) return prize.currencyValue;
    return 0;
}

void ChestroomController::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::X)) CollectKey(true, 1);
}
