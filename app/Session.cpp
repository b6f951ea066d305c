/*
 * Plays a scripted game session from a JSON description and reports each step as text. Parse turns
 * the JSON into a Script, PrepareLaunch sets up the records and the simulated clock, and Play runs
 * the steps, writing a checkpoint after each one that succeeds. A session can span several
 * launches of the process: the next step and the clock live in KeyValueStore, so a restart step
 * ends Play early and the following launch carries on behind it. PrepareLaunch has to come before
 * Play, because it restores the clock that Play moves on and saves again.
 */
#include "app/Session.h"

#include <algorithm>
#include <cstdlib>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "core/currency/CurrencyManager.h"
#include "modes/CupManager.h"
#include "modes/LeaguesManager.h"
#include "platform/json/Json.h"
#include "platform/kit/Ads.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/HeadlessDriver.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/EnumTable.h"
#include "platform/system/TimeSpan.h"
#include "platform/system/TimeZone.h"
#include "platform/ui/testing/UiDriver.h"
#include "ui/UIManager.h"
#include "ui/views/UIScreen.h"

namespace {

using engine::storage::KeyValueStore;
using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;

// After a button or a screen, the frames its transition takes before the next action.
constexpr int kSettleFrames = 30;

// A missing CurrencyManager counts as a balance of 0, so the step lines can be printed whether or
// not the wallet exists.
int Balance(CurrencyType type) {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(type) : 0;
}

int Coins() { return Balance(CurrencyType::Coins); }

// nextStep is the zero-based index of the step to play next, not of the one just done: after step
// 3 of 5 it is 3. The clock is stored as decimal text, which PrepareLaunch reads back with
// strtoll. Both values are written together, so a resumed session gets the step and the time that
// belong to it.
void SaveCheckpoint(int nextStep, DateTime clock) {
    KeyValueStore::SetInt(Session::StepKey, nextStep);
    KeyValueStore::SetString(Session::ClockKey, std::to_string(clock.Ticks()));
    KeyValueStore::Save();
}

// A screen of the UI scene by its object's name, shown or not.
Trevant::UISystem::UIScreen* ScreenNamed(engine::World& world, const std::string& name) {
    Trevant::UISystem::UIScreen* found = nullptr;
    world.VisitObjects(
        [&](engine::GameObject& object) {
            const engine::GameObject* parent = object.parentObject();
            // Only a direct child of a root object named "UI" counts, so an object of the same
            // name deeper in a screen is passed over. Returning true lets the walk go on, which
            // also happens when the matching object carries no UIScreen.
            if (object.name() != name || !parent || parent->name() != "UI" || parent->parentObject()) return true;
            found = object.GetComponent<Trevant::UISystem::UIScreen>();
            return !found;
        },
        true);
    return found;
}

// Gives a sentence for each outcome, including an empty store and a purchase that was not
// completed, so an approve step reports these cases without stopping the session.
std::string Purchase(engine::World& world) {
    auto& store = world.Service<engine::kit::PublisherKit>().GetStore();
    const std::optional<std::string> pending = store.PendingPurchase();
    if (!pending) return "no purchase was waiting in the store";
    const int coins = Coins(), gems = Balance(CurrencyType::Gems);
    if (!store.CompletePendingPurchase()) return "the store did not complete '" + *pending + "'";
    // The balances after the purchase are read only once these frames have run, so a reward
    // granted during them is part of the printed change.
    engine::HeadlessDriver(world).RunFrames(kSettleFrames);
    return "the store completed the purchase of '" + *pending + "': coins " + std::to_string(coins) + " -> " +
           std::to_string(Coins()) + ", gems " + std::to_string(gems) + " -> " +
           std::to_string(Balance(CurrencyType::Gems));
}

// The player's league and XP, as the step lines show them.
std::string League() {
    using Trevant::Features::Leagues::LeaguesManager;
    const LeaguesManager* leagues = LeaguesManager::Instance();
    // Without a manager or its configuration the text is empty, and the cup step then leaves out
    // its league line.
    if (!leagues || !leagues->configuration) return {};
    const auto* rank = leagues->CurrentRank();
    // A rank that can't be resolved is shown by its id instead of its name.
    return (rank ? rank->RankName : leagues->CurrentRankId()) + " with " +
           LeaguesManager::FormatXp(leagues->CurrentXpBalance()) + " XP";
}

// The selected character, floatie and glider the racer wears.
std::string Dressing() {
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    std::string line;
    // With no CardManager the loop runs over an empty list and the result is an empty line, which
    // the cup step takes as a sign to print nothing.
    for (const auto& card : cards ? cards->GetSelectedCards() : Trevant::Features::Cards::CardManager::CardList{})
        line += (line.empty() ? "" : ", ") + card->Settings().name;
    return line;
}

// The ads the step showed, by kind and placement.
std::string AdsSince(engine::World& world, std::size_t from) {
    // from is the length of the call log when the step began, so the entries from that index on
    // belong to the step: with 4 calls before and 7 after, indexes 4, 5 and 6 are looked at. This
    // needs the log to grow only at its end for the length of the step.
    const auto& calls = world.Service<engine::kit::PublisherKit>().GetAds().Calls();
    std::string line;
    for (std::size_t i = from; i < calls.size(); ++i) {
        const engine::kit::AdCall& call = calls[i];
        // Other kinds of ad call are logged too, but they are not reported as ads shown.
        if (call.kind != engine::kit::AdCall::Kind::RewardedVideo && call.kind != engine::kit::AdCall::Kind::Interstitial)
            continue;
        line += line.empty() ? "" : ", ";
        line += call.kind == engine::kit::AdCall::Kind::RewardedVideo ? "a rewarded video" : "an interstitial";
        line += " at '" + call.placement.value_or("no placement") + "'";
    }
    return line;
}

}  // namespace

