/*
 * Runs one race from its settings to its results: it collects the racers, ranks them while the
 * race is active, fixes the finish order and hands out position, score and mission reports.
 * LoadData has to come before CalculateRaceHardness and Initialize, which use the race number and
 * settings it reads. The list of racers and the ranking entries are kept at the same size and in
 * the same order, and the position queries read that list as the last sort left it. For a revive,
 * RecordGameStatus takes a snapshot that ReviveScene later applies.
 */
#include "race/RaceManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "cards/CardManager.h"
#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "course/ColorManager.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "modes/CupManager.h"
#include "modes/EliminationRaceManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "race/RubberBandingUtils.h"
#include "race/ScoreManager.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "ui/UIManager.h"

using Controller::CharController;
using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::Features::Missions::MissionsReportParamType;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

namespace {

// The career race number of the cup career; none without a career.
bool CareerRaceNumber(int& number) {
    auto* cups = CupManager::Instance();
    if (!cups) return false;
    number = cups->GetCurrentRaceNumber();
    return true;
}

// A racer without a follower, or with a distance that isn't a number, counts as minus infinity and
// so ranks behind the others. A NaN must not reach the sort: it differs from every value yet is
// never greater, which would break the order.
float DistanceOf(const CharController* racer) {
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    if (!follower) return -std::numeric_limits<float>::infinity();
    const float d = follower->FollowerDistancePassed;
    return std::isnan(d) ? -std::numeric_limits<float>::infinity() : d;
}

}  // namespace

// ---- life cycle ----

void RaceManager::Awake() {
    SingletonMB<RaceManager>::Awake();
    // The lambda captures this, so the subscription is kept in a member and reset in OnDestroy,
    // before the object goes away.
    _raceStartSubscription = EventBus::OnRaceStart->Subscribe([this] { IsRaceActive = true; });
}

void RaceManager::OnDestroy() { _raceStartSubscription.Reset(); }

void RaceManager::Update() {
    // Ranking stops as soon as RaceFinished clears IsRaceActive, which keeps the final order from
    // shifting while racers still move.
    if (GameManager::GameStarted && IsRaceActive && !_racingCharacters.empty()) {
        SortRacingCharactersByDistance();
        UpdateRacePositions();
    }
}

// ---- race number ----

void RaceManager::RaceNumber(int value) {
    if (value == raceNumber) return;
    const int old = raceNumber;
    // Stored before the event is raised, so listeners that read the race number see the new one.
    raceNumber = value;
    EventBus::OnLevelNumberChanged->Raise(value);
    // Race numbers count from 0 and milestones from 1: moving from race 8 to 9 checks milestone
    // 10. An old number of -1 means none was set yet, so loading the saved number reports no
    // milestone.
    if (old != -1) CheckMilestone(value + 1);
}

void RaceManager::CheckMilestone(int level) const {
    for (int milestone : LevelTrackingMilestones) {
        if (milestone != level) continue;
        KelmorTarvo::TrackCustomEvent(engine::system::Format(std::string(LevelMilestoneEventFormat), level));
        return;
    }
}

// ---- race preparation ----

void RaceManager::LoadData() {
    RaceSettings = DataManager::GetRaceSettings();
    RaceNumber(RaceSettings.RaceNum);
    const auto* level = LevelManager::Instance();
    const LevelMode mode = level ? level->Mode : LevelMode::Normal;
    if (mode == LevelMode::Jurassic) {
        GenerateNewScene = true;
    } else if (mode == LevelMode::Endless) {
        // The saved course is reused only while the player is still on the race it was generated
        // for.
        GenerateNewScene = RaceSettings.LastGeneratedRaceNum != raceNumber;
    } else {
        int career = 0;
        // Without a cup career there is no stored course to rebuild.
        GenerateNewScene = !CareerRaceNumber(career) || career != RaceSettings.LastGeneratedRaceNum + 1;
        // Overrides the comparison above: with the neutral main menu a new scene is generated in
        // any case.
        if (FeatureManager::Configuration().CupRoulette.Config().UseNeutralMainMenu) GenerateNewScene = true;
    }
}

