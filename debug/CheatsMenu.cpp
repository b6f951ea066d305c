/*
 * Builds the debug page: InitScreen adds foldouts with labels and buttons, and each button carries
 * a handler that runs when pressed. Handlers look up their singletons at that moment instead of
 * holding pointers from build time, so a press with nothing there does nothing. Typed numbers and
 * enum values go through CheatInput, and text it refuses is logged and changes nothing. Many
 * handlers then call CheatsManager through WithCheats, while others talk to the subsystem itself.
 * The mission and flight preset sections depend on what exists when the page is built.
 */
#include "debug/CheatsMenu.h"

#include "collection/missions/MissionsData.h"
#include "collection/missions/MissionsManager.h"
#include "core/features/FeatureManager.h"
#include "core/quality/QualityController.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "course/Environment3DOptimizer.h"
#include "course/WaterAnimation.h"
#include "debug/CheatInput.h"
#include "debug/CheatsManager.h"
#include "debug/DrawCallCounter.h"
#include "debug/FPSCounter.h"
#include "events/WeeklyEventManager.h"
#include "modes/CupData.h"
#include "modes/LeaguesManager.h"
#include "platform/console/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Format.h"
#include "racers/CharRigidController.h"
#include "racers/FlyController.h"
#include "racers/PlayerController.h"
#include "racers/PlayerCharController.h"
#include "race/GameManager.h"

using engine::system::Format;

namespace {

CheatsManager* Cheats() { return CheatsManager::Instance(); }

// Runs the operation on the manager when there is one.
template <class Fn>
void WithCheats(Fn&& fn) {
    if (CheatsManager* cheats = Cheats()) fn(*cheats);
}

// Returns nothing, so a handler can log and leave in one return statement.
void Refused(const char* control, const std::string& text, const char* expected) {
    engine::Log::Warning(Format("{0}: '{1}' is not {2}; nothing changed.", control, text, expected));
}

// An input whose empty field means `fallback` and whose text must be an integer.
void IntegerInput(engine::console::Screen& screen, const char* label, const char* placeholder, int fallback,
                  void (CheatsManager::*operation)(int)) {
    // The handler keeps the label pointer, not a copy of its text, so the label must outlive the
    // button, as a string literal does. An empty field runs the operation with the fallback; "abc"
    // is refused.
    screen.ButtonWithInput(label, placeholder, [label, fallback, operation](const std::string& text) {
        const std::optional<int> n = CheatInput::IntegerOr(text, fallback);
        if (!n) return Refused(label, text, "a whole number");
        WithCheats([&](CheatsManager& cheats) { (cheats.*operation)(*n); });
    });
}

Controller::FlyController* PlayerFlyController() {
    // Each link of the chain may be missing, for instance before a player exists; the first null
    // runs through to the result, and callers treat that as no flight control.
    const PlayerController* player = PlayerController::Instance();
    const Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    const Controller::CharRigidController* body = racer ? racer->GetCharRigidController() : nullptr;
    return body ? body->flyController.get() : nullptr;
}

// Zero gives no text at all, so a preset with zero gravity shows just its speed; 2.50 gives "G:
// 2.5".
std::string GravityText(float gravity) { return gravity == 0.0f ? std::string() : Format("G: {0:0.##}", gravity); }

std::string LevelsText() {
    // Before the manager's Start the race and cup data may not be there, so no numbers are shown.
    if (!*CheatsManager::IsInitialized) return "Loading...";
    const CupData* cup = CheatsManager::CurrentCup();
    // With race number 12, cup index 2, progress 3 and 5 levels this reads "Level 13, Cup 3: ",
    // the cup's name, then " - 3/5". Without a cup the name is empty and the end is 0/0.
    return Format("Level {0}, Cup {1}: {2} - {3}/{4}", CheatsManager::CurrentLevel(), CheatsManager::CurrentCupIndex(),
                  cup ? cup->GetNameWithoutIteration() : std::string(), cup ? cup->GetProgress() : 0,
                  cup ? cup->Settings.levels : 0);
}

std::string TimeText() {
    const std::string device = DateTimeUtility::DateTimeToStringFormat(engine::system::DeviceClock::UtcNow().ToLocalTime());
    return "Local Time: " + device + "\nReal Time: " +
           (RealDateTime::IsSynced() ? RealDateTime::LocalNowString() : std::string("Time sync in progress..."));
}

void MissionControls(engine::console::Screen& screen) {
    using Trevant::Features::Missions::MissionsManager;
    const MissionsManager* missions = MissionsManager::Instance();
    const std::size_t count = missions ? missions->ActiveMissions.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Wraps an action on a mission into a button handler that remembers the index, not the
        // mission. The list may have changed by the time of the press, so manager, range and entry
        // are checked again; a shorter list turns the button into one that does nothing.
        auto onMission = [i](auto&& fn) {
            return [i, fn] {
                MissionsManager* manager = MissionsManager::Instance();
                if (!manager || i >= manager->ActiveMissions.size() || !manager->ActiveMissions[i]) return;
                fn(*manager->ActiveMissions[i]);
            };
        };
        screen.Label("Mission " + std::to_string(i + 1));
        screen.Button("+ Progress", onMission([](auto& mission) { mission.AddProgress(1); }));
        // Adds the full goal, not the missing rest: at 3 of 10 it adds 10, which reaches the goal
        // from any start of 0 or more.
        screen.Button("Complete", onMission([](auto& mission) { mission.AddProgress(mission.GetGoal()); }));
        screen.Button("Reset", onMission([](auto& mission) { mission.ResetProgress(true); }));
    }
}

