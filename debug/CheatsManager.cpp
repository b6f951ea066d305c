/*
 * Carries out debug operations by calling the singletons that own the state, and skips a call
 * whose singleton does not exist yet. The public cheats ask Allowed first and then do the work or
 * hand it to a static step such as StepLevel or CompleteCupSteps, which do not ask it themselves.
 * Clock moves read the stored offsets, shift them and store them again. Race steps go through
 * StepLevel, which keeps the manager's record, its race number and the saved copy equal.
 * Completing a race from the menu runs as a routine over several frames, guarded by
 * _completingRace.
 */
#include "debug/CheatsManager.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "cards/CardManager.h"
#include "cards/CurrencyCardSettings.h"
#include "collection/ChestRoomPopup.h"
#include "collection/ChestroomController.h"
#include "core/components/LanguageManager.h"
#include "core/currency/CurrencyManager.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/time/RealDateTime.h"
#include "course/LevelManager.h"
#include "debug/CheatClock.h"
#include "debug/DebugConsoleSettings.h"
#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventSkinSetter.h"
#include "events/EventsPageManager.h"
#include "events/JurassicRaceManager.h"
#include "events/WeeklyEventManager.h"
#include "modes/CupData.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerUpsManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"

using engine::system::Format;
using engine::system::TimeSpan;
using Trevant::Features::Cards::CardManager;

namespace {

constexpr auto Cheat = Tracking::TransactionPlacement::cheat;

// A negative race number marks a manager that has no record yet, so the manager existing is not
// enough.
bool HasRaceRecord() {
    const RaceManager* race = RaceManager::Instance();
    return race && race->RaceNumber() >= 0;
}

}  // namespace

bool CheatsManager::Allowed(const char* operation) {
    if (DebugConsoleSettings::Enabled()) return true;
    engine::Log::Warning(Format("Cheat {0} refused: the debug console is switched off.", operation));
    return false;
}

void CheatsManager::Start() { *IsInitialized = true; }

int CheatsManager::CurrentLevel() {
    const RaceManager* race = RaceManager::Instance();
    // Race numbers start at 0 and shown levels at 1, so RaceNum 0 reads as level 1 and 0 is left
    // free to mean no record.
    return race && HasRaceRecord() ? race->RaceSettings.RaceNum + 1 : 0;
}

int CheatsManager::CurrentCupIndex() {
    CupManager* cups = CupManager::Instance();
    return cups ? cups->GetCurrentCupIndex() + 1 : 0;
}

CupData* CheatsManager::CurrentCup() {
    CupManager* cups = CupManager::Instance();
    return cups ? cups->CurrentCup() : nullptr;
}

// ---- clock ----

void CheatsManager::MoveClock(TimeSpan delta) { CheatClock::Store(CheatClock::Stored().MovedBy(delta)); }

void CheatsManager::SetRealTimeOffset(float hours, float minutes, float seconds) {
    if (!Allowed("SetRealTimeOffset")) return;
    CheatClock::Store({hours, minutes, seconds});
}

void CheatsManager::ResetTimeToReal() {
    if (!Allowed("ResetTimeToReal")) return;
    CheatClock::Store({});
}

void CheatsManager::JumpToEventStart() {
    if (!Allowed("JumpToEventStart")) return;
    const auto now = RealDateTime::ComputeLocalNow(RealDateTime::UtcNow());
    // The gap to the target is added to the offsets already stored, not put in their place, so
    // repeated jumps build on each other.
    MoveClock(CheatClock::GetNextFriday(now) - now);
}

void CheatsManager::JumpToEventEnd() {
    if (!Allowed("JumpToEventEnd")) return;
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    const float remaining = weekly ? weekly->TimeRemainingToEventFinish() : 0.0f;
    CheatClock offsets = CheatClock::Stored();
    // Seconds take the whole gap without carrying into minutes: with 3,630 seconds left, 3,600 are
    // added, and the next MovedBy turns them into an hour. With less than 30 seconds left the
    // added value is negative and the clock moves back to the same mark.
    offsets.seconds += remaining - 30.0f;
    CheatClock::Store(offsets);
}

void CheatsManager::JumpToBetweenEvents() {
    if (!Allowed("JumpToBetweenEvents")) return;
    const auto now = RealDateTime::ComputeLocalNow(RealDateTime::UtcNow());
    MoveClock(CheatClock::GetBetweenEventsTime(now) - now);
}

