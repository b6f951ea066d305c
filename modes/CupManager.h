#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "core/prefs/PlayerPrefsString.h"
#include "modes/CupConfiguration.h"
#include "modes/CupData.h"
#include "platform/runtime/Event.h"

namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

// One-instance career of ordered cups: the cup list of the current iteration with its stored
// progress, the current cup, the running cup number and the career race number. When the last cup
// of the list is won the list starts again as a new iteration on fresh stored keys.
class CupManager : public SingletonMB<CupManager> {
public:
    static constexpr const char* IterationKey = "CupManager_Iteration";
    static constexpr const char* CurrentCupNumberKey = "CupManager_currentCupNumber";
    static constexpr const char* CupsWonTodayKey = "CupManager_CupsWonToday";
    static constexpr const char* LastTrackedDateKey = "CupManager_LastTrackedDate";
    static constexpr const char* FirstCupPopupShownTodayKey = "CupManager_FirstCupPopupShownToday";
    static constexpr const char* ThirdCupPopupShownTodayKey = "CupManager_ThirdCupPopupShownToday";
    // The cup roulette's record of the last cup it showed; a hard reset forgets it.
    static constexpr const char* RouletteDiscoveredIndexKey = "LAST_ROULETTE_CUP_DISCOVERED_INDEX";

    // The designer asset; set before the manager is created (or handed over by SetConfiguration).
    std::shared_ptr<CupConfiguration> cupConfiguration;
    // The cups of the current iteration in configuration order.
    std::vector<CupData> cups;

    // The cup list was built or rebuilt (start-up and each new iteration).
    engine::Event<> OnInitialized;
    // The progress of the current cup changed.
    engine::Event<CupData&> OnCupChanged;
    // A new cup became current; the argument is that cup.
    engine::Event<CupData&> OnCupUnlocked;

    const CupConfiguration* Configuration() const { return cupConfiguration.get(); }
    const std::vector<CupData>& Cups() const { return cups; }
    int CurrentCupIndex() const { return currentCupIndex; }
    // Null without cups.
    CupData* CurrentCup();
    const CupData* CurrentCup() const;
    // 1-based number of the cup being played, counted over all iterations.
    int CurrentCupNumber() const { return _currentCupNumber.Value(); }
    void SetCurrentCupNumber(int number) { _currentCupNumber.SetValue(number); }
    int Iteration() const { return _iteration.Value(); }
    int CupsWonToday() const { return _cupsWonToday.Value(); }

    // Installs the asset and runs the start-up: the list built on the stored iteration, the
    // current cup found and the other cups made consistent with it.
    void SetConfiguration(std::shared_ptr<CupConfiguration> configuration);

    // Index of the first cup not completed, unlocking it when still locked; 0 when all are.
    int GetCurrentCupIndex();
    // One race of the current cup passed; a completed cup unlocks the next.
    void AddCurrentCupProgress();
    // The current cup won outright.
    void CompleteCurrentCup();
    // Back to the current cup's first race (eliminated or left).
    void ResetCurrentCupProgress();
    // Debug: wipes the career to a locked first iteration.
    void HardResetCupProgress();
    // Debug: completes the current cup, unlocks the cup at `value` and takes `value` as the number.
    void SetCurrentCup(int value);
    // Adds one progress to the cup at `index`; an index at or past the end starts a new iteration.
    void UnlockCupByIndex(int index);

    // The career race number, 1 for the first race ever played.
    int GetCurrentRaceNumber() const;
    // The world of the current cup (the roulette lands on it); the index wraps over the list.
    std::string GetCurrentCupWorldId() const;
    // The world of the cup before the current one, of the first while the first is current.
    std::string GetPreviousCupWorldId() const;
    // Display name of the cup after the current one; the cup after the last is the first.
    std::string GetNextCupName() const;
    const CupData* GetCupWithWorldId(const std::string& worldId) const;
    bool IsCupCompletedWithWorldId(const std::string& worldId) const;

    // A screen was opened: on the main menu, the no-ads offer after the first and the third cup
    // won on a day, unless the weekly event's start popup claims the menu first.
    void CheckPopupConditions(Trevant::UISystem::UIScreen* screen);
    // True once after the first and once after the third cup won on the device's day; false while
    // a league-up waits or the skip-its introduction is due.
    bool ShouldShowNoAdsPopup();
    // A new device day (local date) starts the counters again.
    void CheckAndResetDailyTracking();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void CreateCups(int iteration);
    CupSettings OverrideCupSettingsForEliminationRace(const CupSettings& cupSettings, bool isFirstCup) const;
    void UnlockNextCup();
    // The unlocking step of a won cup, for the cup at `index`.
    void UnlockCup(int index);

    int currentCupIndex = 0;
    PlayerPrefsVars::PlayerPrefsInt _iteration{IterationKey, 1, true};
    PlayerPrefsVars::PlayerPrefsInt _currentCupNumber{CurrentCupNumberKey, 1, true};
    PlayerPrefsVars::PlayerPrefsInt _cupsWonToday{CupsWonTodayKey, 0, true};
    PlayerPrefsVars::PlayerPrefsString _lastTrackedDate{LastTrackedDateKey, "", true};
    PlayerPrefsVars::PlayerPrefsBool _firstCupPopupShownToday{FirstCupPopupShownTodayKey, false, true};
    PlayerPrefsVars::PlayerPrefsBool _thirdCupPopupShownToday{ThirdCupPopupShownTodayKey, false, true};
};
