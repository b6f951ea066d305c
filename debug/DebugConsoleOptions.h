#pragma once

#include "platform/console/OptionsConsole.h"

// The game's entries of the options console: a data wipe, power-ups, the wallet's balances, the
// cups and the chest-room keys.
class DebugConsoleOptions {
public:
    // Registers the entries with the type registry (once).
    static void RegisterOptions();
    // The entries in their categories and ranges.
    static std::vector<engine::console::OptionEntry> Entries();

    void ResetData();
    void AddAllPowerUpUpgrades();
    int SetCoins() const;
    void SetCoins(int value);
    int SetDiamonds() const;
    void SetDiamonds(int value);
    int SetSkipits() const;
    void SetSkipits(int value);
    int SetXp() const;
    void SetXp(int value);
    void AddCupProgress();
    void ResetCupProgress();
    void ResetCups();
    void CompleteCup();
    int SetCup() const;
    void SetCup(int value);
    void UnlockAllSkinsFloatiesAndGliders();
    void CollectThreeKeys();
    void ShowChestRoom();
};
