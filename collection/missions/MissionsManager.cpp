/*
 * Fills the mission slots from one catalogue, refills them when a mission is changed, and counts
 * game reports against the missions in them. Start chooses the catalogue before initializing it,
 * and the catalogue's callback then draws the first missions; a draw that cannot be solved is
 * archived and the slot draws again. Reports arrive through CheckActiveMissions, which adds
 * progress after matching kind, state and parameters. Menu and next-level events first wait for
 * the first-time flow to reach Missions, and from then on reset the unfinished one-race missions.
 */
#include "collection/missions/MissionsManager.h"

#include <algorithm>
#include <charconv>

#include "collection/missions/MissionsGenericParams.h"
#include "collection/missions/MissionsRewardManager.h"
#include "collection/missions/MissionsScreen.h"
#include "core/EventBus.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/system/Text.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Missions {

using Reporting::MissionsReportController;

namespace {

const MissionsRemoteConfiguration& Record() { return FeatureManager::Configuration().Missions.Config(); }

// The whole text has to be one number: "12" gives 12, while "12a", " 12", "+12", an empty text or
// a value beyond int give nullopt.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

bool MissionsManager::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().Missions); }
int MissionsManager::CountdownDuration() { return Record().CountDownDuration; }
bool MissionsManager::GemsUnlock() { return Record().GemsUnlock; }
int MissionsManager::GemsUnlockPrice() { return Record().GemsUnlockPrice; }

void MissionsManager::Awake() {
    SingletonMB<MissionsManager>::Awake();
    // This runs before Start chooses a catalogue, so it checks the default one, even if a
    // skin-shop catalogue is about to replace it.
    if (!missionsConfiguration) engine::Log::Error("No MissionsConfiguration assigned to MissionsManager.");
}

void MissionsManager::Start() {
    // The choice comes first because the next line initializes whichever catalogue the pointer
    // then holds. ActiveMissions stays empty until that catalogue calls back.
    ChooseConfiguration();
    if (missionsConfiguration) missionsConfiguration->InitializeConfiguration([this] { LoadMissions(); });
    EventBus::OnMainMenu->Add(this, &MissionsManager::SubscriptionStep);
    EventBus::OnNextLevel->Add(this, &MissionsManager::SubscriptionStep);
}

// Which pair of handlers is registered depends on whether SubscriptionStep has already swapped
// them, so both pairs are removed.
void MissionsManager::OnDestroy() {
    EventBus::OnMainMenu->Remove(this, &MissionsManager::SubscriptionStep);
    EventBus::OnNextLevel->Remove(this, &MissionsManager::SubscriptionStep);
    EventBus::OnMainMenu->Remove(this, &MissionsManager::InRaceReset);
    EventBus::OnNextLevel->Remove(this, &MissionsManager::InRaceReset);
}

void MissionsManager::ChooseConfiguration() {
    const FeatureConfiguration& features = FeatureManager::Configuration();
    // A choice also needs its catalogue assigned; without it the earlier choice stands.
    if ((static_cast<bool>(features.SkinShop) || features.PowerUps.Config().IsV2) && missionsConfigurationSkinShop)
        missionsConfiguration = missionsConfigurationSkinShop;
    // The card-upgrade field is read alone, without the skin shop's gate, and wins.
    if (features.SkinShop.Config().UseCardUpgrade && missionsConfigurationSkinShopUpgrade)
        missionsConfiguration = missionsConfigurationSkinShopUpgrade;
}

// Returns null without a catalogue or when nothing is drawn. A mission that is returned is already
// selected and active, so a caller that turns it down has to archive it.
std::shared_ptr<MissionsData> MissionsManager::TakeMission(int difficulty, const std::string& excluded) {
    if (!missionsConfiguration) return nullptr;
    auto entry = missionsConfiguration->GetSelectedMission(difficulty, excluded);
    if (!entry) return nullptr;
    auto mission = std::make_shared<MissionsData>(std::move(entry));
    mission->Select(true);
    mission->Activate();
    return mission;
}