void CheatsManager::FastForwardHours(int hours) {
    if (!Allowed("FastForwardHours")) return;
    // Widened to 64 bits before multiplying, since tick counts outgrow an int. A negative count
    // moves the clock back.
    MoveClock(TimeSpan::FromTicks(static_cast<std::int64_t>(hours) * TimeSpan::TicksPerHour));
    // Both refreshes come after the new offsets are stored, and the clock goes before the
    // opponents, whose progress is then brought up to the moved time.
    if (auto* clock = RealDateTime::Instance()) clock->UpdateTime();
    if (auto* weekly = WeeklyEventManager::Instance()) weekly->UpdateAllOpponentProgress();
}

// ---- races and cups ----

bool CheatsManager::StepLevel(int delta, const char* logFormat) {
    RaceManager* race = RaceManager::Instance();
    if (!race) return false;
    RaceSettings& record = race->RaceSettings;
    // Checked before any write, so a step below race 0 leaves record, manager and storage as they
    // were. From race 2, a delta of -3 is refused, not cut to 0.
    if (record.RaceNum + delta < 0) return false;
    record.RaceNum += delta;
    // The order carries the new number outward: live record, manager, stored settings, then the
    // flush that makes it last past a restart.
    race->RaceNumber(record.RaceNum);
    DataManager::SetRaceSettings(record);
    engine::storage::KeyValueStore::Save();
    engine::Log::Info(Format(logFormat, record.RaceNum + 1));
    return true;
}

void CheatsManager::IncrementLevel() {
    if (Allowed("IncrementLevel")) StepLevel(1, "Level increased to {0}");
}

void CheatsManager::DecrementLevel() {
    if (Allowed("DecrementLevel")) StepLevel(-1, "Level decreased to {0}");
}

void CheatsManager::SetLevel(int level) {
    if (!Allowed("SetLevel") || level < 0) return;
    RaceManager* race = RaceManager::Instance();
    if (!race) return;
    // The level here counts from 0: SetLevel(4) at race 9 becomes a step of -5, and the log reads
    // "Level set to 5".
    StepLevel(level - race->RaceSettings.RaceNum, "Level set to {0}");
}

void CheatsManager::AddCupSteps() {
    // The three parts do not depend on each other's outcome: cup progress and the missions report
    // still run when the race step returns false.
    StepLevel(1, "Level increased to {0}");
    if (auto* cups = CupManager::Instance()) cups->AddCurrentCupProgress();
    RaceManager::MissionsReport(0, true);
}

void CheatsManager::AddCupProgress() {
    if (Allowed("AddCupProgress")) AddCupSteps();
}

void CheatsManager::ResetCupSteps() {
    CupManager* cups = CupManager::Instance();
    const CupData* cup = cups ? cups->CurrentCup() : nullptr;
    // Progress counts from 1, so a cup at progress 4 lies three races past its start and the loop
    // steps back three. It is read before the reset below, which would change it.
    const int steps = cup ? cup->GetProgress() - 1 : 0;
    for (int i = 0; i < steps; ++i) StepLevel(-1, "Level decreased to {0}");
    if (cups) cups->ResetCurrentCupProgress();
}

void CheatsManager::ResetCupProgress() {
    if (Allowed("ResetCupProgress")) ResetCupSteps();
}

void CheatsManager::CompleteCupSteps() {
    if (FeatureManager::Configuration().CupRoulette) {
        if (auto* roulette = Trevant::Features::CupRoulette::CupRouletteManager::Instance())
            roulette->wasCurrentCupFailedOrLeft = false;
        if (!HasRaceRecord()) {
            engine::Log::Error(
                "RaceManager is not Initialized on game start for thus feature (empty main menu, no level generated, you "
                "need to press play button at least once before using CompleteCup cheat with level and race num "
                "incrimentation)");
            return;
        }
    }
    CupManager* cups = CupManager::Instance();
    if (const CupData* cup = cups ? cups->CurrentCup() : nullptr) {
        // Counts the race now due as well: 5 levels at progress 2 give 5 - 2 + 1 = 4 steps, which
        // lands on the first race after the cup. The count is taken before CompleteCurrentCup can
        // move the cup on.
        const int remaining = cup->Settings.levels - cup->GetProgress() + 1;
        for (int i = 0; i < remaining; ++i) StepLevel(1, "Level increased to {0}");
    }
    if (cups) cups->CompleteCurrentCup();
}

