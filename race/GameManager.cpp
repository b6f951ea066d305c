/*
 * Drives a race from start-up through course building, play, fall, revive and finish, and back to
 * the main menu. InitRace starts the course, AllTubesAreLoaded picks the world, and
 * WorldEnvironmentsReady places the racers and raises the level-loaded flag that the loading
 * covers wait for. GameStartBtn leads on to the pre-run screen or the cup roulette,
 * InitializeGameWithStartButton reveals the field, and StartGame hands over control. GameStarted,
 * GameInitialized, GameEndReason and the level-loaded flag carry the state between these steps, so
 * their order matters. Managers are looked up at each use and tested for null; a missing one skips
 * its part.
 */
#include "race/GameManager.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "cards/ShowcaseCharacter.h"
#include "collection/ChestRoomManager.h"
#include "collection/ShopItemsPreviewManager.h"
#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/SoundEffect.h"
#include "core/data/FirstLaunchData.h"
#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/haptic/HapticManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/kit/PlaneModeController.h"
#include "course/ColorManager.h"
#include "course/EnvironmentController.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "course/ObstacleTrampManager.h"
#include "events/JurassicRaceManager.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/CupRouletteScreen.h"
#include "modes/EliminationRaceManager.h"
#include "modes/LeaguesManager.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "powerups/RaceGemManager.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/FreeReviveManager.h"
#include "race/GemReviveManager.h"
#include "race/PlayerProfileGenerator.h"
#include "race/RaceManager.h"
#include "race/RubberBandingManager.h"
#include "race/ScoreManager.h"
#include "race/SmartBotRubberBanding.h"
#include "racers/BotCharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/LandingPositionIndicatorManager.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/TouchManager.h"
#include "racers/camera/CameraController.h"
#include "screens/InGameScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ReviveScreen.h"
#include "services/AnalyticsController.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

using Controller::CharController;
using Trevant::Common::View::LoadingView;
using Trevant::Features::CupRoulette::CupRouletteManager;
using Trevant::Features::CupRoulette::CupRouletteScreen;
using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::Features::FTUE::FlowController;
using Trevant::Features::JurassicRace::JurassicRaceManager;
using Trevant::Features::Leagues::LeaguesManager;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;
using Trevant::UISystem::Navigation::NavigationBar;
using Trevant::UISystem::UIManager;

namespace {

using FlowStep = Trevant::Features::FTUE::Feature;

Trevant::Features::FeatureConfiguration& Features() { return FeatureManager::Configuration(); }

// Without a flow controller each step counts as off.
bool FlowOn(FlowStep step) {
    const FlowController* flow = FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(step);
}

ILevelGenerator* Generator() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->LevelGenerator.get() : nullptr;
}

void SetLevelLoaded(bool loaded) {
    if (auto* level = LevelManager::Instance()) level->SetLevelLoaded(loaded);
}

bool IsLevelLoaded() {
    const LevelManager* level = LevelManager::Instance();
    return level && level->IsLoaded();
}

bool UseNeutralMainMenu() { return Features().CupRoulette.Config().UseNeutralMainMenu; }

bool IsFirstLaunchRecordOn() { return Features().FirstLaunch.Config().GetIsEnabledValue(); }

// Falls back to 1 without a cup manager, so the first-launch tests that ask for cup 1 can still
// pass.
int CurrentCupNumber() {
    const CupManager* cups = CupManager::Instance();
    return cups ? cups->CurrentCupNumber() : 1;
}

Controller::PlayerCharController* PlayerRacer() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}

CameraController* Camera() { return CameraController::Instance(); }

void CleanScreens() {
    if (auto* bar = NavigationBar::Instance()) bar->Hide(true);
    if (auto* ui = UIManager::Instance()) ui->Clean();
}

template <class Screen>
Screen* OpenScreen() {
    auto* ui = UIManager::Instance();
    return ui ? ui->OpenScreen<Screen>() : nullptr;
}

void PlaySfx(SFXAudioType type) {
    if (const auto* library = AudioLibrary::Instance()) library->PlaySFX(type);
}

void StopAndResetCamera() {
    if (auto* camera = Camera()) {
        camera->Stop();
        camera->ResetCamera();
    }
}

Trevant::Features::FirstLaunch::FirstLaunchData* FirstLaunchRecord() {
    auto* data = Data::PlayerDataManager::Instance();
    return data ? &data->Get<Trevant::Features::FirstLaunch::FirstLaunchData>() : nullptr;
}

}  // namespace

// ---- start-up ----

void GameManager::Start() {
    _mainMenuSceneLoader = std::make_unique<Trevant::Common::Utils::SceneLoader>(_mainMenuScene);
    const auto* firstLaunch = FirstLaunchRecord();
    // The very first run skips the menu and goes straight into a race. All the conditions must
    // hold: a player whose first-launch flag is still set but who is already in cup 2 gets the
    // menu.
    if (IsFirstLaunchRecordOn() && firstLaunch && firstLaunch->IsFirstLaunch && CurrentCupNumber() == 1) {
        SetLevelLoaded(false);
        if (Features().CupRoulette)
            if (auto* roulette = CupRouletteManager::Instance()) roulette->mustInitRaceForCupRouletteNonNeutral = false;
        GameInitialized = false;
        CleanScreens();
        InitRace(true);
        StartRoutine(FirstLaunchRoutine());
    } else {
        OpenMenu();
    }
    // The pair freezes and resumes scaled time. The second callback sets the scale to 1 whatever
    // it was before the freeze.
    PlaneModeController::RegisterToInGameDisconnection([] { engine::Time::SetTimeScale(0.0f); },
                                                       [] { engine::Time::SetTimeScale(1.0f); });
}