// Stops at the first problem and describes it in error. The script may already hold part of the
// data by then, so it is to be used only when the result is true.
bool Session::Parse(const std::string& text, Script& script, std::string& error) {
    const engine::json::DocumentResult document = engine::json::Json::Parse(text);
    if (!document.ok || !document.value.is_object()) {
        error = document.ok ? "a session script is a JSON object" : "not JSON: " + document.message;
        return false;
    }
    const engine::json::Value& root = document.value;
    script = Script{};
    script.start = root.value("start", std::string());
    DateTime start;
    if (!DateTime::TryParseRoundTrip(script.start, start)) {
        error = "'start' needs a UTC time such as \"2027-01-08T09:00:00Z\", not '" + script.start + "'";
        return false;
    }
    // The ticks are kept as UTC, matching the Utc kind that PrepareLaunch gives the clock it
    // builds from them.
    script.startTicks = DateTime::SpecifyKind(start.ToUniversalTime(), engine::system::DateTimeKind::Utc).Ticks();
    if (const auto records = root.find("records"); records != root.end()) {
        if (!records->is_object()) {
            error = "'records' maps record names to their JSON";
            return false;
        }
        // Each value is turned back into JSON text, since the record store takes a name and a JSON
        // string.
        for (const auto& [name, value] : records->items()) script.records.emplace_back(name, value.dump());
    }
    const auto steps = root.find("steps");
    if (steps == root.end() || !steps->is_array() || steps->empty()) {
        error = "'steps' needs a list of steps";
        return false;
    }
    // These names have to match the branches in Play. An action listed here without a branch there
    // would be accepted, do nothing and still be saved as done.
    static const char* const actions[] = {"cup", "chest", "open", "click", "approve", "frames", "wait", "restart"};
    for (const auto& entry : *steps) {
        Step step;
        // Accepted steps are appended one by one, so the size plus one is the position of this
        // entry counted from 1: with two steps stored, messages speak of "step 3".
        const std::string where = "step " + std::to_string(script.steps.size() + 1);
        if (!entry.is_object() || !entry.contains("do") || !entry["do"].is_string()) {
            error = where + " needs \"do\"";
            return false;
        }
        step.action = entry["do"].get<std::string>();
        bool known = false;
        for (const char* action : actions) known = known || step.action == action;
        if (!known) {
            error = where + ": unknown action '" + step.action + "'";
            return false;
        }
        // A member of the wrong type, such as text for "frames", makes the JSON library throw. The
        // catch turns that into an ordinary parse error that names the step.
        try {
            step.say = entry.value("say", std::string());
            step.screen = entry.value("screen", std::string());
            // A "frames" step without a count runs 0 frames, while a click without one gets the
            // settle time of 30.
            step.frames = entry.value("frames", step.action == "frames" ? 0 : kSettleFrames);
            step.seconds = entry.value("seconds", 0.0);
            // A single path becomes a list of one, so Play has just one form to handle.
            if (const auto paths = entry.find("click"); paths != entry.end())
                step.paths = paths->is_string() ? std::vector<std::string>{paths->get<std::string>()}
                                                : paths->get<std::vector<std::string>>();
        } catch (const std::exception& e) {
            error = where + ": " + e.what();
            return false;
        }
        // The signs of frames and seconds are checked for each action, even one that doesn't use
        // them. Zero is accepted, so a "wait" without seconds passes and leaves the clock where it
        // is.
        const bool incomplete = (step.action == "open" && step.screen.empty()) ||
                                (step.action == "click" && step.paths.empty()) || step.frames < 0 ||
                                step.seconds < 0.0;
        if (incomplete) {
            error = where + " ('" + step.action +
                    "') needs its \"screen\", \"click\" or a value of at least 0";
            return false;
        }
        script.steps.push_back(std::move(step));
    }
    return true;
}

