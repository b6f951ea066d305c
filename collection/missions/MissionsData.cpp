/*
 * Moves one mission through its life in the key-value store: selected, activated, advanced to its
 * goal, completed, closed and made ready for its next repetition. The private setters only store;
 * the public operations build on them and raise the events. Events belong to the object, so a
 * listener on another MissionsData of the same mission hears nothing, although its reads see the
 * new values.
 */
#include "collection/missions/MissionsData.h"

#include <array>
#include <vector>

#include "collection/missions/MissionsGenericParams.h"
#include "collection/missions/MissionsRandom.h"
#include "core/time/DateTimeUtility.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"

namespace Trevant::Features::Missions {

using engine::storage::KeyValueStore;
using engine::system::DateTime;

namespace {

void Store(const std::string& key, int value) {
    KeyValueStore::SetInt(key, value);
    KeyValueStore::Save();
}

std::string Highlight(const std::string& text) { return "<b><color=orange>" + text + "</color></b>"; }

}  // namespace

MissionsData::MissionsData(std::shared_ptr<const MissionsSettings> settings) : _settings(std::move(settings)) {
    // Settings() dereferences without a check, so a null argument is replaced by default settings.
    if (!_settings) _settings = std::make_shared<const MissionsSettings>();
}

MissionsState MissionsData::GetState() const {
    // The default must be given: a mission without a stored state would otherwise read as 0, which
    // is Active.
    return static_cast<MissionsState>(KeyValueStore::GetInt(StateKey(), static_cast<int>(MissionsState::Unselected)));
}
int MissionsData::GetProgress() const { return KeyValueStore::GetInt(ProgressKey(), 0); }
int MissionsData::GetRepetitionIndex() const { return KeyValueStore::GetInt(RepetitionIndexKey(), 0); }
std::string MissionsData::GetGenericParam() const { return KeyValueStore::GetString(GenericParamKey()); }
bool MissionsData::IsSelected() const { return KeyValueStore::GetInt(SelectedKey(), 0) == 1; }

DateTime MissionsData::LastSavedTime() const { return DateTimeUtility::LoadDateTime(LastSavedTimeKey(), DateTime::MinValue()); }
void MissionsData::LastSavedTime(DateTime value) {
    DateTimeUtility::SaveDateTime(LastSavedTimeKey(), value);
    KeyValueStore::Save();
}
bool MissionsData::HasLastSavedTime() const { return KeyValueStore::HasKey(LastSavedTimeKey()); }
void MissionsData::DeleteLastSavedTime() {
    KeyValueStore::DeleteKey(LastSavedTimeKey());
    KeyValueStore::Save();
}

void MissionsData::SetState(MissionsState state) { Store(StateKey(), static_cast<int>(state)); }
void MissionsData::SetProgress(int progress) { Store(ProgressKey(), progress); }
void MissionsData::SetRepetitionIndex(int index) { Store(RepetitionIndexKey(), index); }
void MissionsData::SetGenericParam(const std::string& value) {
    KeyValueStore::SetString(GenericParamKey(), value);
    KeyValueStore::Save();
}

// With goals {3, 5, 8} a stored index of 1 gives 5. If the list shrinks to {3, 5}, a stored 2
// gives the last goal, 5, and the stored index is left as it is.
int MissionsData::GetGoal() const {
    const std::vector<std::int32_t>& goals = Settings().Goals;
    if (goals.empty()) return 1;
    int index = GetRepetitionIndex();
    // A catalogue that lost goals since the index was stored still names a goal.
    if (index < 0 || index >= static_cast<int>(goals.size())) index = static_cast<int>(goals.size()) - 1;
    return goals[static_cast<std::size_t>(index)];
}

std::string MissionsData::GetName() const {
    const std::string& id = Settings().MissionId;
    std::string format = engine::i18n::Localization::GetTranslation(id);
    if (engine::system::Text::IsNullOrWhiteSpace(format)) format = id;
    const std::string goal = std::to_string(GetGoal());
    std::vector<engine::system::Variant> args;
    // The order of arguments is a contract with the translations: a generic mission has its
    // parameter first and the goal second, the others have the goal first.
    if (Settings().MissionsRepetition == MissionsRepetition::Repeated_Generic) {
        args.emplace_back(Highlight(GetGenericParam()));
        // The goal is highlighted like the parameter: its tag is opened as well as closed.
        if (!Settings().Goals.empty()) args.emplace_back(Highlight(goal));
    } else {
        args.emplace_back(Highlight(goal));
    }
    std::string text;
    std::string error;
    if (engine::system::TryFormatList(nullptr, format, args, text, &error)) return text;
    engine::Log::Warning("Missions: the text of " + id + " cannot be filled (" + error + "); it is shown as written.");
    return format;
}

// Progress counts only while Active. With goal 5 and progress 4, adding 3 stores 7, and Complete
// brings it back to 5. OnMissionComplete is raised before OnUpdated.
void MissionsData::AddProgress(int amount) {
    if (GetState() != MissionsState::Active) return;
    SetProgress(GetProgress() + amount);
    if (GetProgress() >= GetGoal()) Complete();
    OnUpdated.Raise(*this);
}

void MissionsData::Complete() {
    SetProgress(GetGoal());
    SetState(MissionsState::Complete);
    OnMissionComplete.Raise(*this);
}

void MissionsData::Activate() {
    const MissionsState state = GetState();
    // Complete and Closed are kept, so activating again does not reopen a finished mission;
    // Select(false) has to store Unselected first. An archived mission does become active.
    if (state != MissionsState::Complete && state != MissionsState::Closed) SetState(MissionsState::Active);
    // Drawn only when empty, so activating again keeps the parameter. CloseUpdate empties it,
    // which makes the next activation draw a new one.
    if (Settings().MissionsRepetition == MissionsRepetition::Repeated_Generic && GetGenericParam().empty())
        SetRepetitionParamGeneric();
    // Progress of a one-race mission must not add up over races, so each activation starts it from
    // 0. The state is read again because it may have changed above.
    if (Settings().InOneRace && GetState() == MissionsState::Active) SetProgress(0);
    OnUpdated.Raise(*this);
}

void MissionsData::Select(bool value) {
    Store(SelectedKey(), value ? 1 : 0);
    // Selecting only stores the flag and raises no event. Deselecting also drops state and
    // progress, but keeps the repetition index and the generic parameter.
    if (value) return;
    SetState(MissionsState::Unselected);
    SetProgress(0);
    OnUpdated.Raise(*this);
}

void MissionsData::ResetProgress(bool updateView) {
    SetProgress(0);
    if (updateView) OnUpdated.Raise(*this);
}

void MissionsData::Close() {
    SetState(MissionsState::Closed);
    // Raised before the reset, so listeners see Closed with the old progress and the finished
    // goal. CloseUpdate must come last: it may change the goal, and it turns a Once mission from
    // Closed to Archived.
    OnUpdated.Raise(*this);
    SetProgress(0);
    CloseUpdate();
}

void MissionsData::Archive() { SetState(MissionsState::Archived); }

void MissionsData::CloseUpdate() {
    const int count = static_cast<int>(Settings().Goals.size());
    switch (Settings().MissionsRepetition) {
        case MissionsRepetition::Once: Archive(); break;
        case MissionsRepetition::Repeated_Incrimental:
            // With three goals the index goes 0, 1, 2 and then stays at 2, so the last goal
            // repeats.
            SetRepetitionIndex(count == 0 ? 0 : std::min(GetRepetitionIndex() + 1, count - 1));
            break;
        case MissionsRepetition::Repeated_Random: NextRandomGoal(); break;
        case MissionsRepetition::Repeated_Generic: SetGenericParam({}); break;
    }
}

void MissionsData::NextRandomGoal() {
    const std::vector<std::int32_t>& goals = Settings().Goals;
    if (goals.size() <= 1) {
        SetRepetitionIndex(0);
        return;
    }
    const int current = GetGoal();
    std::vector<int> others;
    // Compares values, not positions: with goals {5, 5, 8} and 5 current, only index 2 is left to
    // draw.
    for (std::size_t i = 0; i < goals.size(); ++i)
        if (goals[i] != current) others.push_back(static_cast<int>(i));
    if (others.empty()) {
        // Every goal equals the current one: the index stays a valid one.
        engine::Log::Error("Cannot get random goal, no available Goals found.");
        SetRepetitionIndex(std::min(std::max(GetRepetitionIndex(), 0), static_cast<int>(goals.size()) - 1));
        return;
    }
    SetRepetitionIndex(others[static_cast<std::size_t>(MissionsRandom::Range(static_cast<int>(others.size())))]);
}

void MissionsData::SetRepetitionParamGeneric() {
    // Index 0 makes GetGoal return the same goal the parameter is drawn for, including the 1 of an
    // entry without goals.
    SetRepetitionIndex(0);
    const int goal = Settings().Goals.empty() ? 1 : Settings().Goals.front();
    SetGenericParam(MissionsGenericParams::GetGenericParam(Settings().MissionsType, goal));
}

}  // namespace Trevant::Features::Missions
