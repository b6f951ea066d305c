/*
 * Runs the career as a list of cups whose progress is stored per iteration. Initialize imports the
 * configuration, builds the list, finds the first unfinished cup and aligns the others with it.
 * Winning a cup moves currentCupIndex on through UnlockCup, which starts the next iteration once
 * the list is used up. CreateCups empties and refills the vector, so a CupData pointer or
 * reference taken before it must not be used afterwards. The number of cups won on the day decides
 * when the no-ads offer may open on the main menu.
 */
#include "modes/CupManager.h"

#include "collection/missions/MissionsReportController.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "race/records/SmartBotsV4RemoteConfig.h"
#include "events/WeeklyEventManager.h"
#include "modes/LeaguesManager.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/DeviceClock.h"
#include "screens/MainMenuScreen.h"
#include "shop/NoAdsOfferPopup.h"
#include "shop/SkipItsIntroManager.h"
#include "shop/SupportTheDevelopersManager.h"
#include "ui/UIManager.h"

using Trevant::Features::Missions::MissionsReportParamType;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

namespace {

const Trevant::Features::FeatureConfiguration& Features() { return FeatureManager::Configuration(); }

}  // namespace

void CupManager::Awake() {
    SingletonMB<CupManager>::Awake();
    if (CupManager::Instance() != this) return;
    // The smart bots' fourth variant is gated by the career race number.
    *SmartBotsV4RemoteConfig::CareerRaceNumber = [] {
        // The instance is looked up at each call, so the callback holds no pointer to a manager;
        // without one it reports race 1.
        const CupManager* cups = CupManager::Instance();
        return cups ? cups->GetCurrentRaceNumber() : 1;
    };
    Initialize();
}

void CupManager::OnDestroy() {
    if (CupManager::Instance() == this) *SmartBotsV4RemoteConfig::CareerRaceNumber = nullptr;
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        ui->OnScreenOpened.Remove(this, &CupManager::CheckPopupConditions);
}

void CupManager::SetConfiguration(std::shared_ptr<CupConfiguration> configuration) {
    cupConfiguration = std::move(configuration);
    // Awake's own Initialize stops early when no asset is set yet; this call then completes the
    // start-up.
    Initialize();
}

void CupManager::Initialize() {
    if (!cupConfiguration) {
        engine::Log::Error("No CupConfiguration assigned to CupManager.");
        return;
    }
    const std::string& json = Features().Cups.Config().Json;
    if (!json.empty()) {
        const engine::json::ReadResult read = cupConfiguration->ImportFromJson(json);
        if (!read.Ok())
            engine::Log::Error("CupRemoteConfiguration: the cups' Json is unreadable, the designer's cups stay: " +
                               read.message);
    }
    CreateCups(Iteration());
    currentCupIndex = GetCurrentCupIndex();
    // Earlier cups completed, later cups locked: the stored values agree with the current cup.
    for (int i = 0; i < static_cast<int>(cups.size()); ++i) {
        // UnlockCup adds one progress to the next cup and relies on it being locked: a later cup
        // left at progress 1 would go to 2 and skip its first race.
        CupData& cup = cups[static_cast<std::size_t>(i)];
        if (i < currentCupIndex)
            cup.Complete();
        else if (i > currentCupIndex && cup.IsUnlocked())
            cup.ResetProgress(true);
    }
    OnInitialized.Raise();
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) {
        // Initialize can run from both Awake and SetConfiguration; removing first keeps a single
        // subscription, so one screen opening is handled once.
        ui->OnScreenOpened.Remove(this, &CupManager::CheckPopupConditions);
        ui->OnScreenOpened.Add(this, &CupManager::CheckPopupConditions);
    }
}

void CupManager::CreateCups(int iteration) {
    cups.clear();
    if (!cupConfiguration) return;
    const bool elimination = static_cast<bool>(Features().EliminationRace);
    const std::vector<CupSettings>& settings = cupConfiguration->CupSettings();
    cups.reserve(settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i)
        cups.emplace_back(elimination ? OverrideCupSettingsForEliminationRace(settings[i], i == 0) : settings[i],
                          iteration);
    if (cups.empty()) return;
    // A won onboarding cup is built at the normal length once the career has moved past it; its
    // stored progress, counted at the shorter length, must still read as won.
    const auto& record = Features().EliminationRace.Config();
    CupData& first = cups.front();
    // With 3 onboarding races and 5 normal ones, the won cup is stored at progress 4. Read against
    // 5 races it looks unfinished, but 4 > 3 shows it was won, so it is completed. Iteration 0,
    // which a hard reset writes, counts as the first one here.
    if (elimination && record.EnableOnboardingCup && CurrentCupNumber() > 1 && iteration <= 1 &&
        first.GetProgress() > record.OnboardingLevelsPerCup && !first.IsCompleted())
        first.Complete();
    if (!first.IsUnlocked()) first.AddProgress();
}