void CheatsManager::CompleteCup() {
    if (Allowed("CompleteCup")) CompleteCupSteps();
}

void CheatsManager::RestartCurrentLevel() {
    if (!Allowed("RestartCurrentLevel")) return;
    auto restart = [] {
        if (auto* game = GameManager::Instance()) game->OnExitFromFailureClick();
    };
    // Leaves the level by the same call as the exit after a failure. With HybridMeta the loading
    // view is given that call and a test for a loaded level; otherwise it runs directly.
    if (!FeatureManager::Configuration().HybridMeta) {
        restart();
        return;
    }
    Trevant::Common::View::LoadingView::Show(
        restart,
        [] {
            const LevelManager* level = LevelManager::Instance();
            return level && level->IsLoaded();
        },
        false, true);
}

void CheatsManager::CompleteEliminationRace(int playerPosition) {
    // _completingRace drops repeated presses while a routine from an earlier one is still waiting.
    if (!Allowed("CompleteEliminationRace") || _completingRace) return;
    if (*GameManager::GameStarted) {
        if (auto* round = Trevant::Features::EliminationRace::EliminationRaceManager::Instance())
            round->ForceCompleteRace(playerPosition);
        return;
    }
    _completingRace = true;
    StartRoutine(CompleteRaceFromMenu(playerPosition));
}

// Starts a race as the start button would, waits a second, then until the game reports it has
// started, then two more seconds before forcing the result. The round manager is looked up after
// the waits because it may not have existed when the routine began.
engine::Routine CheatsManager::CompleteRaceFromMenu(int playerPosition) {
    if (auto* game = GameManager::Instance()) game->GameStartBtn();
    co_await engine::WaitForSeconds{1.0f};
    const engine::WaitUntil started([] { return *GameManager::GameStarted; });
    co_await started;
    co_await engine::WaitForSeconds{2.0f};
    if (auto* round = Trevant::Features::EliminationRace::EliminationRaceManager::Instance())
        round->ForceCompleteRace(playerPosition);
    // Cleared as the last step, so IsCompletingRace stays true through all the waits.
    _completingRace = false;
}

// ---- wallet, cards, keys, power-ups ----

void CheatsManager::SetLanguage(const std::string& language) {
    if (!Allowed("SetLanguage")) return;
    if (auto* languages = LanguageManager::Instance()) languages->SetLanguage(language);
}

// The currency comes as an int and is cast back here; the log format must have {0} for the amount
// and name the currency itself.
void CheatsManager::AddCurrency(int type, int amount, const char* logFormat) {
    if (auto* wallet = CurrencyManager::Instance()) wallet->AddBalance(static_cast<CurrencyType>(type), amount, Cheat);
    engine::Log::Info(Format(logFormat, amount));
}

void CheatsManager::AddCoins(int amount) {
    if (Allowed("AddCoins")) AddCurrency(static_cast<int>(CurrencyType::Coins), amount, "Added {0} coins");
}

void CheatsManager::AddGems(int amount) {
    if (Allowed("AddGems")) AddCurrency(static_cast<int>(CurrencyType::Gems), amount, "Added {0} gems");
}

void CheatsManager::AddSkipIts(int amount) {
    if (Allowed("AddSkipIts")) AddCurrency(static_cast<int>(CurrencyType::SkipIts), amount, "Added {0} skipits");
}

void CheatsManager::AddXP(int amount) {
    if (Allowed("AddXP")) AddCurrency(static_cast<int>(CurrencyType::XP), amount, "Added {0} xp");
}

void CheatsManager::RestLeaguesProgress() {
    if (!Allowed("RestLeaguesProgress")) return;
    if (auto* leagues = Trevant::Features::Leagues::LeaguesManager::Instance()) leagues->ResetProgress();
    engine::Log::Info("Reset leagues progress");
}

void CheatsManager::AddCardCount(const std::string& cardName, int count) {
    if (!Allowed("AddCardCount")) return;
    CardManager* cards = CardManager::Instance();
    const CardManager::Card card = cards ? cards->GetCardDataByName(cardName) : nullptr;
    // A null card also stands for a missing manager, so cards can be used below without its own
    // check. An unknown name ends here with no log line.
    if (!card) return;
    cards->AddCardCount(card->Settings().id, count, "default");
    engine::Log::Info(Format("Added {0} {1} cards", count, cardName));
}

