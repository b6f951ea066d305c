/*
 * Plays the game without a person: it steps the world frame by frame, reads which screen is up and
 * presses the buttons a player would. PlayRound is the core and goes from the menu through the
 * race to the menu or the next round; PlayCup repeats it and PlayJurassicRace enters it through
 * the event's screen. The helpers above them look up the current screen afresh at each call, so
 * they can be polled every frame and do nothing while their screen is not up. Every wait is
 * bounded by a frame budget. The functions that return a line of text report on the leagues,
 * missions, chests and events.
 */
#include "app/GameLoop.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cards/CardPackOpeningScreen.h"
#include "cards/CardPackBonusView.h"
#include "cards/CardPackScreen.h"
#include "cards/RarityCardView.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestroomController.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestPopup.h"
#include "collection/chests/ChestSlotUI.h"
#include "collection/chests/ChestUI.h"
#include "collection/missions/MissionsManager.h"
#include "collection/missions/MissionsRewardManager.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/EventsPageButton.h"
#include "events/EventsPageManager.h"
#include "events/EventsPageScreen.h"
#include "events/CollectToWinEventManager.h"
#include "events/JurassicRaceButtonView.h"
#include "events/JurassicRaceEventsPageWidgetView.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceRewardScreen.h"
#include "events/JurassicRaceScreen.h"
#include "events/PoolEventRewardManager.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventPopups.h"
#include "events/WeeklyEventScreenController.h"
#include "modes/CupManager.h"
#include "modes/LeagueUpOverlayPopup.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesProgressView.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesTowerBuilder.h"
#include "modes/CupRouletteScreen.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/Leaderboard.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/StateHasher.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/system/EnumTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "race/BotController.h"
#include "race/GameManager.h"
#include "race/PlayerProfile.h"
#include "race/RaceManager.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "screens/LevelEndScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"

namespace {

using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::Features::EliminationRace::EliminationRaceScreen;
using Trevant::UISystem::UIManager;

// False without a UI manager or a current screen. The type keys have to be equal, while the
// helpers that use dynamic_cast also accept derived classes.
bool CurrentScreenIs(engine::TypeKey type) {
    UIManager* ui = UIManager::Instance();
    const Trevant::UISystem::UIScreen* current = ui ? ui->CurrentScreen() : nullptr;
    return current && current->Type() == type;
}

// Frames are stepped, and counted in `frames`, until `condition` holds or `maxFrames` are spent.
template <class Condition>
bool StepUntil(engine::World& world, int& frames, int maxFrames, Condition&& condition) {
    // `frames` is compared with the limit as a running total, so consecutive waits on one counter
    // share one budget: with 90 of 100 frames spent, the next wait gets at most 10.
    while (!condition() && frames < maxFrames) {
        world.StepFrame();
        ++frames;
    }
    // The condition is asked once more here, in the same frame as the test that ended the loop. A
    // condition that presses buttons therefore has to bear being called twice without a step in
    // between.
    return condition();
}

// A button is pressed only once it shows.
void Press(const engine::Ref<engine::ui::Button>& button) {
    // A missing or hidden button is passed over silently, so callers have to check the effect and
    // not the press.
    if (engine::ui::Button* b = button.get(); b && b->isActiveAndEnabled()) b->Press();
}

// The events page's jurassic card; null without the page.
EventsPageWidget* JurassicCard() {
    // Null as well when the page's list holds no jurassic card. The search goes by type, so it
    // does not depend on the order in which the cards were added.
    const EventsPageManager* page = EventsPageManager::Instance();
    const EventsPageScreen* screen = page ? page->GetEventsPageScreen() : nullptr;
    if (!screen) return nullptr;
    for (const auto& card : screen->_eventsPageWidgets)
        if (auto* jurassic = dynamic_cast<JurassicRaceEventsPageWidgetView*>(card.get())) return jurassic;
    return nullptr;
}

bool ReviveOfferUp() { return CurrentScreenIs(engine::TypeKey::Of<ReviveScreen>()); }

bool RouletteUp() {
    // The screen counts as the roulette only until the race is initialised; from then on this is
    // false, even if the roulette screen is still the current one.
    const GameManager* game = GameManager::Instance();
    return game && !game->GameInitialized &&
           CurrentScreenIs(engine::TypeKey::Of<Trevant::Features::CupRoulette::CupRouletteScreen>());
}

// The weekend event's screen when it is the one shown (it takes the main menu's place); null otherwise.
WeeklyEventScreenController* EventScreenUp() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<WeeklyEventScreenController*>(ui->CurrentScreen()) : nullptr;
}

// The weekend event's views over the main menu, answered as a player who takes part would: the
// start popup's start button, the rules' close button, the event screen's back button. True while
// one of them is up.
bool AnswerWeeklyEvent() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return false;
    // Popups are looked at before the screen, since they lie over it. True is returned even when
    // the button could not yet be pressed, so the caller steps another frame and asks again.
    if (auto* start = dynamic_cast<WeeklyEventStartPopupController*>(ui->CurrentPopup())) {
        Press(start->startButton);
        return true;
    }
    if (auto* info = dynamic_cast<WeeklyEventInfoScreenController*>(ui->CurrentPopup())) {
        Press(info->closeButton);
        return true;
    }
    if (auto* screen = EventScreenUp()) {
        Press(screen->buttonBack);
        return true;
    }
    return false;
}