CupSettings CupManager::OverrideCupSettingsForEliminationRace(const CupSettings& cupSettings, bool isFirstCup) const {
    const auto& record = Features().EliminationRace.Config();
    const bool onboarding = isFirstCup && record.EnableOnboardingCup && CurrentCupNumber() == 1;
    return CupSettings{cupSettings.name, cupSettings.worldId,
                       onboarding ? record.OnboardingLevelsPerCup : record.LevelsPerCup};
}

CupData* CupManager::CurrentCup() {
    if (currentCupIndex < 0 || currentCupIndex >= static_cast<int>(cups.size())) return nullptr;
    return &cups[static_cast<std::size_t>(currentCupIndex)];
}

const CupData* CupManager::CurrentCup() const { return const_cast<CupManager*>(this)->CurrentCup(); }

int CupManager::GetCurrentCupIndex() {
    for (int i = 0; i < static_cast<int>(cups.size()); ++i) {
        CupData& cup = cups[static_cast<std::size_t>(i)];
        if (cup.IsCompleted()) continue;
        // The search also writes: a locked cup found here is moved to progress 1, its first race.
        if (!cup.IsUnlocked()) cup.AddProgress();
        return i;
    }
    return 0;
}

void CupManager::AddCurrentCupProgress() {
    CupData* cup = CurrentCup();
    if (!cup) return;
    cup->AddProgress();
    // A cup of five races starts at progress 1, and the fifth pass brings it to 6, levels + 1,
    // which counts as completed.
    if (cup->IsCompleted()) {
        UnlockNextCup();
        // The number rises after the unlock, so OnCupUnlocked is raised while CurrentCupNumber
        // still gives the won cup's number. The cup pointer is not used past UnlockNextCup, which
        // may have rebuilt the list.
        SetCurrentCupNumber(CurrentCupNumber() + 1);
        return;
    }
    OnCupChanged.Raise(*cup);
}

void CupManager::CompleteCurrentCup() {
    CupData* cup = CurrentCup();
    if (!cup) return;
    while (!cup->IsCompleted()) cup->AddProgress();
    UnlockNextCup();
    _cupsWonToday.SetValue(_cupsWonToday.Value() + 1);
    SetCurrentCupNumber(CurrentCupNumber() + 1);
    if (Features().SupportTheDevelopersPopup)
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            if (auto* support = SupportTheDevelopersManager::Instance())
                ui->OnScreenOpened.Add(support, &SupportTheDevelopersManager::TryShowPopup);
}

void CupManager::ResetCurrentCupProgress() {
    CupData* cup = CurrentCup();
    if (!cup) return;
    // False returns the cup to its first race still unlocked; true, as in the hard reset, locks
    // it.
    cup->ResetProgress(false);
    OnCupChanged.Raise(*cup);
}

void CupManager::HardResetCupProgress() {
    _iteration.SetValue(0);
    currentCupIndex = 0;
    // This must come before CreateCups, because the onboarding length of the first cup is chosen
    // only while the number is 1.
    SetCurrentCupNumber(1);
    engine::storage::KeyValueStore::DeleteKey(RouletteDiscoveredIndexKey);
    // A fresh list on the reset iteration's keys, so no cup stays bound to the old ones.
    CreateCups(Iteration());
    // CreateCups leaves the first cup unlocked, so it is locked again here together with the
    // others.
    for (CupData& cup : cups) cup.ResetProgress(true);
    if (CupData* cup = CurrentCup()) OnCupChanged.Raise(*cup);
}

void CupManager::SetCurrentCup(int value) {
    if (CupData* cup = CurrentCup())
        while (!cup->IsCompleted()) cup->AddProgress();
    UnlockCupByIndex(value);
    SetCurrentCupNumber(value);
}

void CupManager::UnlockNextCup() { UnlockCup(currentCupIndex + 1); }

void CupManager::UnlockCupByIndex(int index) { UnlockCup(index); }