void CheatsManager::UnlockAllCards() {
    if (!Allowed("UnlockAllCards")) return;
    if (auto* cards = CardManager::Instance()) cards->UnlockAllCards();
    engine::Log::Info("Unlocked all cards");
}

void CheatsManager::UnlockAllCommonCard() {
    if (!Allowed("UnlockAllCommonCard")) return;
    if (auto* cards = CardManager::Instance()) cards->UnlockAllCardsOfRarity(CardRarity::Common);
    engine::Log::Info("Unlocked all common cards");
}

void CheatsManager::UnlockAllRareCard() {
    if (!Allowed("UnlockAllRareCard")) return;
    if (auto* cards = CardManager::Instance()) cards->UnlockAllCardsOfRarity(CardRarity::Rare);
    engine::Log::Info("Unlocked all rare cards");
}

void CheatsManager::UnlockAllEpicCard() {
    if (!Allowed("UnlockAllEpicCard")) return;
    if (auto* cards = CardManager::Instance()) cards->UnlockAllCardsOfRarity(CardRarity::Epic);
    engine::Log::Info("Unlocked all epic cards");
}

// Draws a pack and gives out its content at once: an item raises its card's count by one, a
// currency card pays its value into the wallet. Each non-null entry also adds a line to the one
// log message written at the end.
void CheatsManager::DropCardPack(CardRarity rarity) {
    using Trevant::Features::Cards::CardDataType;
    if (!Allowed("DropCardPack")) return;
    CardManager* cards = CardManager::Instance();
    if (!cards) return;
    const auto drop = cards->DropCards(rarity);
    const std::size_t count = drop ? drop->size() : 0;
    std::string lines;
    if (drop) {
        for (const auto& wrapper : *drop) {
            const auto& card = wrapper.CardData;
            if (!card) continue;
            const CardSettings& settings = card->Settings();
            std::string line = Format("{0}: {1}, ({2})", settings.name, engine::system::Enum<CardType>::ToString(settings.type),
                                      engine::system::Enum<CardRarity>::ToString(settings.rarity));
            if (card->DataType() == CardDataType::Item) {
                cards->AddCardCount(settings.id, 1, "default");
            } else if (card->DataType() == CardDataType::Currency) {
                // Amount and currency type are read from the currency settings, so the base
                // reference is cast; if the cast fails the card is listed but nothing is paid.
                if (const auto* currency = dynamic_cast<const CurrencyCardSettings*>(&settings)) {
                    line += Format(" {0}: {1}", engine::system::Enum<CurrencyType>::ToString(currency->currencyType),
                                   currency->value);
                    if (auto* wallet = CurrencyManager::Instance())
                        wallet->AddBalance(currency->currencyType, currency->value, Cheat);
                }
            }
            lines += line + "\n";
        }
    }
    engine::Log::Info(Format("[Card Pack] Dropped {0} cards from rarity pack {1}:\n{2}", static_cast<int>(count),
                             engine::system::Enum<CardRarity>::ToString(rarity), lines));
}

void CheatsManager::CollectThreeKeys() {
    if (Allowed("CollectThreeKeys")) ChestroomController::KeysCount(3);
}

void CheatsManager::OpenChestRoom() {
    ChestroomController::KeysCount(3);
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenPopup<ChestRoomPopup>();
}

void CheatsManager::ShowChestRoom() {
    if (Allowed("ShowChestRoom")) OpenChestRoom();
}

void CheatsManager::ResetPowerUpsProgression() {
    if (!Allowed("ResetPowerUpsProgression")) return;
    // Keys go before the widgets refresh, so a widget that reads progress again finds it gone.
    for (const PowerUpType type : engine::system::Enum<PowerUpType>::Values())
        engine::storage::KeyValueStore::DeleteKey(PowerUpsManager::GetPlayerPrefPowerUpKey(type));
    for (PowerUpWidget* widget : engine::Object::FindObjectsOfType<PowerUpWidget>(true)) widget->RefreshWidget();
}

void CheatsManager::ResetPowerUpsV2Progression() {
    // Allowed is asked first, so a closed console is warned about; an inactive V2 just returns in
    // silence. The two V2 operations below follow the same order.
    if (!Allowed("ResetPowerUpsV2Progression") || !PowerUpsManager::Config().IsV2) return;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->ResetAllPowerUpsV2();
}