void WeeklyEventControls(engine::console::Screen& screen) {
    screen.Label("DATE SIMULATION:");
    screen.Button("Jump to Event Start", [] { WithCheats([](CheatsManager& c) { c.JumpToEventStart(); }); });
    screen.Button("Jump to Event End (30s before)", [] { WithCheats([](CheatsManager& c) { c.JumpToEventEnd(); }); });
    screen.Button("Jump to Between Events", [] { WithCheats([](CheatsManager& c) { c.JumpToBetweenEvents(); }); });
    screen.Button("Fast Forward 4 Hours", [] { WithCheats([](CheatsManager& c) { c.FastForwardHours(4); }); });
    screen.Button("Reset to Real Time", [] { WithCheats([](CheatsManager& c) { c.ResetTimeToReal(); }); });
    screen.Label("GAMEPLAY SIMULATION:");
    screen.ButtonWithInput("Add Player Points", "0", [](const std::string& text) {
        // No fallback for an empty field here, unlike the currency inputs: the placeholder is a
        // hint and the text is parsed as it stands.
        const std::optional<int> points = CheatInput::Integer(text);
        if (!points) {
            engine::Log::Error("Invalid input for points. Please enter a valid number.");
            return;
        }
        if (auto* weekly = WeeklyEventManager::Instance()) weekly->AddPlayerPoints(*points);
    });
    screen.Label("RESET:");
    // Turns an action on the weekly event model into a handler that fetches the model at the press
    // and skips the action when manager or model is missing.
    auto onModel = [](auto&& fn) {
        return [fn] {
            const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
            if (WeeklyEventModel* model = weekly ? weekly->Model() : nullptr) fn(*model);
        };
    };
    screen.Button("Reset Progressive Rewards",
                  onModel([](WeeklyEventModel& model) { model.SetLastCollectedProgressiveRewardIndex(-1); }));
    screen.Button("Reset Double Reward",
                  onModel([](WeeklyEventModel& model) { model.SetDoubleRewardActivationTime(std::nullopt); }));
    screen.Button("Reset Weekly Event", [onModel] {
        // Offsets are cleared first, so the event data is reset with the clock back at real time.
        // onModel only builds a handler, hence the extra call at the end that runs it at once.
        WithCheats([](CheatsManager& c) { c.ResetTimeToReal(); });
        onModel([](WeeklyEventModel& model) { model.AdminResetWeeklyEventData(); })();
    });
}

void FlightPresets(engine::console::Screen& screen) {
    // Without the config or a player at build time the foldout stays empty; it is not filled
    // later, unless the page is built again.
    if (!FeatureManager::Configuration().FlyGlideDiveConfig) return;
    const Controller::FlyController* fly = PlayerFlyController();
    if (!fly) return;
    const auto& presets = fly->flyGlideConfig.Presets;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const auto& preset = presets[i];
        const std::string label = CheatsMenu::PresetLabel(static_cast<int>(i), preset.GlidingSpeed, preset.GlidingGravity,
                                                          preset.DivingSpeed, preset.DivingGravity);
        // The preset is captured by value, since the loop's reference points into the current
        // controller's list, which need not live as long as the button.
        screen.Button(label, [preset, label] {
            // The override goes into the shared configuration first, then the controller present
            // at the press sets itself up again, so that it can take the new values.
            FeatureManager::Configuration().FlyGlideDiveConfig.Config().OverrideFromPreset(preset);
            if (Controller::FlyController* player = PlayerFlyController()) player->SetupRemoteConfig();
            engine::Log::Error("Applied " + label);
        });
    }
}

}  // namespace

