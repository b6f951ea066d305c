/*
 * Turns a missions asset into shared, read-only entries and picks the mission to offer for a
 * difficulty. Load or Parse builds the catalogue, then InitializeConfiguration reads the stored
 * state of the entries through MissionsData and fills the archived and active lists.
 * GetSelectedMission needs those lists: it returns the active mission of the difficulty if there
 * is one and otherwise draws a new one. Both lists are snapshots, so a mission selected or
 * archived later shows up only after a reload or AddArchivedMission.
 */
#include "collection/missions/MissionsConfiguration.h"

#include "collection/missions/MissionsData.h"
#include "collection/missions/MissionsRandom.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Text.h"

namespace Trevant::Features::Missions {

using engine::storage::KeyValueStore;
using engine::system::Text;

namespace {

constexpr std::string_view kRecord = "MissionsConfiguration";

bool SameId(const std::string& a, const std::string& b) { return Text::EqualsOrdinalIgnoreCase(a, b); }

// Difficulty 1 gives "FTUE_Mission_1", so every difficulty keeps its own flag.
std::string FtueKey(int difficulty) { return MissionsConfiguration::FTUE_Mission_ID + std::to_string(difficulty); }

// An entry whose enumerations hold values the game does not know is never chosen.
bool IsKnown(const MissionsSettings& s) {
    return engine::system::Enum<MissionsDifficulty>::IsDefined(s.MissionsDifficulty) &&
           engine::system::Enum<MissionsRepetition>::IsDefined(s.MissionsRepetition) &&
           engine::system::Enum<MissionsType>::IsDefined(s.MissionsType);
}

}  // namespace

MissionsConfiguration::MissionsConfiguration(const Asset& asset)
    : isDebug(asset.isDebug), debugMissionsSettingsIds(asset.debugMissionsSettingsIds) {
    for (const auto& settings : asset.MissionsSettings) {
        auto entry = std::make_shared<Trevant::Features::Missions::MissionsSettings>(settings);
        if (!IsKnown(*entry)) {
            engine::Log::Warning("MissionsConfiguration: " + entry->MissionId +
                                 " has an unknown difficulty, repetition or kind; it is never chosen.");
            // Marked rather than dropped: a missing entry would shift the ones behind it, and
            // CheckMissionsIds would then report their ids as wrong.
            entry->IsDepricated = true;
        }
        MissionsSettings.push_back(std::move(entry));
    }
}

std::shared_ptr<MissionsConfiguration> MissionsConfiguration::Load(std::string_view file) {
    return std::make_shared<MissionsConfiguration>(Common::Utils::LoadDataFile<Asset>(kRecord, file));
}

std::shared_ptr<MissionsConfiguration> MissionsConfiguration::Parse(std::string_view text, std::string_view source) {
    Asset asset;
    const engine::json::ReadResult result = engine::json::Json::FromJson(text, asset);
    if (!result) {
        engine::Log::Error(std::string(kRecord) + ": " + std::string(source) + " is unreadable: " + result.message);
        // Whatever a failed read left in the asset is discarded, so a broken text gives an empty
        // catalogue and not half of one.
        asset = Asset{};
    }
    return std::make_shared<MissionsConfiguration>(asset);
}

// Runs synchronously; both lists are ready before the callback, as LoadArchivedMissions ends by
// rebuilding the active one.
void MissionsConfiguration::InitializeConfiguration(const std::function<void()>& callback) {
    LoadArchivedMissions();
    CheckMissionsIds();
    if (callback) callback();
}

void MissionsConfiguration::LoadArchivedMissions() {
    // Ids put in by AddArchivedMission survive this only if the store also holds them as archived
    // and their entry is a Once mission.
    ArchivedMissions.clear();
    // Repeated missions archived as unsolvable are left off, so a later run may offer them again.
    for (const Entry& entry : MissionsSettings)
        if (entry->MissionsRepetition == MissionsRepetition::Once &&
            MissionsData(entry).GetState() == MissionsState::Archived)
            ArchivedMissions.push_back(entry->MissionId);
    LoadActiveMissions(nullptr);
}

void MissionsConfiguration::LoadActiveMissions(const std::function<void()>& callback) {
    ActiveMissions.clear();
    for (const Entry& entry : MissionsSettings) {
        const MissionsData data(entry);
        // A selected mission in state Closed still counts as active, so it keeps its place and no
        // new one is drawn for its difficulty.
        if (data.IsSelected() && data.GetState() != MissionsState::Archived && !entry->IsDepricated)
            ActiveMissions.push_back(entry);
    }
    if (callback) callback();
}

void MissionsConfiguration::CheckMissionsIds() const {
    for (std::size_t i = 0; i < MissionsSettings.size(); ++i) {
        const std::string& id = MissionsSettings[i]->MissionId;
        // The entry at index 0 must be "mission_1". The comparison is exact, while lookups by id
        // ignore case.
        if (id != "mission_" + std::to_string(i + 1)) engine::Log::Error("Wrong mission ID : " + id);
    }
}

bool MissionsConfiguration::IsArchived(const std::string& missionId) const {
    for (const std::string& id : ArchivedMissions)
        if (SameId(id, missionId)) return true;
    return false;
}

MissionsConfiguration::Entry MissionsConfiguration::GetDebugMission(int index) const {
    // The index is the difficulty handed to GetSelectedMission, so the first debug id serves Easy.
    // An index out of range and an id not in the catalogue both end in the error and null.
    if (index >= 0 && index < static_cast<int>(debugMissionsSettingsIds.size())) {
        const std::string& wanted = debugMissionsSettingsIds[static_cast<std::size_t>(index)];
        for (const Entry& entry : MissionsSettings)
            if (SameId(entry->MissionId, wanted)) return entry;
    }
    engine::Log::Error("Cannot get debug mission, no available debug missions found.");
    return nullptr;
}

MissionsConfiguration::Entry MissionsConfiguration::GetSelectedMission(int difficulty, const std::string& excluded) {
    if (isDebug) {
        Entry entry = GetDebugMission(difficulty);
        if (entry) {
            MissionsData data(entry);
            data.ResetProgress(true);
            data.Activate();
        }
        return entry;
    }
    // The excluded id plays no part here: a mission already active is returned even if it is the
    // excluded one.
    for (const Entry& entry : ActiveMissions)
        if (static_cast<int>(entry->MissionsDifficulty) == difficulty) return entry;
    return GetMissionByDifficulty(difficulty, excluded);
}

MissionsConfiguration::Entry MissionsConfiguration::GetMissionByDifficulty(int difficulty, const std::string& excluded) {
    const bool ftueHandedOut = KeyValueStore::GetInt(FtueKey(difficulty), 0) != 0;
    const auto open = [&](const Entry& e) { return !e->IsDepricated && !IsArchived(e->MissionId); };
    const auto ofDifficulty = [&](const Entry& e) { return static_cast<int>(e->MissionsDifficulty) == difficulty; };
    const auto notExcluded = [&](const Entry& e) { return !SameId(e->MissionId, excluded); };
    // From strict to loose; the first step with a candidate wins. If the excluded mission is the
    // only open Hard one, the first two steps find nothing and the third returns it. If it is
    // archived as well, the last step draws from every difficulty, so callers may get an entry of
    // another difficulty than they asked for.
    const std::function<bool(const Entry&)> steps[] = {
        [&](const Entry& e) { return !ftueHandedOut && e->IsFTUE && open(e) && notExcluded(e) && ofDifficulty(e); },
        [&](const Entry& e) { return open(e) && notExcluded(e) && ofDifficulty(e); },
        [&](const Entry& e) { return open(e) && ofDifficulty(e); },
        [&](const Entry& e) { return open(e); },
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        std::vector<Entry> candidates;
        for (const Entry& entry : MissionsSettings)
            if (steps[step](entry)) candidates.push_back(entry);
        if (candidates.empty()) continue;
        if (step == 0) {
            // Set as soon as the entry is drawn. When this step finds no candidate the flag stays
            // 0, and the step is tried again on the next call.
            KeyValueStore::SetInt(FtueKey(difficulty), 1);
            KeyValueStore::Save();
        }
        return candidates[static_cast<std::size_t>(MissionsRandom::Range(static_cast<int>(candidates.size())))];
    }
    // Reached only when every entry is deprecated or archived, since the last step accepts all
    // others.
    engine::Log::Error("Cannot get random mission, no available missions found.");
    return nullptr;
}

}  // namespace Trevant::Features::Missions