// Takes the place of the start button on a first launch, opening the pre-run screen and revealing
// the field itself. The wait is a fixed time and does not look at the level-loaded flag.
engine::Routine GameManager::FirstLaunchRoutine() {
    co_await engine::WaitForSeconds(FirstLaunchDelay);
    OpenScreen<PreRunScreen>();
    InitializeGameWithStartButton();
}

void GameManager::ApplyHaptic(Haptic::HapticEvent e) const {
    if (Haptic::HapticManager* haptics = HapticManager()) haptics->ApplyHaptic(e);
}

// ---- race preparation ----

void GameManager::RemoveExistingLevel() {
    // The bots go first: deleting them unregisters their followers from the level, which must
    // still be there for that.
    if (auto* bots = BotManager::Instance()) bots->DeleteBots();
    if (ILevelGenerator* generator = Generator()) generator->Clear();
}

// Resets the race state, loads the race's data and, if asked, starts the course build. The neutral
// main menu passes false: it wants the old race gone, but no course until the player chooses to
// play.
void GameManager::InitRace(bool generateLevel) {
    GameStarted = false;
    // The leading :: picks the enum; inside the class the plain name means the member.
    GameEndReason = ::GameEndReason::None;
    RemoveExistingLevel();
    if (auto* race = RaceManager::Instance()) {
        race->LoadData();
        race->CalculateRaceHardness();
    }
    // Contact checks stay off until StartGameIntro has put the racers in their slots.
    if (auto* contacts = CharsIteractionManager::Instance()) contacts->CheckingEnabled = false;
    if (auto* colors = ColorManager::Instance()) colors->Init();
    if (!generateLevel) return;
    if (ILevelGenerator* generator = Generator())
        generator->Generate();
    else
        engine::Log::Error("GameManager: no level generator to build the course.");
}

// Later assignments win: the current cup's world, then the previous cup's while a roulette is
// still to come, then the Jurassic world while that event is being played.
void GameManager::AllTubesAreLoaded() {
    std::string worldId;
    const CupManager* cups = CupManager::Instance();
    if (cups)
        if (const auto* cup = cups->CurrentCup()) worldId = cup->Settings.worldId;
    // The previous cup's world stays only while the roulette is on, its race is not yet due, the
    // last cup was neither failed nor left, and the default menu is in use. Start and
    // LoadDefaultMainMenu clear mustInitRaceForCupRouletteNonNeutral before building, so that the
    // course behind the menu can take this branch.
    if (Features().CupRoulette)
        if (const auto* roulette = CupRouletteManager::Instance();
            roulette && !roulette->mustInitRaceForCupRouletteNonNeutral && !roulette->wasCurrentCupFailedOrLeft &&
            !UseNeutralMainMenu() && cups)
            worldId = cups->GetPreviousCupWorldId();
    if (const auto* jurassic = JurassicRaceManager::Instance(); jurassic && jurassic->IsPlaying())
        worldId = jurassic->JurassicWorldId();
    if (auto* worlds = WorldManager::Instance()) {
        worlds->LoadWorldEnvironment(worldId);
    } else {
        // Without worlds the course is raced without scenery.
        engine::Log::Warning("GameManager: no world manager; the race starts without scenery.");
        // Called directly so that the race still goes on: otherwise the racers would stay unplaced
        // and the level-loaded flag false.
        WorldEnvironmentsReady();
    }
}

// The order matters. StartGameIntro hides the racers and takes their control, so an automatic
// start has to come after it. The level-loaded flag rises only once the grid is set, because
// loading covers wait on it and would otherwise lift over an unfinished field.
void GameManager::WorldEnvironmentsReady() {
    if (auto* race = RaceManager::Instance()) race->SaveData();
    EnableTouch();
    if (auto* score = ScoreManager::Instance()) score->InitScore(true);
    StartGameIntro();
    // Set by RestartLevelRoutine when the course was built to be played at once, so no second
    // button press is needed. It is cleared afterwards, so a course built behind the menu waits
    // for the player.
    if (_comingFromHomeButton) GameStartBtn();
    _comingFromHomeButton = false;
    SetLevelLoaded(true);
    EventBus::OnEnvironmentLoad->Raise();
}

// Counts opponents only, without the player: an elimination field of 20 players gives 19 bots. A
// forced count overrides the mode.
int GameManager::GetBotsCountForCurrentRace() const {
    if (IsBotCountForced) return ForceBotCount;
    switch (LevelManager::CurrentMode()) {
        case LevelMode::Normal: {
            const auto* elimination = EliminationRaceManager::Instance();
            return elimination ? elimination->GetPlayersCount() - 1 : DefaultBotCount;
        }
        case LevelMode::Endless: return Features().EndlessMode.Config().NumberOfOpponents;
        case LevelMode::Jurassic: {
            const auto* race = RaceManager::Instance();
            return race ? race->BotsAmount : DefaultBotCount;
        }
    }
    return DefaultBotCount;
}

