#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/missions/MissionsConfiguration.h"
#include "collection/missions/MissionsData.h"
#include "collection/missions/MissionsReportController.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"

namespace Trevant::Features::Missions {

// Keeps the active missions, one per difficulty, fills a freed slot with a new one and hands
// claimed medals to the medal track. Lives for the whole run.
class MissionsManager : public SingletonMB<MissionsManager> {
public:
    // ---- designer ----
    int ActiveMissionsCount = 3;
    std::shared_ptr<MissionsConfiguration> missionsConfiguration;
    std::shared_ptr<MissionsConfiguration> missionsConfigurationSkinShop;
    std::shared_ptr<MissionsConfiguration> missionsConfigurationSkinShopUpgrade;

    // Slot i holds the mission of difficulty i, or null when none was left for it.
    std::vector<std::shared_ptr<MissionsData>> ActiveMissions;
    bool IsSubscribed = false;

    engine::Event<> OnInitialized;
    engine::Event<int> OnMissionChanged;

    // The feature's gate: its record enabled and its first appearance reached.
    static bool IsEnabled();
    static int CountdownDuration();
    static bool GemsUnlock();
    static int GemsUnlockPrice();

    bool IsInitialized() const { return initialized; }
    // The catalogue chosen at start-up (null before).
    MissionsConfiguration* Configuration() const { return missionsConfiguration.get(); }

    void ChangeMission(int slot);
    void GiveMedalsReward(int medals);
    void CheckNavBarNotification(MissionsData& mission);
    void ArchiveMission(const std::string& missionId);
    void FallBackReplaceMission(const std::string& missionId);

    // Counts one report against the active missions (the report entry's gates already passed).
    void CheckActiveMissions(MissionsType type, const std::optional<Reporting::MissionsReportController::Parameters>& parameters);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseConfiguration();
    void LoadMissions();
    std::shared_ptr<MissionsData> TakeMission(int difficulty, const std::string& excluded);
    std::shared_ptr<MissionsData> SolvableMission(int slot, const std::string& excluded);
    void ArchiveUnsolvable(MissionsData& mission);
    static bool IsSolvable(const MissionsData& mission);
    void SubscriptionStep();
    void InRaceReset();

    bool initialized = false;
};

}  // namespace Trevant::Features::Missions