// Meant to run once per process, because each call adds another callback that moves the clock. A
// stopAtFrame of 0 or less means the process is not stopped.
void Session::PrepareLaunch(engine::World& world, const Script& script, int stopAtFrame) {
    auto& records = world.Service<engine::kit::PublisherKit>().Records();
    // The records come from the script and not from the checkpoint, so they are set again on a
    // resumed launch as well.
    for (const auto& [name, json] : script.records) records.SetRecordJson(name, json);
    // The device's zone is UTC so the same script plays the same days anywhere.
    engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(TimeSpan(0, 0, 0), "UTC"));
    std::int64_t ticks = script.startTicks;
    // A saved clock takes precedence over the script's start, so a resumed session goes on at the
    // time it had reached.
    if (const std::string saved = KeyValueStore::GetString(ClockKey); !saved.empty()) {
        char* end = nullptr;
        const long long value = std::strtoll(saved.c_str(), &end, 10);
        // Only a whole, positive number is accepted. For "123x" the end pointer stops at the x,
        // and for "0" the value is not positive, so both leave the script's start in place.
        if (end && *end == '\0' && value > 0) ticks = value;
    }
    DeviceClock::SetUtcNow(DateTime(ticks, engine::system::DateTimeKind::Utc));
    // Static because the callback runs long after this function has returned and uses the counter
    // without capturing it.
    static int framesRun = 0;
    world.AddPhaseCallback(engine::FramePhase::Input, [stopAtFrame] {
        // The game's date follows the frames and not the wall clock: 30 frames of 0.02 s move it
        // by 0.6 s. The unscaled time keeps it independent of the game's time scale.
        DeviceClock::Advance(TimeSpan::FromSeconds(engine::Time::unscaledDeltaTime()));
        // Frames are counted only when a stop was asked for, as the first condition cuts the
        // second short. With stopAtFrame at 600 the process ends in the Input phase of the 600th
        // counted frame.
        if (stopAtFrame > 0 && ++framesRun >= stopAtFrame) {
            std::fflush(stdout);
            // _Exit runs no destructors or exit handlers and need not flush streams, hence the
            // flush just before it. Nothing is saved here, so the next launch resumes from the
            // last checkpoint.
            std::_Exit(137);
        }
    });
}