// Gives a 1-based start slot. The elimination manager counts from 0, so its position 3 becomes
// slot 4; in the other modes the player takes the last slot, whose number equals the size of the
// field.
int GameManager::GetPlayerPositionForCurrentRace(int totalPlayersCount) const {
    if (LevelManager::CurrentMode() != LevelMode::Normal) return totalPlayersCount;
    const auto* elimination = EliminationRaceManager::Instance();
    return elimination ? elimination->GetMainPlayerPosition() + 1 : totalPlayersCount;
}

// A smaller slot number means a larger offset. With 5 bots, slot 2 lies 4 gaps beyond
// GridStartOffset, slot 5 one gap, and slot 6, the last, none. The early return also keeps a slot
// beyond the grid, such as 7, from giving a negative number of gaps.
float GameManager::GetPlayerStartOffset(int botCount, int playerSlot) {
    if (playerSlot > botCount) return GridStartOffset;
    return GridStartOffset + GridSlotGap * static_cast<float>(botCount + 1 - playerSlot);
}

// One gap more than the front slot gets: with 5 bots this gives 6 gaps, while slot 1 gets 5. A
// negative bot count, possible when the count is forced, gives the bare start offset.
float GameManager::GetTotalPlayersStartOffset() const {
    const int bots = GetBotsCountForCurrentRace();
    if (bots < 0) return GridStartOffset;
    return GridStartOffset + GridSlotGap * static_cast<float>(bots + 1);
}

// Sets up the whole grid and then parks it: racers are spawned, placed and started, after which
// their followers are stopped, the racers hidden and control taken. InitializeGameWithStartButton
// later shows them and StartGame gives control back.
void GameManager::StartGameIntro() {
    const int bots = GetBotsCountForCurrentRace();
    BotManager* roster = BotManager::Instance();
    if (roster) roster->SpawnBots(bots);
    PlayerController* player = PlayerController::Instance();
    if (player) player->InitPlayer();
    if (auto* camera = Camera()) camera->InitCamera();

    // The argument is the whole field, bots plus player. With 5 bots outside the normal mode the
    // player gets slot 6 and so the plain start offset.
    const int slot = GetPlayerPositionForCurrentRace(bots + 1);
    const float offset = GetPlayerStartOffset(bots, slot);
    // The bots are laid out around the player, so the player's slot and offset must be known
    // before this call.
    if (roster) roster->InitializeBots(slot, offset);
    if (player) player->StartPlayer(offset);
    if (roster) roster->StartBots();
    if (ILevelGenerator* generator = Generator()) {
        const RaceManager* race = RaceManager::Instance();
        generator->OnRaceStart(race ? race->RaceNumber() : 0);
    }

    // The racers are in their slots now, so the checks that InitRace switched off can run again.
    if (auto* contacts = CharsIteractionManager::Instance()) contacts->CheckingEnabled = true;
    auto* racer = PlayerRacer();
    // StartPlayer and StartBots have already run, so stopping the followers here, after them,
    // holds the field on the grid. The bots get the same treatment below.
    if (racer)
        if (PathFollower* follower = racer->GetPathFollower()) follower->StopFollow();
    RaceManager* race = RaceManager::Instance();
    if (race) race->Initialize();
    if (roster)
        for (const auto& bot : roster->Bots())
            if (BotController* driver = bot.get())
                if (auto* botRacer = driver->characterController.get())
                    if (PathFollower* follower = botRacer->GetPathFollower()) follower->StopFollow();
    // Banding has no business with a parked field; StartRubberBanding switches it on when play
    // begins.
    if (Features().SmartBots)
        if (auto* banding = SmartBotRubberBanding::Instance()) banding->Deactivate();

    // Wide-tube formation: the leader keeps its angle, the others fan out left and right.
    if (Features().WideTube && LevelManager::CurrentMode() == LevelMode::Normal && race) {
        // The angle grows after each left and right pair and then starts over: rank indexes 1 and
        // 2 get -25 and 25, 3 and 4 get -50 and 50, and 5 is back at -25. Index 0, the leader, is
        // skipped. The ranking is read after race->Initialize has run.
        float angle = 25.0f;
        const auto& ranked = race->RacingCharacters();
        for (std::size_t i = 1; i < ranked.size(); ++i) {
            if (CharController* r = ranked[i].get()) r->SetCurrentRotation(i % 2 == 1 ? -angle : angle);
            if (i % 2 == 0) angle = angle < 50.0f ? 50.0f : 25.0f;
        }
    }

    // The field stays out of sight behind the menu until InitializeGameWithStartButton shows it.
    if (roster) roster->ActivateBots(false, false);
    ShowPlayerObject(false);
    if (player) player->DisableControl();
    EventBus::OnReadyToRace->Raise();
    OnGameStarted.Raise();
}

// `force` spawns obstacles even when the race has them disabled or there is no race manager.
void GameManager::SpawnObstacles(float startingPosition, bool force) {
    const RaceManager* race = RaceManager::Instance();
    if ((race && race->ObstaclesEnabled) || force)
        if (auto* obstacles = ObstacleTrampManager::Instance()) obstacles->Spawn(startingPosition);
}

void GameManager::ShowPlayerObject(bool show) const {
    if (PlayerController* player = PlayerController::Instance())
        if (auto* racer = player->characterController.get()) racer->gameObject().SetActive(show);
}