// The goal doubles as the number of levels: an upgrade mission with goal 5 is solvable only if
// some power-up can still rise by 5.
bool MissionsManager::IsSolvable(const MissionsData& mission) {
    const MissionsSettings& settings = mission.Settings();
    return MissionsGenericParams::IsMissionSolvable(settings.MissionsType, mission.GetGoal(),
                                                    settings.MissionsRepetition == MissionsRepetition::Repeated_Generic);
}

void MissionsManager::ArchiveUnsolvable(MissionsData& mission) {
    // Archived, not only passed over: left selected, it would come back as the slot's selected
    // mission at the next change.
    mission.Archive();
    // The catalogue is used without a null test, because the mission passed in was drawn from it.
    // The id is recorded before the reload, so the reload can take it into account.
    missionsConfiguration->AddArchivedMission(mission.Settings().MissionId);
    missionsConfiguration->LoadActiveMissions(nullptr);
}

// Null means that nothing was drawn or that the attempts ran out, and the slot then stays empty.
// Without a catalogue the bound is 0 and the loop does not run.
std::shared_ptr<MissionsData> MissionsManager::SolvableMission(int slot, const std::string& excluded) {
    // Each unsolvable draw is archived, so the catalogue runs out before this bound.
    const std::size_t bound = missionsConfiguration ? missionsConfiguration->MissionsSettings.size() + 1 : 0;
    for (std::size_t attempt = 0; attempt < bound; ++attempt) {
        std::shared_ptr<MissionsData> mission = TakeMission(slot, excluded);
        if (!mission || IsSolvable(*mission)) return mission;
        ArchiveUnsolvable(*mission);
    }
    return nullptr;
}

void MissionsManager::LoadMissions() {
    ActiveMissions.clear();
    // The smaller number wins: with ActiveMissionsCount 3 and two entries in MissionsSettings, two
    // slots are made.
    const int slots = std::min(ActiveMissionsCount, static_cast<int>(missionsConfiguration->MissionsSettings.size()));
    for (int d = 0; d < slots; ++d) {
        std::shared_ptr<MissionsData> mission = TakeMission(d, {});
        if (mission) mission->OnMissionComplete.Add(this, &MissionsManager::CheckNavBarNotification);
        // A null draw is pushed too, so that a mission's index stays equal to its difficulty.
        ActiveMissions.push_back(std::move(mission));
    }
    // Replacements are drawn in a second pass, when each slot has already had its first draw.
    for (std::size_t i = 0; i < ActiveMissions.size(); ++i) {
        const std::shared_ptr<MissionsData>& mission = ActiveMissions[i];
        if (!mission || IsSolvable(*mission)) continue;
        // The id is copied because `mission` refers to the slot itself, which is overwritten
        // below.
        const std::string id = mission->Settings().MissionId;
        ArchiveUnsolvable(*mission);
        ActiveMissions[i] = SolvableMission(static_cast<int>(i), id);
    }
    // Set before the event, so a listener that asks IsInitialized gets true and finds the slots
    // filled.
    initialized = true;
    OnInitialized.Raise();
    InRaceReset();
}

// An invalid slot changes nothing and raises no event. A mission marked Once is archived for good,
// while a repeatable one is only deselected and can be drawn later; in both cases its id is passed
// on as the excluded one for this draw.
void MissionsManager::ChangeMission(int slot) {
    if (slot < 0 || slot >= static_cast<int>(ActiveMissions.size()) || !missionsConfiguration) return;
    std::string released;
    if (const std::shared_ptr<MissionsData> old = ActiveMissions[static_cast<std::size_t>(slot)]) {
        released = old->Settings().MissionId;
        if (old->Settings().MissionsRepetition == MissionsRepetition::Once)
            missionsConfiguration->AddArchivedMission(released);
        else
            old->Select(false);
    }
    missionsConfiguration->LoadActiveMissions(nullptr);
    ActiveMissions[static_cast<std::size_t>(slot)] = SolvableMission(slot, released);
    // Raised even when no replacement was found, so listeners must expect a null mission in the
    // slot.
    OnMissionChanged.Raise(slot);
}

void MissionsManager::GiveMedalsReward(int medals) {
    if (MissionsRewardManager* track = MissionsRewardManager::Instance()) track->AddProgress(medals);
}