// The way on the round's screen offers, once it shows; null before. A jurassic race ends on the
// level end instead, whose continue shows once its rows are revealed.
engine::ui::Button* OfferedWayOn() {
    if (CurrentScreenIs(engine::TypeKey::Of<LevelEndScreen>())) {
        // The manager needs no check here, because CurrentScreenIs is false without one.
        engine::ui::Button* next = UIManager::Instance()->GetScreen<LevelEndScreen>()->continueButton.get();
        // This button can be visible and still locked, so it is offered only when it is
        // interactable too.
        return next && next->isActiveAndEnabled() && next->interactable() ? next : nullptr;
    }
    if (!CurrentScreenIs(engine::TypeKey::Of<EliminationRaceScreen>())) return nullptr;
    EliminationRaceScreen* screen = UIManager::Instance()->GetScreen<EliminationRaceScreen>();
    // The first visible button wins, in this order: next race, restart, claim of the card pack.
    for (const auto* button : {&screen->NextRaceButton, &screen->RestartButton, &screen->ClaimCardPackButton})
        if (engine::ui::Button* b = button->get(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

// What the round's screen showed once it offers its way on: the outcome, the place, the league
// experience it granted and the race's coins by source.
std::string RoundScreenLine(const EliminationRaceScreen& screen) {
    // Positions count from 0, so position 0 is printed as place 1. The total at the end is the
    // screen's own figure and is not added up here from the three sources.
    const int place = screen.PlayerPosition() + 1;
    return std::string(screen.IsQualified() ? "qualified" : "eliminated") + ", place " + std::to_string(place) +
           GameManager::GetOrdinalPostfix(place) + ", " + std::to_string(screen.XpGranted()) + " XP; coins: place " +
           std::to_string(screen.PositionCoins()) + ", kills " + std::to_string(screen.KillCoins()) + ", landing " +
           std::to_string(screen.LandingCoins()) + " (" + std::to_string(screen.totalRaceCoinAmount) + " in all)";
}

// The worldwide leaderboard after a passed round is left by its skip once it offers it.
void LeaveWorldwideLeaderboard() {
    UIManager* ui = UIManager::Instance();
    auto* screen = ui ? dynamic_cast<WorldwideLeaderboardScreen*>(ui->CurrentScreen()) : nullptr;
    Kelmor::Meta::Leaderboard* board = screen ? screen->worldwideLeaderboard.get() : nullptr;
    // Polled each frame while the way back is awaited; before its controls are visible the
    // leaderboard is left alone.
    if (board && board->IsInteractionCanvasVisible()) board->Next();
}

// The player leaves a card pack screen by its continue as soon as it offers one; the pack is then
// described once in `line`.
void LeaveCardPack(std::string& line) {
    UIManager* ui = UIManager::Instance();
    Trevant::UISystem::UIScreen* current = ui ? ui->CurrentScreen() : nullptr;
    // Two kinds of pack screen are handled: this one, with bonus offers, and CardPackOpeningScreen
    // further down. A call makes at most one press and then returns, so the screen can react
    // before the next decision.
    if (auto* rarity = dynamic_cast<Trevant::Features::Cards::CardPackScreen*>(current)) {
        // The player watches the pack open and leaves once continue shows (no bonus video taken).
        engine::ui::Button* leave = rarity->continueButton.get();
        // While continue is hidden, something else may be waiting for an answer: first the bonus
        // offer's cancel, then a bonus card to pick. If neither is up the pack is still opening,
        // and the call just waits. A screen without a continue button skips this block and is left
        // through Continue() below.
        if (leave && !leave->isActiveAndEnabled()) {
            if (auto* bonus = rarity->_bonusView.get())
                if (engine::ui::Button* cancel = bonus->cancelButton.get(); cancel && cancel->isActiveAndEnabled()) {
                    cancel->Press();
                    return;
                }
            // Bonus cards by pick: the player takes the first card offered.
            for (auto* card : rarity->gameObject().GetComponentsInChildren<Trevant::Features::Cards::RarityCardView>(false))
                if (engine::ui::Button* pick = card->_customActionButton.get();
                    pick && pick->isActiveAndEnabled() && pick->interactable()) {
                    pick->Press();
                    return;
                }
            return;
        }
        // A non-empty line means that a pack has already been described, so a second pack in the
        // same wait is left without being added.
        if (line.empty() && rarity->Settings()) {
            const std::string kind = engine::system::Enum<CardRarity>::ToString(rarity->Settings()->CardPackRarity());
            // Picks the article by the first letter, which has to be a capital to match: a kind
            // spelt "Epic" gives "an Epic pack", one spelt "Common" gives "a Common pack".
            const bool vowel = !kind.empty() && std::string_view("AEIOU").find(kind.front()) != std::string_view::npos;
            line = (vowel ? "an " : "a ") + kind + " pack on the rarity pack screen:";
            // Starts as a space and becomes a comma after the first name, so no comma leads or
            // trails the list. The bonus cards and cards without data that are skipped below leave
            // no gap.
            const char* separator = " ";
            for (const auto& card : rarity->Cards()) {
                if (card.IsBonus() || !card.CardData) continue;
                line += separator + card.CardData->Settings().name;
                separator = ", ";
            }
            // The offered pack is only mentioned; nothing here buys it. The price is cut to a
            // whole number.
            if (const Trevant::Features::Cards::ShopProduct* offer = rarity->OfferedShopPack())
                line += "; the extra " + offer->id + " pack offered for " +
                        std::to_string(static_cast<int>(offer->Price)) + " gems";
            line += "; left by continue";
        }
        if (leave)
            leave->Press();
        else
            rarity->Continue();
        return;
    }
    auto* opening = dynamic_cast<CardPackOpeningScreen*>(current);
    // `next` is null when another screen is up, so past the check below `opening` is known to be
    // valid.
    engine::ui::Button* next = opening ? opening->continueButton.get() : nullptr;
    if (!next || !next->isActiveAndEnabled()) return;
    // Written before the press, while the screen still shows these cards. Each one is followed by
    // its count and the count for its next level, such as "(3/10)".
    if (line.empty()) {
        line = std::to_string(opening->CardCount()) + " cards:";
        const char* separator = " ";
        for (const auto& card : opening->Cards()) {
            line += separator + card->Settings().name + " (" + std::to_string(card->CardCount()) + "/" +
                    std::to_string(card->CardCountForLevelUp()) + ")";
            separator = ", ";
        }
    }
    next->Press();
}

// A league reached in the cup is played out on the leagues screen before the main menu: the
// league-up popup is continued once its button shows, and the screen left by its back button
// once its steps are shown.
void LeaveLeagues() {
    namespace Leagues = Trevant::Features::Leagues;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // A popup ends the call whether or not its button could be pressed, so the screen beneath is
    // not left while the popup is up.
    if (auto* popup = dynamic_cast<Leagues::LeagueUpOverlayPopup*>(ui->CurrentPopup())) {
        // The popup keeps the button's game object, so the Button component has to be fetched from
        // it.
        engine::GameObject* next = popup->_continueButton.get();
        auto* button = next ? next->GetComponent<engine::ui::Button>() : nullptr;
        if (button && button->isActiveAndEnabled()) button->Press();
        return;
    }
    auto* screen = dynamic_cast<Leagues::LeaguesScreen*>(ui->CurrentScreen());
    const auto* leagues = Leagues::LeaguesManager::Instance();
    engine::ui::Button* back = screen ? screen->_backButton.get() : nullptr;
    const Leagues::LeaguesSceneView* scene = leagues ? leagues->SceneView() : nullptr;
    // Back is pressed only when no sequence is running. Without a leagues manager or scene there
    // is none to wait for, and the button's own state decides.
    if (back && back->interactable() && !(scene && scene->IsSequenceRunning())) back->Press();
}

// The jurassic event's finish as a player meets it: the reward is claimed as it stands (no video),
// a lost event is left by the back button, which closes it; `reward` tells which, once.
void LeaveJurassicEvent(std::string& reward) {
    using namespace Trevant::Features::JurassicRace;
    // A filled text marks the event as already answered in this round, so the repeated calls of
    // the waiting loop press nothing more.
    if (!reward.empty()) return;
    const JurassicRaceManager* jurassic = JurassicRaceManager::Instance();
    if (!jurassic) return;
    const auto* rewards = jurassic->RewardManager();
    // Called just before a press, so the figures are those the player still sees. The race
    // position counts from 0, hence the +1; without a reward manager the place reads 0. A result
    // could be "2 of 3 wins, place 1 of the pool; ".
    const auto standing = [jurassic, rewards] {
        return std::to_string(jurassic->GetPlayerProgress(0)) + " of " +
               std::to_string(jurassic->JurassicRaceKDSettings().GetRaceWinRequirement()) + " wins, place " +
               std::to_string(rewards ? rewards->MainPlayerRacePosition() + 1 : 0) + " of the pool; ";
    };
    UIManager* ui = UIManager::Instance();
    Trevant::UISystem::UIScreen* current = ui ? ui->CurrentScreen() : nullptr;
    if (auto* screen = dynamic_cast<JurassicRaceRewardScreen*>(current)) {
        // The plain claim is tried first, then the card pack's; whichever shows is pressed. If
        // neither does, the reward screen is still coming up and a later call tries again.
        for (const auto* button : {&screen->_claimButton, &screen->_claimCardPackButton}) {
            engine::ui::Button* claim = button->get();
            if (!claim || !claim->isActiveAndEnabled()) continue;
            const auto* label = screen->_positionText.get();
            const auto* amount = screen->_rewardAmountText.get();
            reward = standing() + "the " + (label ? label->text() : std::string("place")) + " reward claimed: " +
                     (amount ? amount->text() : std::string("?")) + " " +
                     engine::system::Enum<Trevant::Features::Missions::MissionsRewardType>::ToString(
                         screen->_rewardSettings.RewardType);
            claim->Press();
            return;
        }
        return;
    }
    // Back to the career: a lost event closes, one still running waits for the next race.
    auto* screen = dynamic_cast<JurassicRaceScreen*>(current);
    // The back button is used only when the event is lost or still running. In any other state
    // `back` stays null and the call waits, so that a won event is not left before its reward.
    const bool running = jurassic->JurassicRaceData().GetState() == Trevant::Features::EventStates::Activated;
    engine::ui::Button* back = screen && (screen->isFailed || running) ? screen->_backButton.get() : nullptr;
    if (!back || !back->isActiveAndEnabled()) return;
    reward = standing() + (screen->isFailed ? std::string("lost: no reward; left by the back button")
                                          : std::string("the event runs on; left by the back button"));
    back->Press();
}

// A racer without a path follower counts as standing at the start, distance 0.
float CourseDistance(const Controller::CharController& racer) {
    const PathFollower* follower = racer.GetPathFollower();
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

// How far along the course the racer is, in whole percent (at most 100).
int CoursePercent(float distance) {
    const LevelManager* level = LevelManager::Instance();
    const float length = level ? level->GetTotalTubesLength() : 0.0f;
    // Written as a negated comparison so that it also catches a length that is not a number,
    // besides zero and a missing level, before the division.
    if (!(length > 0.0f)) return 0;
    // The fraction is clamped and then cut, not rounded: 199 of 400 is 0.4975 and gives 49, and a
    // distance beyond the end gives 100.
    return static_cast<int>(std::clamp(distance / length, 0.0f, 1.0f) * 100.0f);
}

// What each racer did, followed frame by frame.
struct Track {
    // The reference can become empty during the round, so users check it in each frame. `seconds`
    // counts from the start signal and means something only with `finished`; `fell` stays set
    // after a revival, so a revived racer has both flags.
    engine::Ref<Controller::CharController> racer;
    bool finished = false;
    float seconds = 0.0f;
    bool fell = false;
    bool revived = false;
};

// Returns a pointer into the vector, which holds only as long as the vector is not resized;
// PlayRound fills it once, before the first lookup. Null when the racer is not being followed.
Track* TrackOf(std::vector<Track>& tracks, const Controller::CharController* racer) {
    for (Track& track : tracks)
        if (track.racer.get() == racer) return &track;
    return nullptr;
}

// The racers in `order` as the lines of the round.
void Standings(GameLoop::Result& result, const std::vector<RaceManager::Racer>& order, std::vector<Track>& tracks,
               bool playerFell) {
    // Counts only racers that still exist, so an empty reference leaves no hole in the places.
    int place = 0;
    for (const RaceManager::Racer& ranked : order) {
        const Controller::CharController* racer = ranked.get();
        if (!racer) continue;
        GameLoop::Racer line;
        line.place = ++place;
        line.isPlayer = racer->IsPlayer();
        const std::shared_ptr<PlayerProfile> profile = racer->GetProfile();
        // An empty or missing profile name falls back to "Player" or "Bot".
        line.name = profile && !profile->Name.empty() ? profile->Name : (line.isPlayer ? "Player" : "Bot");
        if (const Track* track = TrackOf(tracks, racer)) {
            line.finished = track->finished;
            line.seconds = track->seconds;
            line.fell = track->fell;
            line.revived = track->revived;
        }
        // Read at the moment of the call, so for the finish these are the distances in the frame
        // in which the player arrived.
        line.distance = CourseDistance(*racer);
        line.percent = CoursePercent(line.distance);
        // A player who fell is reported with the percentage that the game noted at the fall, and
        // `fell` is set whatever the track says.
        if (line.isPlayer && playerFell) {
            if (const GameManager* game = GameManager::Instance()) line.percent = game->GameOverPercent;
            line.fell = true;
        }
        // The place has to lie within the target, and a fallen player is out whatever the place.
        // With a target of 5, place 5 qualifies and place 6 does not; a player who fell in place 3
        // is eliminated, while the others keep the places they had.
        line.qualified = !(line.isPlayer && playerFell) && line.place <= result.target;
        if (line.isPlayer) result.playerQualified = line.qualified;
        result.racers.push_back(std::move(line));
    }
}

// Condenses a round to one number: equal play gives equal numbers, so two runs can be compared. It
// covers the racers' paths, the cup, the round and the standings. The frame count, `endedBy` and
// the texts about rewards are left out.
std::uint64_t ResultsFingerprint(const GameLoop::Result& result, std::uint64_t paths) {
    engine::StateHasher f;
    f.AddInt(static_cast<std::int64_t>(paths));
    f.Add(result.cup);
    f.AddInt(result.round);
    for (const GameLoop::Racer& r : result.racers) {
        f.Add(r.name);
        f.AddInt(r.place);
        f.Add(r.seconds);
        f.Add(r.distance);
        // Packs the four flags into separate bits worth 1, 2, 4 and 8: finished and qualified
        // gives 9, and with a fall and a revival as well it gives 15.
        f.AddInt(static_cast<int>(r.finished) | static_cast<int>(r.fell) << 1 | static_cast<int>(r.revived) << 2 |
                 static_cast<int>(r.qualified) << 3);
    }
    return f.value();
}

}  // namespace

bool GameLoop::MenuUp() {
    UIManager* ui = UIManager::Instance();
    const LevelManager* level = LevelManager::Instance();
    // The current screen is checked for null first; otherwise no screen at all would equal a main
    // menu that does not exist and pass for it. The level also has to be loaded and no race
    // started.
    return ui && level && ui->CurrentScreen() && ui->CurrentScreen() == ui->GetScreen<MainMenuScreen>() &&
           level->IsLoaded() && !*GameManager::GameStarted;
}

// Runs one round in four stages: reach the start, set up the tracking, step the race until it
// ends, then leave the result screens. A budget that runs out leaves the result as far as it got:
// `started` false when there was no race, `completed` false when the race did not end.
GameLoop::Result GameLoop::PlayRound(engine::World& world, const std::string& inputScript, int maxFrames) {
    Result result;
    // All waits of the round count in result.frames, so maxFrames limits the whole round and not a
    // single wait.
    auto runUntil = [&](auto&& condition) { return StepUntil(world, result.frames, maxFrames, condition); };

    // The main menu, or the round a way on has prepared (its roulette or its countdown).
    if (!runUntil([] {
            // The menu is not the only way in: after a passed round the next one may already be at
            // its roulette or initialised. The GameManager is used without a check and has to
            // exist before a round is played.
            return MenuUp() || EventScreenUp() || RouletteUp() || *GameManager::GameStarted ||
                   GameManager::Instance()->GameInitialized;
        }))
        return result;
    // Stepped until the main menu is back and no event view is left over it.
    if (MenuUp() || EventScreenUp()) {
        // A frame is stepped after each answer, so a press can take effect before the views are
        // looked at again. The loop ends when no event view is left or the budget is spent.
        while (AnswerWeeklyEvent() && result.frames < maxFrames) {
            world.StepFrame();
            ++result.frames;
        }
        runUntil([] { return MenuUp(); });
    }
    if (MenuUp()) {
        // Set only when the round was entered from the main menu; a round prepared by the previous
        // one leaves it false.
        result.menuShown = true;
        // Play, as the main menu's button does; the pre-run countdown gives "GO!".
        if (MainMenuScreen* menu = UIManager::Instance()->GetScreen<MainMenuScreen>()) menu->Callback_OnPlayButtonClicked();
    }
    // The cup roulette, when its turn has come, spins and lands on the cup's world, then opens the
    // pre-run screen and prepares the race itself.
    if (runUntil([] { return RouletteUp() || *GameManager::GameStarted; }) && RouletteUp()) {
        // The wait above also ends when the race has started without a roulette, which is why
        // RouletteUp was asked again. The landed world is read only after the spin, when it is
        // settled.
        runUntil([] { return !RouletteUp(); });
        if (auto* roulette = UIManager::Instance()->GetScreen<Trevant::Features::CupRoulette::CupRouletteScreen>())
            result.rouletteWorld = roulette->LandedWorldId();
    }
    // True at once if the race is already running; otherwise this waits out the pre-run countdown.
    result.started = runUntil([] { return *GameManager::GameStarted; });
    if (!result.started) return result;

    // The zero point of the racers' times: a start at 12.0 and a finish at 45.5 make 33.5 seconds.
    const double go = engine::Time::time();
    // The script is loaded only now, so none of its input is spent on the menus or the countdown.
    // An invalid script is logged and the race goes on without it.
    if (!inputScript.empty()) {
        std::string error;
        if (!world.Service<engine::input::InputSystem>().LoadScript(inputScript, &error))
            engine::Log::Error("GameLoop: the input script is not valid: " + error);
    }
    EliminationRaceManager* rounds = EliminationRaceManager::Instance();
    const CupManager* cups = CupManager::Instance();
    if (const CupData* cup = cups ? cups->CurrentCup() : nullptr) result.cup = cup->GetName();
    // Without an elimination manager the race counts as round 1.
    result.round = rounds ? rounds->LevelRace() : 1;
    RaceManager* race = RaceManager::Instance();
    // Where no elimination applies, the target is the number of racers, so with 10 racers place 10
    // still qualifies and only a fall puts the player out. Without a race manager it is 0.
    result.target = rounds && rounds->IsEnabled() ? rounds->QualificationTarget()
                                                  : (race ? static_cast<int>(race->RacingCharacters().size()) : 0);

    GameManager* game = GameManager::Instance();
    std::vector<Track> tracks;
    if (race) {
        // The tracks are created once and the vector is not resized afterwards. The player's
        // pointer below and the two event handlers depend on that.
        tracks.reserve(race->RacingCharacters().size());
        for (const RaceManager::Racer& racer : race->RacingCharacters()) tracks.push_back(Track{racer});
    }
    Track* playerTrack = nullptr;
    for (Track& track : tracks)
        if (track.racer && track.racer->IsPlayer()) playerTrack = &track;
    // The handlers hold a copy of the pointer into `tracks`. The subscriptions are declared after
    // the vector, so they are destroyed before it.
    engine::Subscription died = EventBus::OnDie->Subscribe([playerTrack] {
        if (playerTrack) playerTrack->fell = true;
    });
    engine::Subscription revived = EventBus::OnRevive->Subscribe([playerTrack] {
        if (playerTrack) playerTrack->revived = true;
    });

    // Collects the racers' distances and body positions frame by frame. A small difference in
    // movement therefore changes the fingerprint even when the standings come out the same.
    engine::StateHasher paths;
    // Negative until the player finishes, as the time itself could be 0.
    double playerFinishedAt = -1.0;
    std::size_t seenFinishers = 0;
    bool frozen = false;
    engine::ui::Button* wayOn = nullptr;
    while (result.frames < maxFrames) {
        world.StepFrame();
        ++result.frames;
        const double now = engine::Time::time();
        for (Track& track : tracks) {
            const Controller::CharController* racer = track.racer.get();
            if (!racer) continue;
            // Nothing is added once the player has finished, so the length of the wait for the
            // result screen does not affect the fingerprint.
            if (!frozen) {
                paths.Add(CourseDistance(*racer));
                if (const auto* body = racer->GetCharRigidController()) paths.Add(body->transform().position());
            }
            if (!racer->IsPlayer()) {
                // The cast is unchecked: it relies on every racer that is not the player being a
                // BotCharController.
                const BotController* driver = static_cast<const Controller::BotCharController*>(racer)->botController.get();
                // A bot's flag can drop again, so the fall is remembered in the track. If the flag
                // is down in a later frame while `fell` is set, the bot has been revived.
                if (driver && driver->TriggeredGameOver) track.fell = true;
                if (driver && track.fell && !driver->TriggeredGameOver) track.revived = true;
            }
        }
        // The race's finish order: a racer joins it at the end of the course (or in the pool);
        // the player's finish appends the others unfinished.
        if (race && !frozen) {
            const auto& finishers = race->FinishedCharacters();
            const int player = race->GetPlayerFinishPosition();
            // Only entries up to and including the player have really arrived. With the player at
            // index 2, `reached` is 3 and the entries from index 3 on stay unfinished; while the
            // player is still racing, the whole list counts.
            const std::size_t reached = player >= 0 ? static_cast<std::size_t>(player) + 1 : finishers.size();
            // The index carries over between frames, so a racer is timed once, in the frame in
            // which the entry first shows up.
            for (; seenFinishers < reached && seenFinishers < finishers.size(); ++seenFinishers) {
                const Controller::CharController* racer = finishers[seenFinishers].get();
                if (Track* track = TrackOf(tracks, racer)) {
                    track->finished = true;
                    track->seconds = static_cast<float>(now - go);
                }
                if (racer && racer->IsPlayer()) playerFinishedAt = now;
            }
        }
        // The player's finish freezes the order: the finishers, the player, then the others as
        // they were ranked at that instant.
        if (!frozen && playerFinishedAt >= 0.0) {
            // Keeps the standings from being written a second time: the finish branch, the path
            // hash and the fall branch below all check it.
            frozen = true;
            Standings(result, race->FinishedCharacters(), tracks, false);
            result.endedBy = "finish";
        }
        // Leaves the loop as soon as the game offers a way on. After the finish the loop keeps
        // stepping until then, without changing the standings.
        if ((wayOn = OfferedWayOn())) break;
        // A fall that opened the revive offer ends the player's round: the headless player
        // watches no video.
        if (!frozen && game && game->GameEndReason == ::GameEndReason::Failed && ReviveOfferUp()) {
            if (race) Standings(result, race->RacingCharacters(), tracks, true);
            result.endedBy = "fall";
            break;
        }
        // A fallback for a round whose result screen does not come: after the grace period the
        // race is aborted. This replaces "finish" in `endedBy`, so PlayCup does not count such a
        // round as won.
        if (playerFinishedAt >= 0.0 && now - playerFinishedAt > FinishGraceSeconds && game) {
            engine::Log::Warning("GameLoop: the round never closed after the player's finish; the race is aborted.");
            game->GameAborted();
            result.endedBy = "abort";
            auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance();
            // The way back depends on what was being played: the event's own exit, the elimination
            // manager's transition, or the loading view that opens the menu and waits for the
            // level.
            if (jurassic && jurassic->IsPlaying())
                jurassic->LeaveJurassicRace();
            else if (rounds)
                rounds->TransitionToMainMenu();
            else
                Trevant::Common::View::LoadingView::Show([] { GameManager::Instance()->OpenMenu(); },
                                                         [] { return LevelManager::Instance()->IsLoaded(); }, true, true);
            break;
        }
    }
    // A round is complete with a way on, a fall or an abort. Neither is present when the frame
    // budget ran out first.
    result.completed = wayOn || !result.endedBy.empty();
    // Taken before the result screens are left, so nothing that happens on the way back can change
    // it.
    result.fingerprint = ResultsFingerprint(result, paths.value());
    if (!result.completed) return result;

    // The way on pays the race's coins, then leads to the next round or to the main menu. After a
    // fall the revive offer runs out and the race is left for the main menu by itself.
    bool restarted = false;
    // Subscribed before the press, because the press itself may raise the event.
    engine::Subscription restart = EventBus::OnRestartLevel->Subscribe([&restarted] { restarted = true; });
    if (wayOn) {
        // Read before the press, which leads away from the screen.
        result.roundScreen = RoundScreenLine(*UIManager::Instance()->GetScreen<EliminationRaceScreen>());
        wayOn->Press();
    }
    // Card packs, leagues and the leaderboard can follow in varying order, so all helpers are
    // tried in each frame. A next round counts only after a restart was seen; without that
    // condition the flags of the race just played could end the wait at once.
    runUntil([&restarted, &result] {
        LeaveWorldwideLeaderboard();
        LeaveCardPack(result.cardPack);
        LeaveLeagues();
        LeaveJurassicEvent(result.jurassicReward);
        const GameManager* conductor = GameManager::Instance();
        return MenuUp() || (restarted && (RouletteUp() || conductor->GameInitialized));
    });
    // Both flags stay false when the budget ends before the menu or the next round is reached.
    result.backAtMenu = MenuUp();
    result.nextRound = !result.backAtMenu && restarted;
    return result;
}

// True when the race can be entered from the menu now, by the event's own button or by its card on
// the events page. The objects are checked in the hierarchy, so a button inside a hidden group
// does not count.
bool GameLoop::JurassicEventUp() {
    using Trevant::Features::JurassicRace::JurassicRaceManager;
    const JurassicRaceManager* jurassic = JurassicRaceManager::Instance();
    if (!MenuUp() || !jurassic || !jurassic->IsInitialized()) return false;
    const auto* button = jurassic->_jurassicRaceButtonView.get();
    const EventsPageManager* page = EventsPageManager::Instance();
    const auto* pageButton = page ? page->_eventsPageButton.get() : nullptr;
    return (button && button->gameObject().activeInHierarchy()) ||
           (pageButton && pageButton->gameObject().activeInHierarchy() && JurassicCard() && JurassicCard()->IsActive());
}

GameLoop::Result GameLoop::PlayJurassicRace(engine::World& world, const std::string& inputScript, int maxFrames) {
    using Trevant::Features::JurassicRace::JurassicRaceManager;
    using Trevant::Features::JurassicRace::JurassicRaceScreen;
    Result result;
    // Past this check one of the two ways in exists. The card branch below relies on it when it
    // uses JurassicCard() without a null check.
    if (!JurassicEventUp()) return result;
    result.menuShown = true;
    // The event's own button, or its card on the events page when the page takes its place.
    JurassicRaceManager* jurassic = JurassicRaceManager::Instance();
    auto* button = jurassic->_jurassicRaceButtonView.get();
    if (button && button->gameObject().activeInHierarchy()) {
        // The Button is on the view's own object, where BuildEventButton puts it.
        button->GetComponent<engine::ui::Button>()->Press();
    } else if (EventsPageManager* page = EventsPageManager::Instance()) {
        if (engine::ui::Button* open = page->EventsPageOpenButton.get()) open->Press();
        if (engine::ui::Button* play = JurassicCard()->_playButton.get()) play->Press();
    }
    UIManager* ui = UIManager::Instance();
    JurassicRaceScreen* screen = ui->GetScreen<JurassicRaceScreen>();
    StepUntil(world, result.frames, maxFrames, [&] { return ui->CurrentScreen() == screen; });
    engine::ui::Button* play = screen ? screen->_playButton.get() : nullptr;
    // If the event's screen does not come up in time or its play button is not ready, the result
    // goes back with `menuShown` set and `started` false.
    if (!play || !play->isActiveAndEnabled()) return result;
    play->Press();
    // The frames used so far are taken off the budget and then added to the count. With a limit of
    // 1000 and 40 frames spent on the way in, the round may use 960, and a round of 300 is
    // reported as 340.
    Result race = PlayRound(world, inputScript, maxFrames - result.frames);
    race.frames += result.frames;
    // Set by hand, because PlayRound began on the event's screen and did not see the menu.
    race.menuShown = true;
    return race;
}

// Plays round after round until one does not lead to a next one. The limit applies to each round
// anew, so the cup as a whole can take several times maxFrames.
GameLoop::CupResult GameLoop::PlayCup(engine::World& world, const std::string& inputScript, int maxFrames) {
    CupResult cup;
    engine::StateHasher fingerprint;
    for (;;) {
        Result round = PlayRound(world, inputScript, maxFrames);
        cup.frames += round.frames;
        // Added in playing order, so the cup's number covers its rounds one after another.
        fingerprint.AddInt(static_cast<std::int64_t>(round.fingerprint));
        // Worked out before the round is moved into the list below, after which it must not be
        // read any more.
        const bool goOn = round.completed && round.nextRound;
        cup.backAtMenu = round.backAtMenu;
        // Overwritten in each round, so the last one decides: back at the menu, qualified and
        // ended by the player's finish. A fall or an abort is no win.
        cup.won = round.backAtMenu && round.playerQualified && round.endedBy == "finish";
        cup.rounds.push_back(std::move(round));
        if (!goOn) break;
    }
    cup.fingerprint = fingerprint.value();
    return cup;
}

std::vector<std::string> GameLoop::ResultLines(const Result& result) {
    std::vector<std::string> lines;
    // Shared by the racer lines; each use is copied out before the next one overwrites it.
    // snprintf cuts a text that is too long instead of writing past the end.
    char buffer[200];
    for (const Racer& r : result.racers) {
        const std::string name = r.name + (r.isPlayer ? " (you)" : "");
        std::string outcome;
        if (r.finished) {
            std::snprintf(buffer, sizeof buffer, "finished in %.2f s", static_cast<double>(r.seconds));
            outcome = buffer;
        } else if (r.isPlayer && r.fell && result.endedBy == "fall") {
            outcome = "fell at " + std::to_string(r.percent) + "% of the course";
        } else {
            std::snprintf(buffer, sizeof buffer, "at %.1f of the course (%d%%)", static_cast<double>(r.distance),
                          r.percent);
            outcome = buffer;
        }
        // Revived is tested first, because a revived racer has `fell` set too. For a player whose
        // round ended with the fall nothing is added, as the outcome already says so.
        if (r.revived)
            outcome += ", fell and was revived";
        else if (r.fell && !(r.isPlayer && result.endedBy == "fall"))
            outcome += ", fell";
        // Names are padded to 22 characters so that the columns line up; a longer name is printed
        // in full and shifts the rest of its line.
        std::snprintf(buffer, sizeof buffer, "%2d. %-22s %-10s  %s", r.place, name.c_str(),
                      r.qualified ? "qualified" : "eliminated", outcome.c_str());
        lines.emplace_back(buffer);
    }
    return lines;
}

namespace {

// What the leagues screen's tower holds: storeys, badges and the reward markers claimed so far.
std::string TowerPart(const Trevant::Features::Leagues::LeaguesManager& leagues) {
    namespace Leagues = Trevant::Features::Leagues;
    const Leagues::LeaguesSceneView* scene = leagues.SceneView();
    const Leagues::LeaguesTowerBuilder* tower = scene ? scene->_towerBuilder.get() : nullptr;
    const Leagues::LeaguesProgressView* progress = scene ? scene->_progressView.get() : nullptr;
    // Without a built tower or its progress view the part is left out, and LeaguesLine ends after
    // the steps.
    if (!tower || !progress) return {};
    std::size_t claimed = 0;
    // A reward counts as claimed when its claimed mark is itself switched on, whether or not the
    // screen around it is shown.
    for (const auto& marker : progress->RewardViews())
        if (const Leagues::LeaguesStepView* view = marker.get(); view && view->_rewardClaimedView &&
                                                                 view->_rewardClaimedView->activeSelf())
            ++claimed;
    return "; the tower: " + std::to_string(tower->Steps().size()) + " storeys, " +
           std::to_string(progress->RankViews().size()) + " badges, " + std::to_string(claimed) + " of " +
           std::to_string(progress->RewardViews().size()) + " rewards claimed";
}

}  // namespace

std::string GameLoop::LeaguesLine() {
    using Trevant::Features::Leagues::LeaguesManager;
    const LeaguesManager* leagues = LeaguesManager::Instance();
    // An empty text means that there is nothing to report: no manager or no configuration.
    if (!leagues || !leagues->configuration) return {};
    const auto* rank = leagues->CurrentRank();
    // When the current rank cannot be looked up, its bare id is printed instead of name and id.
    return (rank ? rank->RankName + " (" + rank->RankId + ")" : leagues->CurrentRankId()) + ", " +
           LeaguesManager::FormatXp(leagues->CurrentXpBalance()) + " XP, " +
           std::to_string(leagues->CompletedSteps().size()) + " steps to show" + TowerPart(*leagues);
}

std::string GameLoop::MissionsLine() {
    using namespace Trevant::Features::Missions;
    const MissionsManager* missions = MissionsManager::Instance();
    if (!missions || !missions->IsInitialized()) return {};
    std::string line;
    for (const auto& mission : missions->ActiveMissions) {
        if (!mission) continue;
        if (!line.empty()) line += "; ";
        const MissionsSettings& settings = mission->Settings();
        // A mission without a title appears under its id. Its progress follows as done/goal, such
        // as "3/5".
        line += settings.Title.empty() ? settings.MissionId : settings.Title;
        line += " " + std::to_string(mission->GetProgress()) + "/" + std::to_string(mission->GetGoal());
        if (mission->GetState() == MissionsState::Complete) line += " (complete)";
    }
    if (const MissionsRewardManager* track = MissionsRewardManager::Instance(); track && track->IsInitialized())
        line += "; medal track " + std::to_string(track->Progress()) + "/" + std::to_string(track->GetTotalAmount());
    return line;
}

std::string GameLoop::ChestsLine() {
    const ChestManager* chests = ChestManager::Instance();
    if (!chests || !chests->IsEnabled() || !chests->IsInitialized()) return {};
    std::string line;
    // Slots are listed in order, and empty ones are named as well, so the position in the text
    // tells the slot.
    for (const PlayerChestSlot& slot : chests->ChestSlots) {
        if (!line.empty()) line += "; ";
        if (!slot.CurrentChest) {
            line += "empty";
            continue;
        }
        line += slot.CurrentChest->chestName;
        // A locked chest shows the wins it has and needs: 2 of 3 reads "2/3 wins", and from 3 on
        // "ready for its timer" is added. A running timer is cut to whole seconds, so 59.8 reads
        // 59.
        if (slot.State == ChestSlotState::Locked)
            line += " " + std::to_string(slot.GamesWonForPreUnlock) + "/" + std::to_string(slot.CurrentChest->gamesToWinForChest) +
                    (slot.GamesWonForPreUnlock >= slot.CurrentChest->gamesToWinForChest ? " wins, ready for its timer" : " wins");
        else if (slot.State == ChestSlotState::Unlocking)
            line += " unlocking, " + std::to_string(static_cast<int>(slot.RemainingUnlockTime)) + " s left";
        else
            line += " ready to open";
    }
    // The counts are static, but they are shown only when a controller exists.
    if (ChestroomController::Instance())
        line += "; chest-room keys " + std::to_string(ChestroomController::KeysCount()) + "/" +
                std::to_string(ChestroomController::MaxKeys);
    if (const ChestRoomManager* keys = ChestRoomManager::Instance())
        line += " (" + std::to_string(keys->spawnedKeys) + " placed in this run, " + std::to_string(keys->collectedKeys) + " taken)";
    return line;
}

// Takes one chest from its popup to its opened pack and tells how that went. An empty text means
// that there was nothing to try: no chest manager, no strip, no menu or no suitable slot. If a
// step fails, the text names that step.
std::string GameLoop::OpenReadyChest(engine::World& world, int maxFrames) {
    ChestManager* chests = ChestManager::Instance();
    const ChestUI* strip = engine::Object::FindObjectOfType<ChestUI>();
    if (!chests || !strip || !MenuUp()) return {};
    ChestSlotUI* widget = nullptr;
    // Takes the first slot that is ready, and only if no other chest is unlocking.
    for (const auto& candidate : strip->SlotWidgets())
        if (PlayerChestSlot* slot = candidate ? candidate->CurrentSlot() : nullptr;
            slot && slot->GetUIState() == ClashChestStateSwitcher::State::ReadyToUnlock && !chests->IsAnyOtherChestUnlocking(slot)) {
            widget = candidate.get();
            break;
        }
    if (!widget) return {};
    // The slot is kept by reference, so the waits below see its state change. The name is copied,
    // because the slot is emptied at the end and its chest can then no longer be asked.
    PlayerChestSlot& slot = *widget->CurrentSlot();
    const std::string name = slot.CurrentChest->chestName;
    int frames = 0;
    auto runUntil = [&](auto&& condition) { return StepUntil(world, frames, maxFrames, condition); };
    auto popupUp = [] {
        UIManager* ui = UIManager::Instance();
        return ui && dynamic_cast<ChestPopup*>(ui->CurrentPopup()) != nullptr;
    };
    // The slot's tap opens its popup, whose start button closes it and starts the timer.
    Press(widget->_openPopupButton);
    if (!runUntil(popupUp)) return "the " + name + " chest's popup did not open";
    ChestPopup* popup = UIManager::Instance()->GetPopup<ChestPopup>();
    Press(popup->_startUnlockButton);
    // Waits for the popup to close as well; otherwise the next tap would meet the old popup still
    // open.
    if (!runUntil([&] { return slot.State == ChestSlotState::Unlocking && !popupUp(); }))
        return "the " + name + " chest's timer did not start from its popup";
    // Read before the videos shorten it, so the text gives the full time, cut to whole seconds.
    const int timer = static_cast<int>(slot.RemainingUnlockTime);
    // Tapped again, the running chest's popup takes a rewarded video off the timer each press.
    int videos = 0;
    // Ends when the chest is no longer unlocking or the frames are spent. The same popup object is
    // used in every pass, which is why it was fetched only once.
    while (slot.State == ChestSlotState::Unlocking && frames < maxFrames) {
        Press(widget->_openPopupButton);
        if (!runUntil(popupUp)) break;
        Press(popup->_adSpeedUpButton);
        ++videos;
        const int before = slot.AdsWatchedCount;
        // Waits for a video to be counted, or for the timer to run out meanwhile, before the popup
        // is opened again.
        runUntil([&] { return slot.AdsWatchedCount != before || slot.State != ChestSlotState::Unlocking; });
    }
    std::string pack;
    // Leaves the pack's screen while waiting. The chest is done only when the slot is empty, the
    // menu is back and no popup covers it.
    runUntil([&] {
        LeaveCardPack(pack);
        return MenuUp() && !popupUp() && slot.State == ChestSlotState::Empty;
    });
    // Success is judged by the slot alone, so an emptied slot is reported as opened even if the
    // menu did not return in time.
    if (slot.State != ChestSlotState::Empty) return "the " + name + " chest did not open";
    return "the " + name + " chest's popup started its " + std::to_string(timer) + " s timer, " + std::to_string(videos) +
           (videos == 1 ? " rewarded video" : " rewarded videos") + " sped it up and it opened into " +
           (pack.empty() ? std::string("its pack") : pack);
}

std::string GameLoop::CollectToWinLine() {
    using Trevant::Features::CollectToWinEvent::CollectToWinEventManager;
    const CollectToWinEventManager* event = CollectToWinEventManager::Instance();
    // Empty unless the event exists, is initialised and is enabled.
    if (!event || !event->IsInitialized() || !CollectToWinEventManager::IsEnabled()) return {};
    const auto* rewards = event->Rewards();
    // Built from the skin's id, the event's state, the player's pick-ups and the place in the
    // pool. As in the jurassic text, positions count from 0 and a missing reward manager gives
    // place 0.
    return "(" + event->Config().Skin().SkinID() + "): " +
           engine::system::Enum<Trevant::Features::EventStates>::ToString(event->CollectToWinEventData().GetState()) +
           ", " + std::to_string(event->GetPlayerProgress(0)) + " of " +
           std::to_string(event->KDSettings().GetRaceWinRequirement()) + " pick-ups, place " +
           std::to_string(rewards ? rewards->MainPlayerRacePosition() + 1 : 0) + " of " +
           std::to_string(event->EventPlayersData().size());
}

std::string GameLoop::WeeklyEventLine() {
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    const WeeklyEventModel* model = weekly ? weekly->Model() : nullptr;
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    // The order of the checks matters: the configuration is read only once its pointer is known to
    // be set.
    if (!model || !record.ConfigPtr() || !record.Config().IsEnabled) return {};
    std::string line = model->GetCurrentEventID();
    // A player who has not enrolled has no points or rank to show, so the line ends with whether
    // the event can be started.
    if (!model->UserEnrolled()) return line + (weekly->CanStartEvent() ? ": open, not enrolled" : ": not running");
    line += ": " + std::to_string(model->GetMainPlayerProgress()) + " points, place " + std::to_string(weekly->GetPlayerRank()) +
            "; opponents " + model->GetOpponentsProgressString();
    // The stars are added only when their spawn manager exists, as collected/spawned.
    if (const EventCollectableSpawnManager* stars = EventCollectableSpawnManager::Instance())
        line += "; stars in the last race " + std::to_string(stars->NumCollectedStars()) + "/" +
                std::to_string(stars->NumSpawnedStars());
    return line;
}