// ---- play ----

void GameManager::GameStartBtn() {
    if (const WorldManager* worlds = WorldManager::Instance())
        if (const auto& world = worlds->Environment())
            if (EnvironmentController* finish = world->FinishEnvironment.get()) finish->ApplyFog();
    // PlaneModeController receives the start as a callback and decides on running it, so code
    // added after this line must not assume that the race has begun.
    PlaneModeController::TryStartGame([this] { PlayClosure(); });
}

void GameManager::PlayClosure() {
    if (Features().HybridMeta) {
        CleanScreens();
        const auto* roulette = CupRouletteManager::Instance();
        // The pre-run screen opens directly when no roulette is due here: feature off, another
        // mode, last cup failed or left, or first cup under the first-launch record. With the
        // neutral menu PlayFromNeutralMainMenu has dealt with the roulette before the course was
        // built.
        const bool preRunFirst = !Features().CupRoulette || LevelManager::CurrentMode() != LevelMode::Normal ||
                                 (roulette && roulette->wasCurrentCupFailedOrLeft) || UseNeutralMainMenu() ||
                                 (CurrentCupNumber() == 1 && IsFirstLaunchRecordOn());
        if (preRunFirst) {
            OpenScreen<PreRunScreen>();
            InitializeGameWithStartButton();
        } else if (auto* screen = OpenScreen<CupRouletteScreen>()) {
            // The roulette opens the pre-run screen itself once its world is loaded.
            screen->StartRoulette(nullptr);
        }
    }
    // Development mode reports no race starts, and endless races report none from here.
    if (isDevMode) return;
    switch (LevelManager::CurrentMode()) {
        case LevelMode::Normal: AnalyticsController::EliminationRaceGameStart(); break;
        case LevelMode::Jurassic: AnalyticsController::GameStart(); break;
        case LevelMode::Endless: break;
    }
}

void GameManager::GameStartWithBoostBtn(const std::string& placement) {
    auto callback = [this](bool success) { StartWithBoostVideoCallback(success); };
    SkipItsManager::ShowRewarded(callback, placement, nullptr, static_cast<bool>(Features().HybridMeta));
}

// Without success nothing is granted or started, and the player stays where they were.
void GameManager::StartWithBoostVideoCallback(bool success) {
    if (!success) return;
    EnableSharkMode();
    // Behind the neutral menu no course exists yet, so play has to go through the roulette and a
    // build. The default menu already has its course behind it and can start at once.
    if (UseNeutralMainMenu())
        PlayFromNeutralMainMenu();
    else
        GameStartBtn();
}

void GameManager::EnableSharkMode() {
    // Two flags with different lives: hasSharkStartBoost is used up by the next StartGame, while
    // SharkUsed stays set until a fall, a finish, an abort or an exit clears it.
    hasSharkStartBoost = true;
    SharkUsed = true;
    engine::storage::KeyValueStore::SetInt(StartBoostSharkToolTipKey, 1);
    EventBus::OnSharkBoostSucces->Raise();
    MissionsReportController::ReportMission(MissionsType::Shark_Boost);
}

void GameManager::PlayFromNeutralMainMenu() {
    // Must come first: MainMenuEnvironmentsReady left the flag true for the menu, and the loading
    // cover would take that as the new course being ready.
    SetLevelLoaded(false);
    CleanScreens();
    // Shows the loading view, which is handed the rebuild to run and the level-loaded flag to wait
    // for. It serves either as the roulette's callback or as a direct call.
    auto cover = [this] {
        LoadingView::Show([this] { GenerateAndPlayAndUnloadMainMenu(); }, [] { return IsLevelLoaded(); }, true, true);
    };
    const auto* roulette = CupRouletteManager::Instance();
    // After a failed or left cup the roulette is skipped. A roulette screen that cannot be opened
    // also falls through to the cover, so the race starts either way.
    if (roulette && roulette->wasCurrentCupFailedOrLeft) {
        cover();
    } else if (auto* screen = OpenScreen<CupRouletteScreen>()) {
        screen->StartRoulette(cover);
    } else {
        cover();
    }
}

// The neutral menu hid the player, who is shown again here. GenerateAndPlay only starts a routine
// that waits two frames before InitRace, so the menu scene is told to unload before the new course
// is built; the loading cover spans that gap.
void GameManager::GenerateAndPlayAndUnloadMainMenu() {
    ShowPlayerObject(true);
    GenerateAndPlay();
    UnloadMainMenu();
}

// Reveals the field that StartGameIntro hid and starts the camera, but hands out no control yet;
// that waits for StartGame.
void GameManager::InitializeGameWithStartButton() {
    if (auto* camera = Camera()) camera->SetCameraActive(true);
    ShowPlayerObject(true);
    if (auto* racer = PlayerRacer()) racer->ForceEnterTubeBelow();
    if (auto* player = PlayerController::Instance()) player->SetTransports();
    EventBus::OnStartButton->Raise();
    if (auto* camera = Camera()) camera->StartCamera();
    // Shown but not driven: the second argument keeps control away from the bots until the run
    // begins.
    if (auto* roster = BotManager::Instance()) roster->ActivateBots(true, false);
    GameInitialized = true;
    // With the banner limited to gameplay it is shown here; otherwise OnMainMenuLoaded shows it.
    if (Features().BannerGamePlayOnly) KelmorTarvo::ShowBanner();
}