void RaceManager::SaveData() {
    const auto* level = LevelManager::Instance();
    // Endless mode leaves the stored record untouched, course and colour included.
    if (level && level->Mode == LevelMode::Endless) return;
    // Written into the current record, so a race number advanced meanwhile is kept.
    ::RaceSettings& record = DataManager::GetRaceSettings();
    // Without a ColorManager or a level generator, the record keeps the colour or scene saved
    // earlier.
    if (const auto* colors = ColorManager::Instance()) record.LastSavedColor = colors->CurrentColorIndex;
    if (level && level->LevelGenerator) record.lastSavedScene = level->LevelGenerator->CurrentScene();
    int career = 0;
    const auto* elimination = EliminationRaceManager::Instance();
    if (elimination && elimination->IsEnabled() && CareerRaceNumber(career))
        record.LastGeneratedRaceNum = career - 1;
    else
        record.LastGeneratedRaceNum = raceNumber;
    DataManager::SetRaceSettings(record);
    // Brings the member in line with the stored record, since LoadData filled it from an earlier
    // state.
    RaceSettings = record;
}

void RaceManager::CalculateRaceHardness() {
    // Races 0 and 1 run without obstacles and boosters; race 2 is the first to have them.
    ObstaclesEnabled = BoostersEnabled = !(raceNumber == 0 || raceNumber == 1);
    const auto& longer = FeatureManager::Configuration().LongerLevels;
    SceneLength = longer ? longer.Config().Length : defaultSceneLength;
    // Written as a negated comparison so that NaN is caught along with zero and negative lengths.
    if (!(SceneLength > 0.0f)) SceneLength = FallbackSceneLength;
    BotsAmount = defaultBotsNumber;
}