// Without a checkpoint this is 0, the first step. A value equal to the number of steps means the
// session is finished, and Play then returns Done without running anything.
int Session::SavedStep() { return KeyValueStore::GetInt(StepKey, 0); }

Session::Outcome Session::Play(engine::World& world, const Script& script, const std::string& inputScript,
                               std::FILE* out, std::uint64_t& fingerprint) {
    const int count = static_cast<int>(script.steps.size());
    int next = SavedStep();
    if (next > 0 && next < count)
        std::fprintf(out, "splashdown: the session resumes from the save at step %d of %d (the wallet holds %d coins)\n",
                     next + 1, count, Coins());
    // The console carries no log lines in a session (they hold the wall clock): its errors are
    // said after the step that met them.
    engine::LogCapture held;
    // Clearing after each report keeps an error under the step that logged it. Lines below the
    // error level are dropped with it.
    const auto sayErrors = [&held, out] {
        for (const engine::LogLine& line : held.Lines())
            if (line.level >= engine::LogLevel::Error)
                std::fprintf(out, "[%s] %s\n", std::string(engine::LogLevelName(line.level)).c_str(), line.text.c_str());
        held.Clear();
    };
    for (; next < count; ++next) {
        const Step& step = script.steps[static_cast<std::size_t>(next)];
        std::fprintf(out, "splashdown: step %d of %d, %s%s%s\n", next + 1, count, step.action.c_str(),
                     step.say.empty() ? "" : ": ", step.say.c_str());
        bool ok = true;
        const std::size_t adsBefore = world.Service<engine::kit::PublisherKit>().GetAds().Calls().size();
        if (step.action == "cup") {
            const int before = Coins();
            const std::string league = League();
            if (const std::string dressing = Dressing(); !dressing.empty())
                std::fprintf(out, "splashdown: the racer is dressed in %s\n", dressing.c_str());
            const GameLoop::CupResult cup = GameLoop::PlayCup(world, inputScript);
            // The multiplication binds tighter than the ^, so the running value is multiplied
            // first and then mixed with the cup's own. This makes the order of the cups count, and
            // the unsigned arithmetic wraps on overflow. The value is not part of the checkpoint,
            // so after a restart it continues from whatever the caller passes in.
            fingerprint = fingerprint * 0x100000001b3ull ^ cup.fingerprint;
            // A cup that got stuck fails the step and leaves out the lines on coins, league and
            // weekly event, but the ads and errors are still printed before Play returns.
            ok = PrintCup(cup, out);
            if (ok)
                std::fprintf(out, "splashdown: the cup took %zu rounds; the wallet holds %d coins (%d before)\n",
                             cup.rounds.size(), Coins(), before);
            if (const std::string now = League(); ok && !now.empty())
                std::fprintf(out, "splashdown: the league: %s (%s before the cup)\n", now.c_str(), league.c_str());
            if (const std::string weekly = GameLoop::WeeklyEventLine(); ok && !weekly.empty())
                std::fprintf(out, "splashdown: weekly event %s\n", weekly.c_str());
        } else if (step.action == "chest") {
            const std::string opened = GameLoop::OpenReadyChest(world);
            std::fprintf(out, "splashdown: %s\n", opened.empty() ? "no chest was ready for its timer" : opened.c_str());
        } else if (step.action == "open") {
            Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance();
            // A missing UIManager is treated like an unknown screen: both fail the step and end
            // the session.
            Trevant::UISystem::UIScreen* screen = ui ? ScreenNamed(world, step.screen) : nullptr;
            ok = screen != nullptr;
            if (ok) ui->OpenScreen(screen, nullptr);
            std::fprintf(out, "splashdown: %s '%s'\n", ok ? "opened the screen" : "the UI has no screen", step.screen.c_str());
        } else if (step.action == "click") {
            // The entries are clicked in order, with step.frames run after each successful click:
            // two entries at 30 frames take 60 frames. The first click that fails skips the rest
            // and fails the step.
            for (const std::string& paths : step.paths) {
                // "A|B": the first of the buttons that is there, as a player takes what the screen offers.
                std::string path = paths;
                // For "A|B" the first pass has from 0 and bar 1, giving "A". If no such object is
                // found, from becomes 2, and bar is cut from npos to the length 3, giving "B". The
                // last choice is kept without being found, so the click below fails on it and the
                // message names it.
                for (std::size_t from = 0, bar = 0; from <= paths.size(); from = bar + 1) {
                    bar = std::min(paths.find('|', from), paths.size());
                    path = paths.substr(from, bar - from);
                    if (engine::GameObject::Find(path) || bar == paths.size()) break;
                }
                ok = engine::ui::UiDriver::Click(path);
                std::fprintf(out, "splashdown: %s '%s'\n", ok ? "clicked" : "could not click", path.c_str());
                if (!ok) break;
                engine::HeadlessDriver(world).RunFrames(step.frames);
            }
        } else if (step.action == "approve") {
            std::fprintf(out, "splashdown: %s\n", Purchase(world).c_str());
        } else if (step.action == "frames") {
            engine::HeadlessDriver(world).RunFrames(step.frames);
        } else if (step.action == "wait" || step.action == "restart") {
            // Only the clock jumps; no frames run here, so the game meets the later time when
            // frames next run.
            DeviceClock::Advance(TimeSpan::FromSeconds(step.seconds));
            if (step.action == "restart") {
                std::fprintf(out, "splashdown: the game is closed, %.0f s pass, and it starts again from the save\n",
                             step.seconds);
                // This path returns before the common save below, so it saves for itself. The
                // index must be that of the following step, or the next launch would play the
                // restart again: as step 4 of 6, next is 3, 4 is saved, and the session resumes at
                // step 5.
                SaveCheckpoint(next + 1, DeviceClock::UtcNow());
                return Outcome::Restart;
            }
        }
        if (const std::string ads = AdsSince(world, adsBefore); !ads.empty())
            std::fprintf(out, "splashdown: ads shown: %s\n", ads.c_str());
        sayErrors();
        if (!ok) {
            // Flushed first so that the step's own lines come out ahead of the message on stderr.
            // A failed step is not saved, so another launch would try it again.
            std::fflush(out);
            std::fprintf(stderr, "splashdown: the session stopped at step %d ('%s')\n", next + 1, step.action.c_str());
            return Outcome::Failed;
        }
        // Saved after the last step too, which marks the session as finished. A process that ends
        // in the middle of a step replays that step from its beginning, with the clock of the
        // previous save.
        SaveCheckpoint(next + 1, DeviceClock::UtcNow());
    }
    return Outcome::Done;
}