// Begins the actual run: it uses up the first launch and the shark boost, tells each racer that
// the race has started, and only then gives control to bots and player. Rubber banding comes last,
// when the whole field is under way.
void GameManager::StartGame() {
    GameStarted = true;
    // The first launch ends here and is saved at once, so a player who quits on the pre-run screen
    // gets the first-launch path again next time.
    if (auto* firstLaunch = FirstLaunchRecord(); firstLaunch && firstLaunch->IsFirstLaunch) {
        firstLaunch->IsFirstLaunch = false;
        Data::PlayerDataManager::Instance()->Save<Trevant::Features::FirstLaunch::FirstLaunchData>();
    }
    PlayerController* player = PlayerController::Instance();
    // The boost is granted once: clearing the flag keeps the next race from starting with it.
    if (hasSharkStartBoost) {
        if (player) player->ActivateSharkMode(false);
        hasSharkStartBoost = false;
    }
    if (auto* racer = PlayerRacer()) racer->RaceStarted();
    if (auto* roster = BotManager::Instance()) {
        roster->ActivateBots(true, false);
        const bool smart = static_cast<bool>(Features().SmartBots);
        for (const auto& bot : roster->Bots()) {
            BotController* driver = bot.get();
            if (!driver) continue;
            if (auto* botRacer = driver->characterController.get()) botRacer->RaceStarted();
            // A bot is driven in one way only: by its behaviour while SmartBots is on, by plain
            // control otherwise.
            if (smart)
                driver->ActivateBotBehavior();
            else
                driver->EnableControl();
        }
    }
    if (auto* remote = RemoteConfigs::RemoteConfigsManager::Instance())
        if (remote->CameraPositionRemoteConfig && remote->CameraPositionRemoteConfig->IsEnabled)
            if (auto* camera = Camera()) camera->SwitchToPlayCamera();
    ShowPlayerObject(true);
    if (player) player->EnableControl();
    StartRubberBanding();
}

// One banding system at most is started. With SmartBots on but no SmartBotRubberBanding instance,
// the older one does not step in.
void GameManager::StartRubberBanding() {
    if (Features().SmartBots) {
        if (auto* banding = SmartBotRubberBanding::Instance()) banding->Activate();
    } else if (auto* banding = RubberBandingManager::Instance()) {
        banding->StartRace();
    }
}

// Tests the same feature as StartRubberBanding, so its value has to stay the same during a race
// for the stop to reach the system that was started.
void GameManager::StopRubberBanding() {
    if (Features().SmartBots) {
        if (auto* banding = SmartBotRubberBanding::Instance()) banding->Deactivate();
    } else if (auto* banding = RubberBandingManager::Instance()) {
        banding->StopRace();
    }
}

// ---- fall and revive ----

void GameManager::PreGameOver() {
    // The cast drops the fraction: 640 passed of a length of 1500 is 42.67 percent and is kept as
    // 42. Without a racer the earlier value stays.
    if (auto* racer = PlayerRacer()) GameOverPercent = static_cast<int>(GetPlayerProgressPercent(*racer));
    GameStarted = false;
}

// A fall counts as a failure from this moment, although the revive screen opened here may still
// bring the player back.
void GameManager::GameOver() {
    EventBus::OnDie->Raise();
    if (auto* indicator = LandingPositionIndicatorManager::Instance()) indicator->ForceDisable();
    GameEndReason = ::GameEndReason::Failed;
    OpenNewReviveScreen();
    MissionsReportController::ReportMission(MissionsType::Die);
}

void GameManager::OpenNewReviveScreen() {
    PlaySfx(SFXAudioType::fallOnGround);
    if (Features().HybridMeta) OpenScreen<ReviveScreen>();
    ApplyHaptic(Haptic::HapticEvent::GameOver);
    EventBus::OnReviveRVShow->Raise();
    if (auto* camera = Camera()) camera->GameOverCamera();
    // The boost does not outlast a fall, even if the player is revived.
    SharkUsed = false;
}

// Development mode revives without a video. Otherwise the outcome arrives through
// ReviveVideoCallback, or as a refusal when no video can be offered.
void GameManager::ReviveRequested() {
    if (isDevMode) {
        DoRevive();
        return;
    }
    auto callback = [this](bool success) { ReviveVideoCallback(success); };
    const bool hybrid = static_cast<bool>(Features().HybridMeta);
    // Without the hybrid meta there are no skip-its, and no video loaded means no revive.
    if (!hybrid && !KelmorTarvo::IsRewardedVideoAvailable(true)) {
        DontRevive();
        return;
    }
    // A false result is treated as a refusal, so the player is not left waiting for a callback.
    if (!SkipItsManager::ShowRewarded(callback, std::string(AnalyticsController::Revive), nullptr, hybrid))
        DontRevive();
}

void GameManager::ReviveVideoCallback(bool success) {
    if (success)
        DoRevive();
    else
        DontRevive();
}