std::string CheatsMenu::PresetLabel(int index, float glideSpeed, float glideGravity, float diveSpeed, float diveGravity) {
    // Index 2 with speeds 12.5 and 20 and gravities 0 and 3 gives "Preset 2: Glide S: 12.5  Dive
    // S: 20 G: 3"; the zero gravity leaves two blanks in a row.
    return Format("Preset {0}: Glide S: {1:0.##} {2} Dive S: {3:0.##} {4}", index, glideSpeed, GravityText(glideGravity),
                  diveSpeed, GravityText(diveGravity));
}

// Writes the flag before asking the water objects to set their material, so a choice made from the
// flag uses the new value.
void CheatsMenu::SetWaterShaderEnabled(bool isEnabled) {
    *IWaterShaderEnabled = isEnabled;
    for (WaterAnimation* water : engine::Object::FindObjectsOfType<WaterAnimation>(true)) water->SetMaterial();
}

void CheatsMenu::InitScreen(engine::console::Screen& screen) {
    if (const CheatsManager* cheats = Cheats()) SetIcon(cheats->MenuIcon);

    screen.OpenFoldout("Levels");
    // Handed over as a function, not as finished text, so the label can fetch current values after
    // the page is built.
    screen.Label(std::function<std::string()>(LevelsText));
    screen.ButtonWithInput("Complete Race", "1", [](const std::string& text) {
        const std::optional<int> place = CheatInput::IntegerOr(text, 1);
        if (!place) return Refused("Complete Race", text, "a whole number");
        // Places are typed from 1 and passed on from 0: "3" becomes position 2, and an empty field
        // means the win, position 0.
        WithCheats([&](CheatsManager& c) { c.CompleteEliminationRace(*place - 1); });
    });
    screen.Button("Complete Cup", [] {
        WithCheats([](CheatsManager& c) {
            // The cup comes first, so the restarted level belongs to the new race number; the
            // reset button below keeps the same order.
            c.CompleteCup();
            c.RestartCurrentLevel();
        });
    });
    screen.Button("Reset Cup Progress", [] {
        WithCheats([](CheatsManager& c) {
            c.ResetCupProgress();
            c.RestartCurrentLevel();
        });
    });

    screen.OpenFoldout("Currency");
    IntegerInput(screen, "Add Coins", "100", 100, &CheatsManager::AddCoins);
    IntegerInput(screen, "Add Gems", "100", 100, &CheatsManager::AddGems);
    IntegerInput(screen, "Add SkipIts", "100", 100, &CheatsManager::AddSkipIts);
    IntegerInput(screen, "Add XP", "100", 100, &CheatsManager::AddXP);

    screen.OpenFoldout("Cards");
    screen.ButtonWithInput("Drop Card Pack", "0", [](const std::string& text) {
        // EnumValue refuses empty text, so the default is chosen before it is asked. Names must
        // match in case: "Rare" passes, "rare" does not.
        const std::optional<CardRarity> rarity =
            text.empty() ? std::optional<CardRarity>(CardRarity::Common) : CheatInput::EnumValue<CardRarity>(text);
        if (!rarity) return Refused("Drop Card Pack", text, "a card rarity");
        WithCheats([&](CheatsManager& c) { c.DropCardPack(*rarity); });
    });
    screen.ButtonWithInput("Add Card Count", "Boy 10", [](const std::string& text) {
        const auto parsed = CheatInput::CardCount(text);
        if (!parsed) return Refused("Add Card Count", text, "a card name and a whole number split by one blank");
        WithCheats([&](CheatsManager& c) { c.AddCardCount(parsed->name, parsed->count); });
    });
    screen.Button("Unlock All", [] { WithCheats([](CheatsManager& c) { c.UnlockAllCards(); }); });
    screen.Button("Unlock All Common", [] { WithCheats([](CheatsManager& c) { c.UnlockAllCommonCard(); }); });
    screen.Button("Unlock All Rare", [] { WithCheats([](CheatsManager& c) { c.UnlockAllRareCard(); }); });
    screen.Button("Unlock All Epic", [] { WithCheats([](CheatsManager& c) { c.UnlockAllEpicCard(); }); });

    screen.OpenFoldout("Chest Room");
    screen.Button("Collect Three Keys", [] { WithCheats([](CheatsManager& c) { c.CollectThreeKeys(); }); });
    screen.Button("Show Chest Room", [] { WithCheats([](CheatsManager& c) { c.ShowChestRoom(); }); });

    screen.OpenFoldout("PowerUps");
    screen.Button("Reset Power-ups Progression", [] { WithCheats([](CheatsManager& c) { c.ResetPowerUpsProgression(); }); });
    screen.Button("Reset Power-ups Progression V2",
                  [] { WithCheats([](CheatsManager& c) { c.ResetPowerUpsV2Progression(); }); });
    screen.Button("Max-out Power-ups Progression V2",
                  [] { WithCheats([](CheatsManager& c) { c.MaxOutAllPowersUpsV2Progression(); }); });
    screen.ButtonWithInput("Upgrade Power-up V2", "Shark", [](const std::string& text) {
        // "Shark" is just a hint here: an empty field does nothing and does not upgrade that
        // power-up.
        if (text.empty()) return;
        const std::optional<PowerUpType> type = CheatInput::EnumValue<PowerUpType>(text);
        if (!type) {
            engine::Log::Error("Couldn't parse power-up " + text);
            return;
        }
        WithCheats([&](CheatsManager& c) { c.UpgradePowerUpV2(*type); });
    });

    screen.OpenFoldout("Missions");
    MissionControls(screen);

    screen.OpenFoldout("Weekly Event");
    WeeklyEventControls(screen);

    screen.OpenFoldout("Time");
    screen.Label(std::function<std::string()>(TimeText));
    screen.ButtonWithInput("Set Time Offset", "0 0 0", [](const std::string& text) {
        // "24 0 -30" puts the clock a day ahead less 30 seconds, replacing earlier offsets; an
        // empty field sets all three to 0.
        const auto offset = CheatInput::Offset(text);
        if (!offset) return Refused("Set Time Offset", text, "three numbers split by single blanks (hours minutes seconds)");
        WithCheats([&](CheatsManager& c) { c.SetRealTimeOffset(offset->hours, offset->minutes, offset->seconds); });
    });

    screen.OpenFoldout("Fly Glide Presets");
    FlightPresets(screen);

    screen.OpenFoldout("Other");
    screen.Label(std::function<std::string()>([] { return "Target Frame Rate: " + std::to_string(engine::Time::targetFrameRate()); }));
    screen.ButtonWithInput("Set Target Frame Rate", "60", [](const std::string& text) {
        const std::optional<int> rate = CheatInput::IntegerOr(text, 60);
        if (!rate) return Refused("Set Target Frame Rate", text, "a whole number");
        engine::Time::SetTargetFrameRate(*rate);
    });
    screen.Label(std::function<std::string()>([] { return "Quality Level: " + Trevant::Quality::QualityController::QualityLevelName(); }));
    screen.Button("Increase Quality Level", [] { Trevant::Quality::QualityController::IncreaseQualityLevel(); });
    screen.Button("Decrease Quality Level", [] { Trevant::Quality::QualityController::DecreaseQualityLevel(); });
    screen.ButtonWithInput("Set Language", "English", [](const std::string& text) {
        if (!text.empty()) WithCheats([&](CheatsManager& c) { c.SetLanguage(text); });
    });
    screen.Button("Reset Leagues", [] {
        if (auto* leagues = Trevant::Features::Leagues::LeaguesManager::Instance()) leagues->ResetProgress();
    });
    screen.Button("Reset All", [] { WithCheats([](CheatsManager& c) { c.ResetAllSettings(); }); });

    screen.OpenFoldout("Performance Tests");
    screen.Label(std::function<std::string()>([] {
        const GameManager* game = GameManager::Instance();
        return "Forced Bots Number: " + std::to_string(game ? game->ForceBotCount : 0);
    }));
    screen.ButtonWithInput("Set Bots Number", "32", [](const std::string& text) {
        const std::optional<int> count = CheatInput::Integer(text);
        if (!count) return Refused("Set Bots Number", text, "a whole number");
        GameManager* game = GameManager::Instance();
        if (!game) return;
        // The separate flag lets a forced count of 0 differ from no forced count, though the label
        // above shows just the number.
        game->IsBotCountForced = true;
        game->ForceBotCount = *count;
    });
    screen.CheckboxButton("Enable Water Animation Shader", [](bool on) { SetWaterShaderEnabled(on); }).SetValue(false);
    screen.CheckboxButton("Show FPS Counter", [](bool on) {
        if (FPSCounter* counter = FPSCounter::Instance()) counter->SetActive(on);
    }).SetValue(false);
    screen.CheckboxButton("Show Draw Calls", [](bool on) {
        if (DrawCallCounter* counter = DrawCallCounter::Instance()) counter->SetActive(on);
    }).SetValue(false);
    // Starts from the remote config's setting, where the three boxes above start off.
    screen.CheckboxButton("Enable Runtime Batching", [](bool on) {
        if (Environment3DOptimizer* optimizer = Environment3DOptimizer::Instance()) optimizer->ForceEnable(on);
    }).SetValue(Environment3DOptimizer::IsRemoteConfigEnabled());
    screen.CloseFoldout();
}