void CheatsManager::MaxOutAllPowersUpsV2Progression() {
    if (!Allowed("MaxOutAllPowersUpsV2Progression") || !PowerUpsManager::Config().IsV2) return;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->MaxOutAllPowerUpsV2();
}

void CheatsManager::UpgradePowerUpV2(PowerUpType type) {
    if (!Allowed("UpgradePowerUpV2") || !PowerUpsManager::Config().IsV2) return;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->UpgradePowerUpV2(type);
}

// ---- timed events ----

void CheatsManager::ShowEventsPage() {
    if (!Allowed("ShowEventsPage")) return;
    // Raised before the event is initialised and the page shown, so both run with the page forced
    // open.
    IsEventsPageCheatActivated = true;
    if (auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance()) jurassic->Initialize();
    if (auto* page = EventsPageManager::Instance()) page->ShowScreen();
}

void CheatsManager::AddJurassicProgressByPlayerIndex(int index, int amount) {
    if (!Allowed("AddJurassicProgressByPlayerIndex")) return;
    if (auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance())
        jurassic->AddProgressByPlayerIndex(index, amount);
}

void CheatsManager::AddCollectProgressByPlayerIndex(int index, int amount) {
    if (!Allowed("AddCollectProgressByPlayerIndex")) return;
    if (auto* event = Trevant::Features::CollectToWinEvent::CollectToWinEventManager::Instance())
        event->AddProgressByPlayerIndex(index, amount);
}

void CheatsManager::CollectToWinNextCollectible() {
    if (!Allowed("CollectToWinNextCollectible")) return;
    // The index moves first, so the skin is set after the change; without an event or a setter
    // just the index changes.
    Trevant::Features::CollectToWinEvent::CollectToWinSkin::IncreaseCollectibleIndex();
    auto* event = Trevant::Features::CollectToWinEvent::CollectToWinEventManager::Instance();
    if (auto* setter = event ? event->SkinSetter() : nullptr)
        setter->SetSkin(event->Config().Skin(), true);
}

// ---- reset ----

void CheatsManager::ResetAllSettings() {
    namespace fs = std::filesystem;
    if (!Allowed("ResetAllSettings")) return;
    // The manager keeps its record in memory, which wiping the stored keys does not reach, so it
    // is set to race 0 here. Without a manager the stored record alone is changed.
    if (RaceManager* race = RaceManager::Instance()) {
        race->RaceSettings.RaceNum = 0;
        race->RaceNumber(0);
        DataManager::SetRaceSettings(race->RaceSettings);
    } else {
        RaceSettings record = DataManager::GetRaceSettings();
        record.RaceNum = 0;
        DataManager::SetRaceSettings(record);
    }
    engine::storage::KeyValueStore::DeleteAll();
    engine::storage::KeyValueStore::Save();

    // Only the entries directly inside the folder are looked at; DataFolder refuses anything that
    // leaves it, and a link is unlinked where it stands, its target untouched.
    const engine::storage::DataFolder folder = engine::storage::DataFolder::Persistent();
    // Logs, then throws, so the first failure ends the wipe: later entries stay, while the stored
    // keys are already gone by then.
    auto fail = [](const std::string& what) {
        engine::Log::Error(what);
        throw std::runtime_error(what);
    };
    std::error_code ec;
    std::vector<std::string> links;
    // symlink_status does not follow a link, so a root that is itself a link is not listed;
    // neither is a missing one.
    if (fs::is_directory(fs::symlink_status(folder.Root(), ec))) {
        // Names are gathered first and removed afterwards, since it is unspecified whether an
        // iterator sees entries removed during the walk.
        for (fs::directory_iterator it(folder.Root(), ec), end; !ec && it != end; it.increment(ec))
            if (it->is_symlink(ec)) links.push_back(it->path().filename().string());
    }
    for (const std::string& name : links) {
        std::error_code removeError;
        fs::remove(folder.Root() / name, removeError);
        if (removeError) fail(Format("Could not delete the link {0}.", (folder.Root() / name).string()));
    }
    for (const std::string& name : folder.EnumerateFiles())
        if (!folder.DeleteFile(name)) fail(Format("Could not delete the file {0}.", name));
    for (const std::string& name : folder.EnumerateFolders())
        if (!folder.DeleteFolder(name)) fail(Format("Could not delete the folder {0}.", name));
    engine::Log::Info("Reset all settings");
}
