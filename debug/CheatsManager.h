#pragma once

#include <string>

#include "cards/CardRarity.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "platform/system/TimeSpan.h"
#include "powerups/PowerUpType.h"

class CupData;

// The operations behind the debug console pages: the game clock, races and cups, currencies,
// cards, chest-room keys, power-ups, the timed events and a wipe of stored progress. Each one
// changes state through the owning subsystem and reports in the log. Every operation refuses to
// run unless the debug console is switched on (DebugConsoleSettings).
class CheatsManager : public SingletonMB<CheatsManager> {
public:
    // The Cheats page's icon, by picture name.
    std::string MenuIcon = "CheatsMenuIcon";
    // True from the manager's first frame on.
    static inline engine::WorldLocal<bool> IsInitialized{false};
    // Forces the events page and its events open; set by ShowEventsPage, never cleared.
    bool IsEventsPageCheatActivated = false;

    // The stored race number + 1, or 0 without a race record.
    static int CurrentLevel();
    // The current cup's position + 1, or 0 without a cup manager.
    static int CurrentCupIndex();
    static CupData* CurrentCup();

    // ---- clock ----
    void SetRealTimeOffset(float hours, float minutes, float seconds);
    void ResetTimeToReal();
    void JumpToEventStart();
    void JumpToEventEnd();
    void JumpToBetweenEvents();
    void FastForwardHours(int hours);

    // ---- races and cups ----
    void IncrementLevel();
    void DecrementLevel();
    void SetLevel(int level);
    void AddCupProgress();
    void ResetCupProgress();
    void CompleteCup();
    void RestartCurrentLevel();
    void CompleteEliminationRace(int playerPosition);
    bool IsCompletingRace() const { return _completingRace; }

    // ---- wallet, cards, keys, power-ups ----
    void SetLanguage(const std::string& language);
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddSkipIts(int amount);
    void AddXP(int amount);
    void RestLeaguesProgress();
    void AddCardCount(const std::string& cardName, int count);
    void UnlockAllCards();
    void UnlockAllCommonCard();
    void UnlockAllRareCard();
    void UnlockAllEpicCard();
    void DropCardPack(CardRarity rarity);
    void CollectThreeKeys();
    void ShowChestRoom();
    void ResetPowerUpsProgression();
    void ResetPowerUpsV2Progression();
    void MaxOutAllPowersUpsV2Progression();
    void UpgradePowerUpV2(PowerUpType type);

    // ---- timed events ----
    void ShowEventsPage();
    void AddJurassicProgressByPlayerIndex(int index, int amount);
    void AddCollectProgressByPlayerIndex(int index, int amount);
    // The next pick-up of the collect-to-win event's skin, shown on its views at once.
    void CollectToWinNextCollectible();

    // Wipes every stored key and everything inside the persistent data folder. Links found there
    // are removed as links, never followed. A file that cannot be deleted is logged and thrown.
    void ResetAllSettings();

    // The level step shared with the options console: the race number moves by `delta` (never
    // below 0), the race manager takes it, the record is stored and the store flushed. False
    // when nothing moved.
    static bool StepLevel(int delta, const char* logFormat);
    // AddCupProgress's logic, shared with the options console.
    static void AddCupSteps();
    // CompleteCup's logic, shared with the options console.
    static void CompleteCupSteps();
    // ResetCupProgress's logic, shared with the options console.
    static void ResetCupSteps();
    // ShowChestRoom's logic, shared with the options console: three keys, then the chest room.
    static void OpenChestRoom();

protected:
    void Start() override;

private:
    // False (with a warning) while the debug console is off.
    static bool Allowed(const char* operation);
    static void MoveClock(engine::system::TimeSpan delta);
    void AddCurrency(int type, int amount, const char* logFormat);
    engine::Routine CompleteRaceFromMenu(int playerPosition);

    bool _completingRace = false;
};