// Puts the player back into the race in one go: touch, the in-game screen, GameStarted and rubber
// banding all return here. NewRevive splits this work in two.
void GameManager::DoRevive() {
    StopAndResetCamera();
    EnableTouch();
    CleanScreens();
    OpenScreen<InGameScreen>();
    PlaySfx(SFXAudioType::revive);
    GameStarted = true;
    if (auto* camera = Camera()) camera->ResetRotation(false);
    if (auto* race = RaceManager::Instance()) race->ReviveScene(false);
    StartRubberBanding();
    if (FlowOn(FlowStep::GemRevive)) {
        auto* free = FreeReviveManager::Instance();
        // A revive is counted in one place: as free on a free level with the feature on, as a gem
        // revive otherwise. With FirstTimeAppearance 3 and NumberOfFreeLevels 2, levels 4 and 5
        // are free, which are stored race numbers 3 and 4.
        if (Features().FreeRevive && free && free->IsFreeLevelRevive()) {
            free->IncrementNumberOfReviveUsed();
        } else if (auto* gems = GemReviveManager::Instance()) {
            gems->IncrementNumberOfReviveUsed();
        }
    }
    MissionsReportController::ReportMission(MissionsType::Revive);
}

// Does not end the race: behind a loading cover it turns the revive screen to its gem offer. The
// cover waits on the level-loaded flag, which a fall does not clear.
void GameManager::DontRevive() {
    LoadingView::Show(
        [] {
            if (auto* ui = UIManager::Instance())
                if (auto* screen = ui->GetScreen<ReviveScreen>()) screen->ShowGemRevive(true);
        },
        [] { return IsLevelLoaded(); }, false, true);
}

// First half of a two-step revive: the scene, camera and banding are restored, but touch and
// GameStarted are left to NewReviveLater, which must follow before the player can act. Unlike
// DoRevive it does not add to the free or gem revive counters.
void GameManager::NewRevive() {
    if (auto* camera = Camera()) camera->SetIsRevive();
    StopAndResetCamera();
    CleanScreens();
    OpenScreen<InGameScreen>();
    PlaySfx(SFXAudioType::revive);
    if (auto* camera = Camera()) camera->ResetRotation(false);
    if (auto* race = RaceManager::Instance()) race->ReviveScene(true);
    StartRubberBanding();
    MissionsReportController::ReportMission(MissionsType::Revive);
}

void GameManager::NewReviveLater() {
    EnableTouch();
    GameStarted = true;
}

// ---- end of the race ----

void GameManager::RaceFinished(bool isRaceFinishedWithTrigger) {
    RaceManager* race = RaceManager::Instance();
    const LevelMode mode = LevelManager::CurrentMode();
    // Endless races have no finish, and a race that is no longer active is ignored, so a late call
    // cannot report a result for it.
    if (mode == LevelMode::Endless || !race || !race->IsRaceActive) return;
    StopRubberBanding();
    race->RaceFinished(isRaceFinishedWithTrigger);
    SharkUsed = false;
    if (mode == LevelMode::Normal) {
        const auto* elimination = EliminationRaceManager::Instance();
        // Without an elimination manager the player counts as qualified. The question is asked
        // after the race manager has closed the race.
        const bool qualified = !elimination || elimination->IsMainPlayerQualified();
        GameEndReason = qualified ? ::GameEndReason::Finished : ::GameEndReason::Eliminated;
        AnalyticsController::EliminationRaceGameEnd(qualified);
    } else if (mode == LevelMode::Jurassic) {
        AnalyticsController::TrackJurassicLevelEnded();
        if (auto* sound = SoundEffect::Instance()) {
            const auto* player = PlayerController::Instance();
            const int position = player ? player->CurrentRacePosition : -1;
            // Positions 0 and 1 both play the winning sound; 2 and up, and the -1 used when there
            // is no player, play the losing one.
            if (position == 0 || position == 1)
                sound->Play_Win();
            else
                sound->Play_Lose();
        }
        if (auto* ui = UIManager::Instance())
            if (auto* hud = ui->GetScreen<InGameScreen>()) hud->HideButton();
    }
}

void GameManager::EnteredPool() { GameCompleted(); }

void GameManager::GameCompleted() {
    // Raised while GameStarted is still true, whereas GameAborted clears the flag before raising
    // the same event.
    EventBus::OnGameCompleted->Raise();
    GameStarted = false;
}

// Halts the racer by pausing it and stopping its body, then sets the flags and the end reason
// before the event goes out, so listeners can already read Aborted.
void GameManager::GameAborted() {
    DisableTouch();
    if (auto* racer = PlayerRacer()) {
        racer->Pause(true);
        if (auto* body = racer->GetCharRigidController()) body->Stop();
    }
    ApplyHaptic(Haptic::HapticEvent::GameOver);
    SharkUsed = false;
    GameStarted = false;
    GameEndReason = ::GameEndReason::Aborted;
    EventBus::OnGameCompleted->Raise();
    // Remembered for the next start: PlayClosure and PlayFromNeutralMainMenu then skip the
    // roulette, and AllTubesAreLoaded keeps the current cup's world.
    if (Features().CupRoulette)
        if (auto* roulette = CupRouletteManager::Instance()) roulette->wasCurrentCupFailedOrLeft = true;
}

// Clears away what belongs to the track, its gems and key, before the level is replaced, then goes
// on to the normal mode or the menu.
void GameManager::OnExitFromFailureClick() {
    SetLevelLoaded(false);
    EventBus::OnBackButtonClicked->Raise();
    GameStarted = false;
    SharkUsed = false;
    StopAndResetCamera();
    if (auto* gems = RaceGemManager::Instance()) gems->DestroyCurrentGems();
    if (auto* chestRoom = ChestRoomManager::Instance()) chestRoom->DestroyCurrentKeyInTrack();
    InterstitialCompleteCallback();
}