// An empty or unknown value is read as a round that did not end.
const char* Session::EndedBy(const std::string& endedBy) {
    if (endedBy == "finish") return "the player's finish";
    if (endedBy == "fall") return "the player's fall";
    if (endedBy == "abort") return "an abort";
    return "nothing: it did not end";
}

// Results go to out and problems to stderr. A problem makes the result false but doesn't stop the
// loop, so the remaining rounds are still printed; a cup without rounds is false from the start.
bool Session::PrintCup(const GameLoop::CupResult& cup, std::FILE* out) {
    bool ok = !cup.rounds.empty();
    for (const GameLoop::Result& round : cup.rounds) {
        if (!round.rouletteWorld.empty())
            std::fprintf(out, "splashdown: the cup roulette spun and landed on the world '%s'\n", round.rouletteWorld.c_str());
        if (!round.racers.empty()) {
            std::fprintf(out, "splashdown: %s, round %d (%zu racers, %d qualify), ended by %s:\n",
                         round.cup.empty() ? "the race" : round.cup.c_str(), round.round, round.racers.size(),
                         round.target, Session::EndedBy(round.endedBy));
            for (const std::string& l : GameLoop::ResultLines(round)) std::fprintf(out, "  %s\n", l.c_str());
        }
        if (!round.roundScreen.empty()) std::fprintf(out, "splashdown: the round's screen: %s\n", round.roundScreen.c_str());
        // Only the first round is expected to begin at the main menu, as later ones follow
        // straight from the round before. Comparing addresses works because round refers to the
        // element inside the vector.
        if (!round.menuShown && &round == &cup.rounds.front()) {
            ok = false;
            std::fprintf(stderr, "splashdown: the game loop stopped after %d frames: the main menu never came up\n",
                         round.frames);
        } else if (!round.started || !round.completed || (!round.nextRound && !round.backAtMenu)) {
            ok = false;
            // The stages are tested in the order they happen, so the message names the earliest
            // one missing: started but not completed gives "the round never ended".
            std::fprintf(stderr, "splashdown: the game loop stopped after %d frames of round %d: %s\n", round.frames,
                         round.round,
                         !round.started     ? "the race never started"
                         : !round.completed ? "the round never ended"
                                            : "neither the next round nor the main menu came after the round");
        } else if (round.nextRound) {
            std::fprintf(out, "splashdown: the player qualified; on to round %d\n", round.round + 1);
        } else {
            // Here the round is complete, no next round follows and the menu is back, so the cup
            // is over and a player who qualified has won it.
            if (!round.cardPack.empty()) std::fprintf(out, "splashdown: the cup's card pack: %s\n", round.cardPack.c_str());
            std::fprintf(out, "splashdown: %s; back on the main menu\n",
                         round.playerQualified ? "the player won the cup" : "the player was eliminated");
        }
    }
    return ok;
}