// Rebuilds the list of racers, bots first and the player last, and gives each one a ranking entry.
// It has to run after the bots and the player have their characters, because those without one are
// left out.
void RaceManager::Initialize() {
    RaceNumber(RaceSettings.RaceNum);
    _finishedCharacters.clear();
    _racingCharacters.clear();
    _ranking.clear();
    if (auto* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (BotController* driver = bot.get())
                if (auto* racer = driver->characterController.get()) _racingCharacters.emplace_back(racer);
    if (auto* player = PlayerController::Instance())
        if (auto* racer = player->characterController.get()) _racingCharacters.emplace_back(racer);

    // Room for the whole race, so that ranking, finish order and snapshots allocate nothing later.
    _finishedCharacters.reserve(_racingCharacters.size());
    _statuses.reserve(_racingCharacters.size());
    _ranking.reserve(_racingCharacters.size());
    // The start orders set here only break ties in the first sort; they are replaced right after
    // it.
    for (std::size_t i = 0; i < _racingCharacters.size(); ++i)
        _ranking.push_back(RankEntry{_racingCharacters[i], static_cast<int>(i)});
    SortRacingCharactersByDistance();
    // The order after the first sort becomes the tie-break for the whole race, so racers at equal
    // distance keep their starting order and don't swap places from frame to frame.
    for (std::size_t i = 0; i < _ranking.size(); ++i) _ranking[i].startOrder = static_cast<int>(i);
    UpdateRacePositions();
}

// ---- ranking ----

int RaceManager::FinishIndexOf(const CharController* racer) const {
    // Without this check a null racer would match the entry of a finished racer that no longer
    // exists.
    if (!racer) return -1;
    for (std::size_t i = 0; i < _finishedCharacters.size(); ++i)
        if (_finishedCharacters[i].get() == racer) return static_cast<int>(i);
    return -1;
}

// Reads finish index and distance once per racer, sorts the entries and copies the order back to
// the racers' list. Finished racers come first in finish order, the rest by distance. If A and
// then B have finished while C is at 80 and D at 95, the order is A, B, D, C.
void RaceManager::SortRacingCharactersByDistance() {
    // The copy at the end writes by index, so it needs both lists to have the same size.
    if (_ranking.size() != _racingCharacters.size()) return;
    for (RankEntry& entry : _ranking) {
        const CharController* racer = entry.racer.get();
        entry.finishIndex = FinishIndexOf(racer);
        entry.distance = DistanceOf(racer);
    }
    auto before = [](const RankEntry& a, const RankEntry& b) {
        const bool aFinished = a.finishIndex >= 0;
        const bool bFinished = b.finishIndex >= 0;
        if (aFinished && bFinished) return a.finishIndex < b.finishIndex;
        if (aFinished != bFinished) return aFinished;
        if (a.distance != b.distance) return a.distance > b.distance;
        // Start orders are unique, so two different entries never compare as equal and the result
        // is the same each time.
        return a.startOrder < b.startOrder;
    };
    // Insertion sort: in place, stable, and linear on the nearly sorted order of the last frame.
    for (std::size_t i = 1; i < _ranking.size(); ++i) {
        // An entry already in place costs this one comparison, which is the usual case between two
        // frames.
        if (!before(_ranking[i], _ranking[i - 1])) continue;
        RankEntry moving = std::move(_ranking[i]);
        std::size_t j = i;
        while (j > 0 && before(moving, _ranking[j - 1])) {
            _ranking[j] = std::move(_ranking[j - 1]);
            --j;
        }
        _ranking[j] = std::move(moving);
    }
    // The other methods read the order from this list, not from the ranking entries.
    for (std::size_t i = 0; i < _ranking.size(); ++i) _racingCharacters[i] = _ranking[i].racer;
}

// Positions count from 0 for the leader. A racer that no longer exists is skipped but keeps its
// slot, so those behind it don't move up.
void RaceManager::UpdateRacePositions() {
    for (std::size_t i = 0; i < _racingCharacters.size(); ++i) {
        CharController* racer = _racingCharacters[i].get();
        if (!racer) continue;
        const int position = static_cast<int>(i);
        // A bot racer is a BotCharController by its type: no cast search for each racer each frame.
        if (racer->charType() == CharController::CharType::Bot) {
            if (BotController* driver = RubberBandingUtils::BotOf(racer)) driver->SetRacePosition(position);
        } else if (auto* player = PlayerController::Instance()) {
            player->SetRacePosition(position);
        }
    }
}

// Ranks at once, without the conditions in Update; RaceFinished needs this because it has already
// ended the active state by then.
void RaceManager::ForceUpdateRacePositions() {
    SortRacingCharactersByDistance();
    UpdateRacePositions();
}

// The leader may already have finished, since finished racers rank first; GetLeaderNotFinished
// skips those.
CharController* RaceManager::GetLeader() const {
    return _racingCharacters.empty() ? nullptr : _racingCharacters.front().get();
}

CharController* RaceManager::GetLeaderNotFinished() const {
    for (const Racer& racer : _racingCharacters)
        if (racer && !IsFinished(racer.get())) return racer.get();
    return nullptr;
}

// The player's place in the present ranking, from 0, or -1 if the player isn't in the race.
// GetPlayerFinishPosition gives the place in the finish order instead and stays at -1 until the
// player has finished.
int RaceManager::GetPlayerRacePosition() const {
    for (std::size_t i = 0; i < _racingCharacters.size(); ++i)
        if (const CharController* racer = _racingCharacters[i].get(); racer && racer->IsPlayer())
            return static_cast<int>(i);
    return -1;
}

int RaceManager::GetPlayerFinishPosition() const {
    for (std::size_t i = 0; i < _finishedCharacters.size(); ++i)
        if (const CharController* racer = _finishedCharacters[i].get(); racer && racer->IsPlayer())
            return static_cast<int>(i);
    return -1;
}

// ---- finish ----

void RaceManager::OnCharReachFinishLine(CharController* racer) {
    // A racer counts once, so touching the line again changes nothing. This also covers bots that
    // were placed by the player's finish and cross the line later.
    if (!racer || IsFinished(racer)) return;
    _finishedCharacters.emplace_back(racer);
    if (!racer->IsPlayer()) return;
    // The player's finish closes the order: the others follow in their present ranking.
    for (const Racer& other : _racingCharacters) {
        CharController* bot = other.get();
        if (bot && !bot->IsPlayer() && !IsFinished(bot)) _finishedCharacters.push_back(other);
    }
}

bool RaceManager::IsLeaderboardReached() {
    const auto& meta = FeatureManager::Configuration().HybridMeta.Config();
    // RaceNum counts from 0, hence the + 1: a first appearance at 5 is reached with RaceNum 4.
    return meta.WorldwideLeaderboardEnabled &&
           DataManager::GetRaceSettings().RaceNum + 1 >= meta.WorldwideLeaderboardFirstTimeAppearance;
}

void RaceManager::RaceFinished(bool isRaceFinishedWithTrigger) {
    // Coins and score are handed out once per race; further calls do nothing until a race start or
    // a revive makes the race active again.
    if (!IsRaceActive) return;
    IsRaceActive = false;
    if (FeatureManager::Configuration().BannerGamePlayOnly) KelmorTarvo::HideBanner();
    // Has to run before the finish position is set below, because it gives the player a position
    // from the ranking.
    if (isRaceFinishedWithTrigger) ForceUpdateRacePositions();
    const int position = GetPlayerFinishPosition();
    if (auto* player = PlayerController::Instance()) player->SetRacePosition(position);
    EventBus::OnFinishPosition->Raise(position);
    auto* score = ScoreManager::Instance();
    const double coins = score ? score->PlayerRacePositionBonusCoins(false) : 0.0;
    // The cast drops the fraction: 12.9 coins add 12 to the score.
    if (IsLeaderboardReached()) AssignScore(static_cast<int>(coins));
}

// Adds the race score to the stored total and keeps it as the last race's score. The total is
// saved even if the leaderboard isn't reached yet; only the update of the screen depends on that.
void RaceManager::AssignScore(int raceScore) {
    lastRaceScore = raceScore;
    int total = engine::storage::KeyValueStore::GetInt(ScoreKey, 0) + raceScore;
    // A sum of zero is replaced before it is saved, so a zero total is never written to the store.
    if (total == 0) total = EmptyScoreTotal;
    engine::storage::KeyValueStore::SetInt(ScoreKey, total);
    if (!IsLeaderboardReached()) return;
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (auto* board = ui->GetScreen<WorldwideLeaderboardScreen>()) board->SetPlayerScore(total, lastRaceScore);
}

// The rank is reported after each call, the other missions only for a win. Each selected card is
// reported by name under its own mission type.
void RaceManager::MissionsReport(int playerPos, bool isWinRace) {
    MissionsReportController::ReportMission(MissionsType::Race_Rank,
                                            MissionsReportController::Parameters{
                                                {MissionsReportParamType::Rank, std::to_string(playerPos)}});
    if (!isWinRace) return;
    const auto* score = ScoreManager::Instance();
    // Without a ScoreManager the race counts as one without jumps.
    if (!score || score->FreeJumps() == 0) MissionsReportController::ReportMission(MissionsType::WinRace_NoJump);
    auto* cards = Trevant::Features::Cards::CardManager::Instance();
    auto report = [cards](MissionsType type, CardType cardType, MissionsReportParamType key) {
        const auto card = cards ? cards->GetSelectedCard(cardType) : nullptr;
        // Without a selected card there is no name to report.
        if (!card) return;
        MissionsReportController::ReportMission(type, MissionsReportController::Parameters{{key, card->Settings().name}});
    };
    report(MissionsType::WinRace_Character, CardType::Character, MissionsReportParamType::Character_Name);
    report(MissionsType::WinRace_Floatie, CardType::Floatie, MissionsReportParamType::Floaty_Name);
    report(MissionsType::WinRace_Glider, CardType::Glider, MissionsReportParamType::Glider_Name);
}

// ---- revive ----

const RaceManager::RacingCharacterStatus* RaceManager::FindStatus(const CharController* racer) const {
    // Compares racers by identity, so the snapshot stays usable after the ranking has changed the
    // order. Callers pass a non-null racer, as null would match an entry whose racer is gone.
    for (const auto& entry : _statuses)
        if (entry.racer.get() == racer) return &entry.status;
    return nullptr;
}

void RaceManager::RecordGameStatus() {
    // A new snapshot replaces the whole previous one; ReviveScene can only return to the latest.
    _statuses.clear();
    for (const Racer& racer : _racingCharacters) {
        const CharController* r = racer.get();
        if (!r) continue;
        _statuses.push_back({racer, {DistanceOf(r), r->CharacterStatus(), IsFinished(r)}});
    }
}

void RaceManager::ReviveScene(bool isNewRevive) {
    // Lets Update rank again and lets RaceFinished run a second time for the revived race.
    IsRaceActive = true;
    for (const Racer& racer : _racingCharacters) {
        CharController* r = racer.get();
        const RacingCharacterStatus* status = r ? FindStatus(r) : nullptr;
        // A racer without a snapshot entry stays where it is.
        if (!status) continue;
        if (r->IsPlayer()) {
            if (auto* player = PlayerController::Instance()) player->ReviveCharacter(status->PassedDistance, isNewRevive);
        } else if (!status->IsFinishedRace && status->CharacterStatus == Controller::CharacterStatus::OnTube) {
            r->ReviveCharacter(status->PassedDistance, false);
        }
    }
    // The revive has changed distances, so the order is refreshed now and not at the next Update.
    ForceUpdateRacePositions();
}
