#pragma once

#include <memory>
#include <string>

#include "collection/missions/MissionsEnums.h"
#include "collection/missions/MissionsSettings.h"
#include "platform/runtime/Event.h"
#include "platform/system/DateTime.h"

namespace Trevant::Features::Missions {

// The state of one mission, a thin object over its stored values: every read goes to the store and
// every write is stored and flushed at once, so any number of these for one mission agree.
class MissionsData {
public:
    explicit MissionsData(std::shared_ptr<const MissionsSettings> settings);

    const MissionsSettings& Settings() const { return *_settings; }
    const std::shared_ptr<const MissionsSettings>& SettingsPtr() const { return _settings; }

    // ---- stored values ----
    MissionsState GetState() const;
    int GetProgress() const;
    int GetRepetitionIndex() const;
    std::string GetGenericParam() const;
    bool IsSelected() const;
    // The start of the slot countdown once the mission is claimed; the smallest date when none.
    engine::system::DateTime LastSavedTime() const;
    void LastSavedTime(engine::system::DateTime value);
    bool HasLastSavedTime() const;
    void DeleteLastSavedTime();

    // 1 when the entry has no goals, else the goal of the stored repetition.
    int GetGoal() const;
    // Medals: difficulty + 1.
    int GetRewardAmount() const { return static_cast<int>(Settings().MissionsDifficulty) + 1; }
    // The translated text (or the id) filled with the goal or the generic parameter.
    std::string GetName() const;

    // ---- state changes ----
    void AddProgress(int amount);
    void Complete();
    void Activate();
    void Select(bool value);
    void ResetProgress(bool updateView);
    void Close();
    void Archive();
    void SetRepetitionParamGeneric();

    engine::Event<MissionsData&> OnUpdated;
    engine::Event<MissionsData&> OnMissionComplete;

    // ---- stored keys ----
    std::string ProgressKey() const { return Key("_Progress"); }
    std::string StateKey() const { return Key("_State"); }
    std::string RepetitionIndexKey() const { return Key("_RepetitionIndex"); }
    std::string LastSavedTimeKey() const { return Key("_LastSavedTime"); }
    std::string GenericParamKey() const { return Key("_GenericParam"); }
    std::string SelectedKey() const { return Key("_Selected"); }

private:
    std::string Key(const char* suffix) const { return "MissionsData_" + Settings().MissionId + suffix; }
    void SetState(MissionsState state);
    void SetProgress(int progress);
    void SetRepetitionIndex(int index);
    void SetGenericParam(const std::string& value);
    // The repetition after a close, by the entry's repetition kind.
    void CloseUpdate();
    void NextRandomGoal();

    std::shared_ptr<const MissionsSettings> _settings;
};

}  // namespace Trevant::Features::Missions