// The argument is there to fit the completion event; the answer comes from looking at all the
// slots. The mark is cleared first and set again only if some mission is still complete.
void MissionsManager::CheckNavBarNotification(MissionsData&) {
    auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance();
    if (!bar) return;
    bar->SetNotificationActive<MissionsScreen>(false);
    const bool anyComplete = std::any_of(ActiveMissions.begin(), ActiveMissions.end(), [](const auto& mission) {
        return mission && mission->GetState() == MissionsState::Complete;
    });
    if (anyComplete) bar->SetNotificationActive<MissionsScreen>(true);
}

void MissionsManager::ArchiveMission(const std::string& missionId) {
    if (missionsConfiguration) missionsConfiguration->AddArchivedMission(missionId);
}

// Searches from the last slot down and changes the first match only; an unknown id does nothing.
void MissionsManager::FallBackReplaceMission(const std::string& missionId) {
    for (int i = static_cast<int>(ActiveMissions.size()) - 1; i >= 0; --i) {
        const auto& mission = ActiveMissions[static_cast<std::size_t>(i)];
        if (mission && mission->Settings().MissionId == missionId) {
            ChangeMission(i);
            return;
        }
    }
}

// Until the flow reaches Missions, each event just tries again. Then the handlers are swapped
// once, and IsSubscribed keeps a later call from adding InRaceReset twice.
void MissionsManager::SubscriptionStep() {
    if (IsSubscribed || !MissionsReportController::IsFlowReached()) return;
    EventBus::OnMainMenu->Remove(this, &MissionsManager::SubscriptionStep);
    EventBus::OnNextLevel->Remove(this, &MissionsManager::SubscriptionStep);
    EventBus::OnMainMenu->Add(this, &MissionsManager::InRaceReset);
    EventBus::OnNextLevel->Add(this, &MissionsManager::InRaceReset);
    IsSubscribed = true;
}

void MissionsManager::InRaceReset() {
    // Only active missions are reset: a one-race mission already completed keeps its state until
    // it is dealt with.
    for (const auto& mission : ActiveMissions)
        if (mission && mission->Settings().InOneRace && mission->GetState() == MissionsState::Active)
            mission->ResetProgress(true);
}

void MissionsManager::CheckActiveMissions(MissionsType type,
                                          const std::optional<MissionsReportController::Parameters>& parameters) {
    using Param = MissionsReportParamType;
    // A completion may free or refill a slot while the report is counted.
    const std::vector<std::shared_ptr<MissionsData>> missions = ActiveMissions;
    for (const auto& mission : missions) {
        if (!mission || mission->Settings().MissionsType != type || mission->GetState() != MissionsState::Active) continue;
        // A report without parameters counts as one, and the rank and generic tests below do not
        // apply to it.
        if (!parameters) {
            mission->AddProgress(1);
            continue;
        }
        const auto rank = parameters->find(Param::Rank);
        if (rank != parameters->end()) {
            // Rank 2 still counts; rank 3, or a rank that is not a number, drops the report for
            // this mission.
            const std::optional<int> place = ToInt(rank->second);
            if (!place || *place >= 3) continue;
        }
        if (mission->Settings().MissionsRepetition == MissionsRepetition::Repeated_Generic) {
            const std::string wanted = mission->GetGenericParam();
            // The wanted object is compared with the value of each parameter, whatever its key,
            // because it may be a cup, a card or a power-up depending on the mission. Case is
            // ignored.
            const bool matches = std::any_of(parameters->begin(), parameters->end(), [&](const auto& entry) {
                return engine::system::Text::EqualsOrdinalIgnoreCase(entry.second, wanted);
            });
            if (!matches) continue;
        }
        const auto amount = parameters->find(Param::Amount);
        // An Amount of "25" adds 25. A missing Amount adds 1, and so does one that cannot be read
        // as an int.
        const std::optional<int> value = amount == parameters->end() ? std::optional<int>(1) : ToInt(amount->second);
        mission->AddProgress(value.value_or(1));
    }
}

}  // namespace Trevant::Features::Missions
