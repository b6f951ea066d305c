/*
 * Backs the entries of the options console. RegisterOptions binds names to members in the type
 * registry, and Entries lists the same names with a category and an optional range, so a new entry
 * belongs in both. Each action and setter checks the debug switch first and does nothing while it
 * is off; the getters read without that check. The work itself is handed to the managers, and
 * where one is fetched here and does not exist, a getter gives 0 and a setter does nothing.
 */
#include "debug/DebugConsoleOptions.h"

#include "cards/CardManager.h"
#include "collection/ChestroomController.h"
#include "core/currency/CurrencyManager.h"
#include "debug/CheatsManager.h"
#include "debug/DebugConsoleSettings.h"
#include "modes/CupManager.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/TypeRegistry.h"
#include "powerups/PowerUpsManager.h"

namespace {

// The range shared by the five numeric entries. It is only passed along with the entries: the
// setters below do not clamp to it, so a value from any other caller reaches the manager
// unchanged.
constexpr std::pair<double, double> Amounts{1.0, 9999999.0};

// A result of 0 can mean an empty balance or no wallet yet, so the console can read its values
// before the CurrencyManager exists.
int Balance(CurrencyType type) {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(type) : 0;
}

void SetBalance(CurrencyType type, int value) {
    if (!DebugConsoleSettings::Enabled()) return;
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->SetBalance(type, value, Tracking::TransactionPlacement::cheat);
}

// Asks the setting at every call instead of caching it, so switching the tools off also disarms
// entries that are already registered.
bool On() { return DebugConsoleSettings::Enabled(); }

}  // namespace

void DebugConsoleOptions::RegisterOptions() {
    using engine::system::TypeRegistry;
    using D = DebugConsoleOptions;
    // The registry outlives a single caller, so a repeated call finds the type there and leaves
    // before binding its members a second time.
    if (TypeRegistry::Find<D>()) return;
    // A property's getter and setter share one name, so the casts pick the overload: the const one
    // without arguments reads, the one taking an int writes.
    TypeRegistry::Register<D>("DebugConsoleOptions")
        .Method("ResetData", &D::ResetData)
        .Method("AddAllPowerUpUpgrades", &D::AddAllPowerUpUpgrades)
        .Property("SetCoins", static_cast<int (D::*)() const>(&D::SetCoins), static_cast<void (D::*)(int)>(&D::SetCoins))
        .Property("SetDiamonds", static_cast<int (D::*)() const>(&D::SetDiamonds),
                  static_cast<void (D::*)(int)>(&D::SetDiamonds))
        .Property("SetSkipits", static_cast<int (D::*)() const>(&D::SetSkipits),
                  static_cast<void (D::*)(int)>(&D::SetSkipits))
        .Property("SetXp", static_cast<int (D::*)() const>(&D::SetXp), static_cast<void (D::*)(int)>(&D::SetXp))
        .Method("AddCupProgress", &D::AddCupProgress)
        .Method("ResetCupProgress", &D::ResetCupProgress)
        .Method("ResetCups", &D::ResetCups)
        .Method("CompleteCup", &D::CompleteCup)
        .Property("SetCup", static_cast<int (D::*)() const>(&D::SetCup), static_cast<void (D::*)(int)>(&D::SetCup))
        .Method("UnlockAllSkinsFloatiesAndGliders", &D::UnlockAllSkinsFloatiesAndGliders)
        .Method("CollectThreeKeys", &D::CollectThreeKeys)
        .Method("ShowChestRoom", &D::ShowChestRoom);
}

// Entries bound as properties carry a range, while those bound as methods pass nullopt because
// they take no value.
std::vector<engine::console::OptionEntry> DebugConsoleOptions::Entries() {
    return {{"ResetData", "aa_Main Cheats", std::nullopt},
            {"AddAllPowerUpUpgrades", "aa_Main Cheats", std::nullopt},
            {"SetCoins", "a_ECONOMY", Amounts},
            {"SetDiamonds", "a_ECONOMY", Amounts},
            {"SetSkipits", "a_ECONOMY", Amounts},
            {"SetXp", "a_ECONOMY", Amounts},
            {"AddCupProgress", "Cup", std::nullopt},
            {"ResetCupProgress", "Cup", std::nullopt},
            {"ResetCups", "Cup", std::nullopt},
            {"CompleteCup", "Cup", std::nullopt},
            {"SetCup", "Cup", Amounts},
            {"UnlockAllSkinsFloatiesAndGliders", "", std::nullopt},
            {"CollectThreeKeys", "", std::nullopt},
            {"ShowChestRoom", "", std::nullopt}};
}

// Empties the whole key-value store, not just what the cheats changed. Managers already running
// are not reset here, which is why the message asks for a reload.
void DebugConsoleOptions::ResetData() {
    if (!On()) return;
    engine::storage::KeyValueStore::DeleteAll();
    engine::Log::Error("Data reset, Reload the game");
}

void DebugConsoleOptions::AddAllPowerUpUpgrades() {
    if (!On()) return;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->MaxOutAllPowerUpsV2();
}

int DebugConsoleOptions::SetCoins() const { return Balance(CurrencyType::Coins); }
void DebugConsoleOptions::SetCoins(int value) { SetBalance(CurrencyType::Coins, value); }
// What the console calls diamonds is held in the wallet as Gems.
int DebugConsoleOptions::SetDiamonds() const { return Balance(CurrencyType::Gems); }
void DebugConsoleOptions::SetDiamonds(int value) { SetBalance(CurrencyType::Gems, value); }
int DebugConsoleOptions::SetSkipits() const { return Balance(CurrencyType::SkipIts); }
void DebugConsoleOptions::SetSkipits(int value) { SetBalance(CurrencyType::SkipIts, value); }
int DebugConsoleOptions::SetXp() const { return Balance(CurrencyType::XP); }
void DebugConsoleOptions::SetXp(int value) { SetBalance(CurrencyType::XP, value); }

// Steps within a cup go through CheatsManager, whereas ResetCups and SetCup act on the CupManager
// directly.
void DebugConsoleOptions::AddCupProgress() {
    if (On()) CheatsManager::AddCupSteps();
}

void DebugConsoleOptions::ResetCupProgress() {
    if (On()) CheatsManager::ResetCupSteps();
}

void DebugConsoleOptions::ResetCups() {
    if (!On()) return;
    if (auto* cups = CupManager::Instance()) cups->HardResetCupProgress();
}

void DebugConsoleOptions::CompleteCup() {
    if (On()) CheatsManager::CompleteCupSteps();
}

// Without a manager this gives 0, one below the minimum of 1 that the entry offers.
int DebugConsoleOptions::SetCup() const {
    const CupManager* cups = CupManager::Instance();
    return cups ? cups->CurrentCupNumber() : 0;
}

void DebugConsoleOptions::SetCup(int value) {
    if (!On()) return;
    if (auto* cups = CupManager::Instance()) cups->SetCurrentCup(value);
}

// One call on the card manager does the whole unlock; nothing here tells skins, floaties and
// gliders apart.
void DebugConsoleOptions::UnlockAllSkinsFloatiesAndGliders() {
    if (!On()) return;
    if (auto* cards = Trevant::Features::Cards::CardManager::Instance()) cards->UnlockAllCards();
    engine::Log::Info("Unlocked all cards");
}

void DebugConsoleOptions::CollectThreeKeys() {
    if (On()) ChestroomController::KeysCount(3);
}

void DebugConsoleOptions::ShowChestRoom() {
    if (On()) CheatsManager::OpenChestRoom();
}