void GameManager::InterstitialCompleteCallback() {
    // In a special mode the level manager takes over with the switch to normal, and the menu is
    // not opened from here. Without a level manager the menu opens directly.
    if (LevelManager::CurrentMode() != LevelMode::Normal) {
        if (auto* level = LevelManager::Instance()) {
            level->SwitchToNormal();
            return;
        }
    }
    OpenMenu();
}

// Only tidies up for another endless run: it opens no menu and builds no course.
void GameManager::OnEndlessReplayClick() {
    SetLevelLoaded(false);
    EventBus::OnBackButtonClicked->Raise();
    GameStarted = false;
    if (auto* gems = RaceGemManager::Instance()) gems->DestroyCurrentGems();
    StopAndResetCamera();
}

void GameManager::TrackGameEndWithFailure() {
    switch (LevelManager::CurrentMode()) {
        case LevelMode::Normal: AnalyticsController::EliminationRaceGameEnd(false); break;
        case LevelMode::Jurassic: AnalyticsController::TrackJurassicLevelEnded(); break;
        case LevelMode::Endless: break;
    }
}

// ---- restart and main menu ----

void GameManager::GenerateAndPlay() {
    // A restart still under way is stopped first, so two quick requests lead to a single build.
    if (_restartRoutine.IsRunning()) StopRoutine(_restartRoutine);
    _restartRoutine = StartRoutine(RestartLevelRoutine(true));
}

engine::Routine GameManager::RestartLevelRoutine(bool comingFromHomeButton) {
    EventBus::OnRestartLevel->Raise();
    // Kept in a member because WorldEnvironmentsReady reads it after this routine has ended.
    _comingFromHomeButton = comingFromHomeButton;
    // One frame passes after the restart event and another after GameInitialized is cleared, so
    // per-frame code can react to each before InitRace removes the old course.
    co_await engine::NextFrame{};
    GameInitialized = false;
    co_await engine::NextFrame{};
    InitRace(true);
}

void GameManager::OpenMenu() {
    // Read whether or not the roulette is switched on.
    if (UseNeutralMainMenu())
        LoadNeutralMainMenu();
    else
        LoadDefaultMainMenu();
}

// Opens the menu first and then builds the next course behind it. The level-loaded flag goes down
// here and rises again in WorldEnvironmentsReady.
void GameManager::LoadDefaultMainMenu() {
    SetLevelLoaded(false);
    if (Features().CupRoulette)
        if (auto* roulette = CupRouletteManager::Instance()) roulette->mustInitRaceForCupRouletteNonNeutral = false;
    GameInitialized = false;
    OnMainMenuLoaded();
    InitRace(true);
}

void GameManager::LoadNeutralMainMenu() {
    // A menu load still running is stopped, so that two of them never interleave their waits.
    if (_mainMenuRoutine.IsRunning()) StopRoutine(_mainMenuRoutine);
    _mainMenuRoutine = StartRoutine(LoadNeutralMainMenuRoutine());
}

// Replaces the race world with the menu's own scene. The old world is fully unloaded before the
// scene starts loading, so the two are not held together.
engine::Routine GameManager::LoadNeutralMainMenuRoutine() {
    SetLevelLoaded(false);
    if (auto* worlds = WorldManager::Instance()) {
        const engine::Task<void> unload = worlds->UnloadWorldEnvironment();
        co_await unload;
    }
    if (_mainMenuSceneLoader) {
        const engine::Task<void> load = _mainMenuSceneLoader->LoadAsync();
        co_await load;
    }
    // The level-loaded flag rises although no course exists: here it means only that the menu's
    // surroundings are ready.
    MainMenuEnvironmentsReady();
    if (auto* worlds = WorldManager::Instance()) worlds->Initialize();
    if (auto* player = PlayerController::Instance()) player->InitPlayer();
    ShowPlayerObject(false);
    if (auto* camera = Camera()) camera->InitCamera();
    GameInitialized = false;
    GameStarted = false;
    OnMainMenuLoaded();
    // Clears the old race and loads the next one's data without a course; GenerateAndPlay builds
    // that when the player starts.
    InitRace(false);
}

void GameManager::MainMenuEnvironmentsReady() {
    EnableTouch();
    SetLevelLoaded(true);
    EventBus::OnEnvironmentLoad->Raise();
}