void CupManager::UnlockCup(int index) {
    // The mission is reported first, while currentCupIndex still points at the won cup and before
    // a rebuild can remove it.
    if (const CupData* won = CurrentCup())
        MissionsReportController::ReportMission(MissionsType::Complete_Cup,
                                                MissionsReportController::Parameters{
                                                    {MissionsReportParamType::Cup_Name, won->GetName()}});
    if (index >= 0 && index < static_cast<int>(cups.size())) {
        cups[static_cast<std::size_t>(index)].AddProgress();
        // Winning cup 1 leads here with index 2: that cup goes from progress 0 to 1, and the
        // search returns 2 as the first unfinished cup. If an earlier cup is still unfinished,
        // that one becomes current instead of the cup at the given index.
        currentCupIndex = GetCurrentCupIndex();
        if (CupData* cup = CurrentCup()) OnCupUnlocked.Raise(*cup);
        return;
    }
    // The last cup was won: the list starts again on the next iteration's own keys.
    _iteration.SetValue(Iteration() + 1);
    CreateCups(Iteration());
    currentCupIndex = GetCurrentCupIndex();
    // A new iteration raises OnInitialized and not OnCupUnlocked, so a listener that shows the
    // current cup needs both.
    OnInitialized.Raise();
}

int CupManager::GetCurrentRaceNumber() const {
    int levels = 0;
    for (const CupData& cup : cups) levels += cup.Settings.levels;
    const int iteration = Iteration();
    // Three cups of 5 races, iteration 2, first cup won and the second at progress 2 give 15 + 5 +
    // 2 = 22. Past iterations are counted at the present cup lengths.
    int number = iteration > 1 ? (iteration - 1) * levels : 0;
    for (const CupData& cup : cups) {
        if (!cup.IsCompleted()) return number + cup.GetProgress();
        number += cup.Settings.levels;
    }
    return number;
}

std::string CupManager::GetCurrentCupWorldId() const {
    if (cups.empty()) return {};
    return cups[static_cast<std::size_t>(currentCupIndex) % cups.size()].GetWorldId();
}

std::string CupManager::GetPreviousCupWorldId() const {
    if (cups.empty()) return {};
    const std::size_t index = currentCupIndex > 0 ? static_cast<std::size_t>(currentCupIndex - 1) : 0;
    return cups[index % cups.size()].GetWorldId();
}

std::string CupManager::GetNextCupName() const {
    if (cups.empty()) return {};
    // With three cups and the last one current, (2 + 1) % 3 gives cup 0. The empty check above
    // also prevents a division by zero.
    return cups[static_cast<std::size_t>(currentCupIndex + 1) % cups.size()].GetName();
}

const CupData* CupManager::GetCupWithWorldId(const std::string& worldId) const {
    // When several cups share a world, the first in list order is returned. The pointer is valid
    // only until the list is rebuilt.
    for (const CupData& cup : cups)
        if (cup.GetWorldId() == worldId) return &cup;
    return nullptr;
}

bool CupManager::IsCupCompletedWithWorldId(const std::string& worldId) const {
    const CupData* cup = GetCupWithWorldId(worldId);
    return cup && cup->IsCompleted();
}

void CupManager::CheckPopupConditions(Trevant::UISystem::UIScreen* screen) {
    if (!dynamic_cast<MainMenuScreen*>(screen)) return;
    if (auto* weekly = WeeklyEventManager::Instance())
        if (weekly->TryShowMainMenuInitialPopup()) return;
    // ShouldShowNoAdsPopup uses up a daily flag when it returns true, so it is asked last, after
    // the weekly popup and the feature switch; asked earlier, it could mark an offer as shown that
    // never opened.
    if (!Features().NoAdsOffer || !ShouldShowNoAdsPopup()) return;
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenPopup<NoAdsOfferPopup>();
}

bool CupManager::ShouldShowNoAdsPopup() {
    const auto* leagues = Trevant::Features::Leagues::LeaguesManager::Instance();
    const auto* intro = SkipItsIntroManager::Instance();
    // Leaving before the flags are touched postpones the offer to a later menu opening instead of
    // losing it.
    if ((leagues && leagues->IsPendingCompletedRank()) || (intro && intro->MustShowSkipItsIntro())) return false;
    CheckAndResetDailyTracking();
    const int won = _cupsWonToday.Value();
    // The count must match exactly: if two cups are won before the menu is checked, the first
    // offer is passed over that day.
    if (!_firstCupPopupShownToday.Value() && won == 1) {
        _firstCupPopupShownToday.SetValue(true);
        return true;
    }
    if (!_thirdCupPopupShownToday.Value() && won == 3) {
        _thirdCupPopupShownToday.SetValue(true);
        return true;
    }
    return false;
}

void CupManager::CheckAndResetDailyTracking() {
    // The device's own day, not the game clock.
    const std::string today =
        engine::system::DeviceClock::Now().ToString("yyyy-MM-dd", &engine::system::CultureInfo::Invariant());
    // Any different date counts as a new day, so setting the device clock back also restarts the
    // counters.
    if (today == _lastTrackedDate.Value()) return;
    _lastTrackedDate.SetValue(today);
    _cupsWonToday.SetValue(0);
    _firstCupPopupShownToday.SetValue(false);
    _thirdCupPopupShownToday.SetValue(false);
}
