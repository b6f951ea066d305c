#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/missions/MissionsSettings.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Missions {

// One missions catalogue, a designer asset (data/collection/missions/*.json under these field
// names), with the choice of a new mission for a difficulty.
class MissionsConfiguration {
public:
    using Entry = std::shared_ptr<const Trevant::Features::Missions::MissionsSettings>;

    static constexpr const char* FTUE_Mission_ID = "FTUE_Mission_";

    // The designer fields of the asset, as its file holds them.
    struct Asset {
        std::vector<Trevant::Features::Missions::MissionsSettings> MissionsSettings;
        bool isDebug = false;
        std::vector<std::string> debugMissionsSettingsIds;
        SD_JSON_RECORD(Asset, MissionsSettings, isDebug, debugMissionsSettingsIds)
    };

    MissionsConfiguration() = default;
    explicit MissionsConfiguration(const Asset& asset);

    // The catalogue, in id order.
    std::vector<Entry> MissionsSettings;
    // Selected, neither archived nor deprecated; rebuilt by LoadActiveMissions.
    std::vector<Entry> ActiveMissions;
    // Ids that must not be chosen again.
    std::vector<std::string> ArchivedMissions;
    bool isDebug = false;
    std::vector<std::string> debugMissionsSettingsIds;

    void InitializeConfiguration(const std::function<void()>& callback);
    void LoadArchivedMissions();
    void LoadActiveMissions(const std::function<void()>& callback);
    // Logs "Wrong mission ID : " for each entry whose id is not "mission_" + its 1-based position.
    void CheckMissionsIds() const;
    void AddArchivedMission(const std::string& missionId) { ArchivedMissions.push_back(missionId); }

    Entry GetSelectedMission(int difficulty, const std::string& excluded);
    Entry GetMissionByDifficulty(int difficulty, const std::string& excluded);
    Entry GetDebugMission(int index) const;

    bool IsArchived(const std::string& missionId) const;

    // From the game's data folder; a missing or broken file is logged and gives an empty catalogue.
    static std::shared_ptr<MissionsConfiguration> Load(std::string_view file);
    // From a JSON text; `source` names it in the message of a broken text.
    static std::shared_ptr<MissionsConfiguration> Parse(std::string_view text, std::string_view source);
};

}  // namespace Trevant::Features::Missions