void GameManager::OnMainMenuLoaded() {
    auto* leagues = LeaguesManager::Instance();
    // A finished league rank still waiting to be shown takes the place of the main menu.
    if (FlowOn(FlowStep::Leagues) && leagues && leagues->IsPendingCompletedRank()) {
        leagues->OpenLeaguesScreen(false, nullptr);
    } else {
        CleanScreens();
        if (auto* bar = NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
    }
    if (!Features().BannerGamePlayOnly) KelmorTarvo::ShowBanner();
}

void GameManager::UnloadMainMenu() {
    // The default menu has no scene of its own to unload.
    if (UseNeutralMainMenu() && _mainMenuSceneLoader) _mainMenuSceneLoader->Unload();
}

// ---- dressing the player ----

void GameManager::SetPlayerSkin(bool isInitialization) {
    // The racer's visuals put on the profile's character and hand the model to the preview.
    const PlayerController* player = PlayerController::Instance();
    const Controller::CharController* racer = player ? player->characterController.get() : nullptr;
    // The profile is dereferenced directly, so PlayerProfileGenerator must have set it before a
    // racer with visuals gets here.
    if (Controller::CharVisualController* visual = racer ? racer->GetCharVisualController() : nullptr)
        visual->SetVisual(true, *PlayerProfileGenerator::playerProfile, isInitialization);
    // Passes true whatever the caller gave, so the floatie's show argument is false here.
    if (Features().NewCharacterAnimations) SetPlayerFloatie(true);
}

namespace {

// The selected card's model under the player, handed to the shop preview or the showcase.
template <class ShowcaseCall, class PreviewCall>
void DressPlayer(CardType type, bool isInitialization, ShowcaseCall showcase, PreviewCall preview) {
    // Shared by floatie and glider; the two callbacks differ only in the type of object that
    // receives the model. Nothing is instantiated without the Cards step, a selected card, a
    // player and a view.
    if (!FlowOn(FlowStep::Cards)) return;
    auto* cards = Trevant::Features::Cards::CardManager::Instance();
    const auto card = cards ? cards->GetSelectedCard(type) : nullptr;
    PlayerController* player = PlayerController::Instance();
    if (!card || !player) return;
    const engine::Template view = cards->GetView(card->Settings().id).view;
    if (!view) return;
    engine::GameObject* model = engine::Object::Instantiate(view, &player->transform());
    if (!model) return;
    // One receiver gets the model, chosen by SkinShop. The last argument is the reverse of
    // isInitialization, so the first dressing passes false and a later change passes true.
    if (Features().SkinShop) {
        if (auto* shop = ShopItemsPreviewManager::Instance()) preview(*shop, *model, !isInitialization);
    } else if (auto* menu = ShowcaseCharacter::Instance()) {
        showcase(*menu, *model, !isInitialization);
    }
}

}  // namespace

void GameManager::SetPlayerFloatie(bool isInitialization) {
    DressPlayer(
        CardType::Floatie, isInitialization,
        [](auto& showcase, engine::GameObject& model, bool show) { showcase.InitializeFloatie(&model, show); },
        [](auto& preview, engine::GameObject& model, bool show) { preview.InitializeFloatie(&model, show); });
}

void GameManager::SetPlayerGlider(bool isInitialization) {
    DressPlayer(
        CardType::Glider, isInitialization,
        [](auto& showcase, engine::GameObject& model, bool show) { showcase.InitializeGlider(&model, show); },
        [](auto& preview, engine::GameObject& model, bool show) { preview.InitializeGlider(&model, show); });
}

// ---- queries ----

std::vector<BotController*> GameManager::FindAvailableEnemies(int count, const PathFollower& follower) const {
    std::vector<BotController*> ahead;
    const BotManager* roster = BotManager::Instance();
    if (!roster || count <= 0) return ahead;
    auto distanceOf = [](BotController* bot) {
        auto* racer = bot->characterController.get();
        const PathFollower* f = racer ? racer->GetPathFollower() : nullptr;
        return f ? f->FollowerDistancePassed : 0.0f;
    };
    for (const auto& bot : roster->Bots()) {
        BotController* driver = bot.get();
        // A bot must be more than 1 ahead: from a distance of 100, a bot at 101 is left out and
        // one at 101.5 is taken. A bot without a follower counts as standing at 0.
        if (driver && driver->characterController && distanceOf(driver) > follower.FollowerDistancePassed + 1.0f)
            ahead.push_back(driver);
    }
    // A stable sort keeps bots at equal distance in roster order.
    std::stable_sort(ahead.begin(), ahead.end(),
                     [&](BotController* a, BotController* b) { return distanceOf(a) < distanceOf(b); });
    if (ahead.size() > static_cast<std::size_t>(count)) ahead.resize(static_cast<std::size_t>(count));
    return ahead;
}

float GameManager::GetPlayerProgressPercent(const CharController& racer) const {
    // Finished racers are looked up first and get exactly 100, whatever distance their follower
    // shows.
    if (const auto* race = RaceManager::Instance())
        for (const auto& finished : race->FinishedCharacters())
            if (finished.get() == &racer) return 100.0f;
    const ILevelGenerator* generator = Generator();
    const float length = generator ? generator->SpawnedSceneLength() : 0.0f;
    const PathFollower* follower = racer.GetPathFollower();
    // Guards the division: without a follower or a built course the progress is 0. Otherwise 300
    // passed of 1200 gives 25; the result is not capped.
    if (!follower || !(length > 0.0f)) return 0.0f;
    return follower->FollowerDistancePassed / length * 100.0f;
}

// Meant for places 1 to 20, where 11, 12 and 13 correctly take "th".
std::string GameManager::GetOrdinalPostfix(int n) {
    switch (n) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

// A plain switch, not a counter: one call undoes any number of DisableTouch calls.
void GameManager::EnableTouch() {
    if (auto* touch = Managers::TouchManager::Instance()) touch->TouchActive = true;
}

void GameManager::DisableTouch() {
    if (auto* touch = Managers::TouchManager::Instance()) touch->TouchActive = false;
}
