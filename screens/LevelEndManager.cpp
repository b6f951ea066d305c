/*
 * Takes the player from a completed jurassic race to the level-end screen and on to the next
 * screen. OnGameCompleted settles the finish place, the race count and the cup flag, raises
 * RaceCompleted, then opens the screen, after an interstitial if there is an ads controller. The
 * ways out read that stored place to grant cup progress, so they belong after it. In other modes
 * the race events are only passed on to listeners.
 */
#include "screens/LevelEndManager.h"

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "events/JurassicRaceManager.h"
#include "modes/CupManager.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "screens/LevelEndScreen.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"
#include "shop/InterstitialCategory.h"
#include "ui/UIManager.h"
#include "ui/camera/Camera3dToUIManager.h"
#include "ui/loading/LoadingView.h"

using Trevant::Common::View::LoadingView;
using Trevant::Features::JurassicRace::JurassicRaceManager;
using Trevant::UISystem::UIManager;

namespace {

// The main menu opens under the loading cover, which lifts once the next course is laid out.
void OpenMenuUnderCover() {
    LoadingView::Show(
        [] {
            if (auto* game = GameManager::Instance()) game->OpenMenu();
        },
        [] {
            // A missing level manager counts as ready, so the cover does not wait for a course
            // nobody will report.
            const LevelManager* level = LevelManager::Instance();
            return !level || level->IsLoaded();
        },
        true, true);
}

}  // namespace

// False without a manager, so the race is then treated as one outside the event.
bool LevelEndManager::IsJurassicEventPlaying() {
    const JurassicRaceManager* jurassic = JurassicRaceManager::Instance();
    return jurassic && jurassic->IsPlaying();
}

bool LevelEndManager::IsCurrentRaceCupsLast() {
    const CupManager* cups = CupManager::Instance();
    const CupData* cup = cups ? cups->CurrentCup() : nullptr;
    return cup && cup->IsLastRace();
}

void LevelEndManager::Start() {
    _raceStart.value = EventBus::OnRaceStart->Subscribe([this] { OnRaceStart(); });
    _gameCompleted.value = EventBus::OnGameCompleted->Subscribe([this] { OnGameCompleted(); });
    // The screen may have had its first frame before this manager's scene was loaded.
    if (UIManager* ui = UIManager::Instance())
        if (auto* screen = ui->GetScreen<LevelEndScreen>()) screen->ListenTo(*this);
}

void LevelEndManager::OnDestroy() {
    _raceStart.value.Reset();
    _gameCompleted.value.Reset();
}

void LevelEndManager::OnRaceStart() {
    if (LevelManager::CurrentMode() != LevelMode::Endless) RaceStarted.Raise();
}

void LevelEndManager::OnGameCompleted() {
    if (LevelManager::CurrentMode() != LevelMode::Jurassic) {
        RaceCompleted.Raise();
        return;
    }
    const RaceManager* race = RaceManager::Instance();
    // The place is 0-based, and a negative value means that none was recorded.
    playerEndPosition = race ? race->GetPlayerFinishPosition() : -1;
    if (playerEndPosition < 0) {
        // A jurassic race ends at the pool; a player without a finish place ranks last.
        engine::Log::Warning("LevelEndManager: the race was completed without the player's finish place.");
        // Last place, 0-based: 7 in a field of 8.
        playerEndPosition = race ? static_cast<int>(race->RacingCharacters().size()) - 1 : 0;
    }
    const int index = playerEndPosition;
    const bool eventPlaying = IsJurassicEventPlaying();
    // Places 0 and 1 count as a win. The race count is saved here, ahead of the way out, because
    // LeaveLevelEndScreen compares it with the leaderboard's threshold.
    if (index <= 1 && !eventPlaying) {
        RaceSettings record = DataManager::GetRaceSettings();
        ++record.RaceNum;
        DataManager::SetRaceSettings(record);
        engine::storage::KeyValueStore::Save();
    }
    // Set before RaceCompleted is raised, so listeners read the result of this race and not of the
    // previous one.
    wonCupLastRace = IsCurrentRaceCupsLast() && index < 2 && !eventPlaying;
    RaceCompleted.Raise();

    // The screen opens from the ad's callback, or directly without an ads controller.
    auto open = [this] { OpenLevelEndScreen(); };
    if (auto* ads = AdsController::Instance())
        ads->ShowInterstitial(open, false, AnalyticsController::BeforeLeaderboard,
                              index < 2 ? InterstitialCategory::Success : InterstitialCategory::Fail);
    else
        open();
}

void LevelEndManager::OpenLevelEndScreen() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->Clean();
        ui->OpenScreen<LevelEndScreen>();
    }
    // The flag is true for places 0 to 2, one place more than the win rule used for cup progress.
    RaceManager::MissionsReport(playerEndPosition, playerEndPosition < 3);
}

void LevelEndManager::LeaveLevelEndScreenDelayed(float delay) {
    // The lambda holds a bare pointer to this manager, so the call is tied to it as its target.
    engine::tween::DelayedCall(delay, [this] { LeaveLevelEndScreen(); }, true).SetTarget(*this);
}

void LevelEndManager::StopPodiumProjection() {
    if (auto* projection = Camera3dToUIManager::Instance()) projection->StopProjection();
}

void LevelEndManager::AddCupProgressForWin() const {
    if (playerEndPosition <= 1 && !IsJurassicEventPlaying())
        if (auto* cups = CupManager::Instance()) cups->AddCurrentCupProgress();
}

// Each call adds cup progress for a win, as does the card pack way out, so only one of them should
// be taken per race.
void LevelEndManager::LeaveLevelEndScreen() {
    AddCupProgressForWin();
    StopPodiumProjection();
    const auto& hybrid = FeatureManager::Configuration().HybridMeta.Config();
    // The count already includes the race just won: with a threshold of 3, the leaderboard first
    // appears when leaving the third counted race.
    if (hybrid.WorldwideLeaderboardEnabled &&
        DataManager::GetRaceSettings().RaceNum >= hybrid.WorldwideLeaderboardFirstTimeAppearance)
        LeaveToWorldwideLeaderboardScreen();
    else
        OpenMenuUnderCover();
}

// The menu follows from the leaderboard's callback, or at once if that screen does not open. Cup
// progress and the projection are left to the caller.
void LevelEndManager::LeaveToWorldwideLeaderboardScreen() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->Clean();
    if (auto* screen = ui->OpenScreen<WorldwideLeaderboardScreen>())
        screen->ShowLeaderboard([this] { OpenMainMenu(); });
    else
        OpenMainMenu();
}

void LevelEndManager::OpenMainMenu() { OpenMenuUnderCover(); }

void LevelEndManager::LeaveToCardPackScreen() {
    // The card pack opening comes with the card packs; until then the way on is taken at once.
    engine::Log::Info("LevelEndManager: no card pack screen yet; leaving the level end.");
    LeaveLevelEndScreenAfterCardPackScreen();
}

// Opens the menu directly, without the loading cover that LeaveLevelEndScreen uses.
void LevelEndManager::LeaveLevelEndScreenAfterCardPackScreen() {
    AddCupProgressForWin();
    StopPodiumProjection();
    if (auto* game = GameManager::Instance()) game->OpenMenu();
}