// Reads the live managers, so it has to run while they exist. A part whose manager is missing, or
// whose line comes back empty, is left out.
std::vector<std::string> Session::Summary() {
    std::vector<std::string> lines;
    if (const CurrencyManager* wallet = CurrencyManager::Instance()) {
        std::string line = "currencies:";
        // The first entry follows the colon after a space and later ones after a comma, which
        // avoids a trailing comma.
        const char* separator = " ";
        for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::SkipIts}) {
            line += separator + std::to_string(wallet->GetBalance(type)) + " " +
                    std::string(engine::system::Enum<CurrencyType>::ToString(type));
            separator = ", ";
        }
        lines.push_back(line);
    }
    if (const auto* cards = Trevant::Features::Cards::CardManager::Instance()) {
        std::string line = "cards:";
        const char* separator = " ";
        for (const auto& card : cards->ItemCards()) {
            if (!card || !card->IsUnlocked()) continue;
            // A card at level 3 with 4 of the 10 cards for its next level ends in "level 3
            // (4/10)".
            line += separator + card->Settings().name + " level " + std::to_string(card->Level()) + " (" +
                    std::to_string(card->CardCount()) + "/" + std::to_string(card->CardCountForLevelUp()) + ")";
            separator = ", ";
        }
        // Added even when no card is unlocked, in which case the clothing follows directly after
        // "cards:".
        lines.push_back(line + "; dressed in: " + Dressing());
    }
    if (const CupManager* cups = CupManager::Instance(); cups && cups->CurrentCup())
        lines.push_back("cup: " + cups->CurrentCup()->GetName() + " next (cup " + std::to_string(cups->CurrentCupNumber()) +
                        ")");
    if (const std::string leagues = GameLoop::LeaguesLine(); !leagues.empty()) lines.push_back("leagues: " + leagues);
    if (const std::string missions = GameLoop::MissionsLine(); !missions.empty()) lines.push_back("missions: " + missions);
    if (const std::string chests = GameLoop::ChestsLine(); !chests.empty()) lines.push_back("chest slots: " + chests);
    if (const std::string weekly = GameLoop::WeeklyEventLine(); !weekly.empty()) lines.push_back("weekly event " + weekly);
    return lines;
}
