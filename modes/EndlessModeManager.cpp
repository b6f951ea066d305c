/*
 * Builds the endless course, extends it ahead of the player, removes it behind him and keeps the
 * run's score. GenerateRoutine lays the start pieces, OnRaceStart resets the counters and starts
 * the spawn timers, OnRaceStarted marks the run as playing, and Update then streams pieces, coins,
 * obstacles and bots each frame. _tubes holds the live pieces in course order, and its length plus
 * RemovedDistance gives the course distance of the chain's end, which the spawning steps measure
 * against. FinishEndlessRace opens the result screen and only then calls Clear, which stores the
 * best and takes everything down.
 */
#include "modes/EndlessModeManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/kit/PrivacyUtils.h"
#include "core/time/CronTabUtility.h"
#include "core/time/RealDateTime.h"
#include "course/BoosterController.h"
#include "course/CoinSpawnManager.h"
#include "course/CourseFloor.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessLeaderboardScreen.h"
#include "modes/WorldManager.h"
#include "modes/endless/PlayerChaser.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerupController.h"
#include "powerups/RaceGemManager.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "services/AnalyticsController.h"
#include "shop/AdsController.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::EndlessMode {

namespace {

using engine::Vector3;

// Patterns appended in one frame at most, so a chain that winds back towards the player cannot
// hold the frame.
constexpr int MaxPatternsPerFrame = 16;

const EndlessModeRemoteConfiguration& Remote() { return FeatureManager::Configuration().EndlessMode.Config(); }

bool IsEndless() { return LevelManager::CurrentMode() == LevelMode::Endless; }

Controller::PlayerCharController* PlayerRacer() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}

// The player's position in every distance test: his body's.
const Controller::CharRigidController* PlayerBody() {
    const auto* racer = PlayerRacer();
    return racer ? racer->GetCharRigidController() : nullptr;
}

Vector3 Origin(const TubeSceneController& tube) { return tube.transform().position(); }

}  // namespace

// ---- creation ----

void EndlessModeManager::Awake() {
    SingletonMB<EndlessModeManager>::Awake();
    _levelSetting = ::LevelSetting{_accelerationCurve, _maxAcceleration, _accelerationDuration};
    // The bus event leads to OnRaceStarted, not to OnRaceStart: the latter prepares the race and
    // is a separate entry point with a race number.
    _raceStart.value = EventBus::OnRaceStart->Subscribe([this] { OnRaceStarted(); });
}

// Takes over the mode's data. An empty skybox name leaves _skybox null, and GenerateRoutine then
// keeps the skybox already in place. The level setting is built last because it is made from the
// curve and limits assigned above it.
void EndlessModeManager::Apply(const EndlessModeData& data) {
    data.RegisterPieces();
    _configuration = data.MakeConfiguration();
    _skybox = data.skybox.empty() ? nullptr : engine::render::Material::Create(data.skybox);
    std::vector<engine::anim::Keyframe> keys;
    for (const CourseData::CurveKey& key : data.accelerationCurve) keys.emplace_back(key.time, key.value);
    _accelerationCurve = engine::anim::AnimationCurve(std::move(keys));
    _maxAcceleration = data.maxAcceleration;
    _accelerationDuration = data.accelerationDuration;
    _chaserPrefab = EndlessModeData::FindTemplate(data.chaser);
    _boosterPrefab = EndlessModeData::FindTemplate(data.booster);
    _boosterSpawnTimerSeconds = data.boosterSpawnTimerSeconds.ToVector();
    _levelSetting = ::LevelSetting{_accelerationCurve, _maxAcceleration, _accelerationDuration};
}

// ---- followers ----

void EndlessModeManager::AddFollower(PathFollower* follower) {
    if (!follower) return;
    if (std::none_of(_followers.begin(), _followers.end(), [&](const auto& f) { return f.get() == follower; }))
        _followers.emplace_back(follower);
}

void EndlessModeManager::RemoveFollower(PathFollower* follower) {
    std::erase_if(_followers, [&](const auto& f) { return f.get() == follower; });
}

void EndlessModeManager::StopFollowers() {
    for (const auto& follower : _followers)
        if (PathFollower* alive = follower.get()) alive->StopFollow();
    _followers.clear();
}

// ---- pieces ----

float EndlessModeManager::GetTubesLength() const {
    float total = 0.0f;
    for (const auto& tube : _tubes)
        if (const TubeSceneController* piece = tube.get()) total += piece->Length;
    return total;
}

// Draws a pattern at random but never the same one twice running if there is a choice: a repeat
// moves on to the next index and wraps. With 4 patterns, the last being 3, a draw of 3 gives (3 +
// 1) % 4 = 0. A single pattern repeats, and an empty list gives null. The pointer leads into
// _configuration, so it must not be kept across Apply.
const EndlessModePattern* EndlessModeManager::GetNextPattern() {
    const int count = static_cast<int>(_configuration.Patterns.size());
    if (count == 0) return nullptr;
    int i = engine::Random::Range(0, count);
    if (i == _patternIndex) i = (i + 1) % count;
    _patternIndex = i;
    return &_configuration.Patterns[static_cast<std::size_t>(i)];
}

// Creates and initializes a piece but neither places it nor adds it to _tubes; that is left to the
// caller. An object without a tube component is destroyed again, so a wrong template leaves
// nothing in the scene.
TubeSceneController* EndlessModeManager::GenerateTube(const engine::Template& piece) {
    engine::GameObject* object = piece ? engine::Object::Instantiate(piece, &transform()) : nullptr;
    TubeSceneController* tube = object ? object->GetComponent<TubeSceneController>() : nullptr;
    if (!tube) {
        engine::Log::Error("EndlessModeManager: template \"" + (piece ? piece.name() : std::string("(none)")) +
                           "\" holds no tube piece.");
        if (object) engine::Object::Destroy(*object);
        return nullptr;
    }
    object->SetActive(true);
    tube->Initialize(::TubeType::Normal);
    return tube;
}

TubeSceneController* EndlessModeManager::AppendTube(const engine::Template& piece) {
    TubeSceneController* tube = GenerateTube(piece);
    if (!tube) return nullptr;
    // The new piece is placed against the current last one, so this has to come before it is added
    // to _tubes itself. The floor is lowered after the addition because it reads the new last
    // piece.
    tube->SetPosition(1, _tubes.empty() ? nullptr : _tubes.back().get(), Vector3(0.0f));
    if (_configuration.TubeMaterial) tube->SetMaterial(_configuration.TubeMaterial, true);
    _tubes.emplace_back(tube);
    LowerGameOverFloor();
    return tube;
}

// True when at least one piece was placed. Update's loop relies on this: a false result ends it,
// since further tries in that frame might add no length. A bad index is logged and skipped, and
// the rest of the pattern is still laid.
bool EndlessModeManager::AppendPattern() {
    const EndlessModePattern* pattern = GetNextPattern();
    if (!pattern) {
        engine::Log::Error("EndlessModeManager: the configuration holds no pattern; the course is not extended.");
        return false;
    }
    bool appended = false;
    const int count = static_cast<int>(_configuration.Tubes.size());
    for (int index : pattern->Pattern) {
        if (index < 0 || index >= count) {
            engine::Log::Error(engine::system::Format("EndlessModeManager: pattern {0} names no piece {1}.",
                                                      pattern->Id, index));
            continue;
        }
        if (AppendTube(_configuration.Tubes[static_cast<std::size_t>(index)])) appended = true;
    }
    return appended;
}

void EndlessModeManager::DeleteTubes() {
    _startingTube = nullptr;
    for (const auto& tube : _tubes)
        if (TubeSceneController* piece = tube.get()) engine::Object::Destroy(piece->gameObject());
    _tubes.clear();
}

// ---- generation ----

void EndlessModeManager::Generate() {
    // An earlier generation still waiting would go on adding to the same _tubes, so it is stopped
    // first.
    StopRoutine(_generateRoutine.value);
    _generateRoutine.value = StartRoutine(GenerateRoutine());
}

// Builds the opening stretch in a fixed order: the old world is unloaded, the start piece and its
// patterns are laid, then obstacles and coins are spawned at distances along them. The game is
// told that the environment is ready only after the settling wait at the end.
engine::Routine EndlessModeManager::GenerateRoutine() {
    if (auto* worlds = WorldManager::Instance()) {
        const engine::Task<void> unload = worlds->UnloadWorldEnvironment();
        co_await unload;
    }
    _tubes.clear();
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->CleanPowerUps();

    TubeSceneController* start = GenerateTube(_configuration.StartTube);
    if (!start) {
        engine::Log::Error("EndlessModeManager: no start piece; the endless course is not built.");
        co_return;
    }
    start->SetPosition(0, nullptr, Vector3(0.0f));
    if (_configuration.TubeMaterial) start->SetMaterial(_configuration.TubeMaterial, true);
    _tubes.emplace_back(start);
    _startingTube = start;
    LowerGameOverFloor();
    for (int i = 0; i < _configuration.StartPatternsCount; ++i) AppendPattern();

    _obstacleSpawnDistance = _configuration.ObstacleMaxDistance;
    GameManager* game = GameManager::Instance();
    if (game) game->SpawnObstacles(FirstObstacleDistance, true);
    _lastCoinsSpawnDistance = engine::Random::Range(FirstCoinRowMin, FirstCoinRowMax);
    if (auto* coins = Marquel::CoinSpawnManager::Instance())
        coins->SpawnCoins(_lastCoinsSpawnDistance, FirstCoinRowCount, CoinGap);
    // One plane serves the whole run: it is created only while none exists, and Clear destroys it
    // and resets the reference.
    if (!_groundPlane && _configuration.GroundPlane)
        _groundPlane = engine::Object::Instantiate(_configuration.GroundPlane, &transform());

    // Real time, so the wait ends even while the game's time scale is 0. The game manager is
    // fetched again afterwards, as the earlier pointer may no longer hold.
    co_await engine::WaitForSecondsRealtime(GenerationSettleSeconds);
    if (_skybox) engine::render::RenderSettings::SetSkybox(_skybox);
    if ((game = GameManager::Instance())) game->WorldEnvironmentsReady();
}

// ---- streaming ----

void EndlessModeManager::Update() {
    // The order below matters: passed pieces go first, then the chain is extended, then coins are
    // laid, which need the extended length. The ground plane is moved ahead of the start test so
    // it is under the player before the race begins.
    if (!IsEndless() || _tubes.empty()) return;
    MoveGroundPlane();
    if (!GameManager::GameStarted) return;
    const auto* racer = PlayerRacer();
    const Controller::CharRigidController* body = PlayerBody();
    if (!racer || !body) return;
    const Vector3 p = body->transform().position();

    // Pieces are dropped only while the player is on a tube, so the chain behind him stays whole
    // during a jump.
    if (racer->CharacterStatus() == Controller::CharacterStatus::OnTube) RemovePassedTubes(p);

    // Taken before any piece is added, so the obstacles spawned below begin where the new stretch
    // begins. Removing pieces does not shift it, because their length moves into RemovedDistance.
    const float chainEnd = GetTubesLength() + RemovedDistance;
    const float lookAhead = _configuration.TubeSpawnDistanceRange.y;
    // Straight-line distance to the last piece's origin, not distance along the course, so a
    // winding chain may need several patterns to get far enough away. A missing last piece counts
    // as 0 and asks for more.
    auto lastDistance = [&] {
        const TubeSceneController* last = _tubes.empty() ? nullptr : _tubes.back().get();
        return last ? engine::Vec::Distance(p, Origin(*last)) : 0.0f;
    };
    if (lastDistance() < lookAhead) {
        // The conditions do the work: each round appends one pattern and measures again. With a
        // look-ahead of 300 and the last piece at 280, a pattern that moves the end to 340 stops
        // the loop after one round; a failed append or the frame's cap stops it too.
        for (int n = 0; n < MaxPatternsPerFrame && AppendPattern() && lastDistance() < lookAhead; ++n) {
        }
        TrySpawnJumpTube();
        if (GameManager* game = GameManager::Instance()) game->SpawnObstacles(chainEnd, true);
    } else {
        TrySpawnJumpTube();
    }
    SpawnCoins();

    CleanUpBoosters(p);
    CleanUpPowerUps(p);
    if (_isPlaying) MoveFarBots(p);
}

void EndlessModeManager::MoveGroundPlane() {
    engine::GameObject* plane = _groundPlane.get();
    const auto* racer = PlayerRacer();
    const Controller::CharRigidController* body = PlayerBody();
    if (!plane || !racer || !body || !racer->CharacterAlive) return;
    const Vector3 p = body->transform().position();
    // The plane follows the player sideways at all times but takes its height from him only on a
    // tube. In the air it keeps its old height, so he visibly approaches it instead of dragging it
    // along.
    const float h = racer->CharacterStatus() == Controller::CharacterStatus::OnTube ? p.y + _configuration.GroundPlaneOffset
                                                                                   : plane->transform().position().y;
    plane->transform().SetPosition(Vector3(p.x, h, p.z));
}

// Takes pieces off the front of the chain until one is still near. A piece counts as far when its
// height differs by more than RemovalHeight or its distance exceeds the radius. The loop stops at
// the first near piece, so no gap can open in the middle.
void EndlessModeManager::RemovePassedTubes(const Vector3& p) {
    const auto* racer = PlayerRacer();
    const PathFollower* own = racer ? racer->GetPathFollower() : nullptr;
    const TubeSceneController* playerPiece = own ? own->CurrentSpline() : nullptr;
    const float radius = _configuration.TubeSpawnDistanceRange.x;
    // The last piece and the player's own piece always stay, so the chain never runs out under him.
    while (_tubes.size() > 1) {
        TubeSceneController* head = _tubes.front().get();
        if (!head) {
            _tubes.pop_front();
            continue;
        }
        const Vector3 o = Origin(*head);
        if (!(std::fabs(p.y - o.y) > RemovalHeight || engine::Vec::Distance(p, o) > radius)) break;
        if (head == playerPiece) break;
        TubeSceneController* next = std::next(_tubes.begin())->get();
        // Followers still on this piece are moved to the next one, at a random offset, before it
        // is destroyed; otherwise they would be left following a spline that no longer exists.
        for (const auto& follower : _followers)
            if (PathFollower* f = follower.get(); f && f->CurrentSpline() == head)
                f->SetFollowOffsetSpline(next, engine::Random::Range(0.0f, 1.0f));
        // Keeps course distances steady: with 500 standing and 100 removed, dropping a piece of 40
        // gives 460 + 140, still 600.
        RemovedDistance += head->Length;
        _tubes.pop_front();
        engine::Object::Destroy(head->gameObject());
    }
}

// Adds a jump once the course has grown by more than the interval since the last one. With an
// interval of 500 and the last jump at 520, the next comes when the end passes 1020. If the entry
// piece cannot be made nothing is recorded, so the next frame tries again.
void EndlessModeManager::TrySpawnJumpTube() {
    const float l = GetTubesLength() + RemovedDistance;
    if (l <= _lastJumpChunkSpawnDistance + Remote().JumpChunkInterval) return;
    engine::Log::Info(engine::system::Format("Spawn jump tube at {0}", l));
    TubeSceneController* jumpIn = AppendTube(_configuration.JumpInTube);
    if (!jumpIn) return;
    const Vector3 d = jumpIn->GetLastPointDirection();
    if (TubeSceneController* jumpOut = GenerateTube(_configuration.JumpOutTube)) {
        // The landing piece is set ahead of the entry piece's end direction and lower, which
        // leaves the gap to jump. It needs this offset, so it is added by hand with the same
        // material, list and floor steps as AppendTube.
        jumpOut->SetPosition(1, jumpIn, d * JumpOutForward + Vector3(0.0f, -1.0f, 0.0f) * JumpOutDrop);
        if (_configuration.TubeMaterial) jumpOut->SetMaterial(_configuration.TubeMaterial, true);
        _tubes.emplace_back(jumpOut);
        LowerGameOverFloor();
        if (engine::Transform* spawns = jumpOut->SpawnPoints.get())
            if (auto* coins = Marquel::CoinSpawnManager::Instance())
                for (engine::Transform* point : spawns->children())
                    coins->SpawnCoin(point->position() + Vector3(0.0f, SpawnPointCoinLift, 0.0f), point->rotation(),
                                     &jumpOut->transform());
    }
    // Records the length from before the jump pieces were added, so their own length counts
    // towards the next interval.
    _lastJumpChunkSpawnDistance = l;
    ReduceObstacleSpawnDistance();
}

// Each jump tightens the obstacle spacing down to a floor: from 60 with a step of 10 and a minimum
// of 35 it goes 50, 40, 35 and stays. std::clamp requires the minimum not to exceed the maximum.
void EndlessModeManager::ReduceObstacleSpawnDistance() {
    _obstacleSpawnDistance = std::clamp(_obstacleSpawnDistance - _configuration.ObstacleDistanceDecrease,
                                        _configuration.ObstacleMinDistance, _configuration.ObstacleMaxDistance);
}

// Lays at most one row per call, and only if its start lies on the built course; otherwise the
// same distance is tried again next frame. The spacing runs from row start to row start, whatever
// the row's length.
void EndlessModeManager::SpawnCoins() {
    const float s = _lastCoinsSpawnDistance + Remote().CoinsSpawnDistanceInterval + CoinRowExtraGap;
    if (s >= GetTubesLength() + RemovedDistance) return;
    const int n = engine::Random::Range(0.0f, 1.0f) < 0.5f ? ShortCoinRow : LongCoinRow;
    if (auto* coins = Marquel::CoinSpawnManager::Instance()) coins->SpawnCoins(s, n, CoinGap);
    _lastCoinsSpawnDistance = s;
}

void EndlessModeManager::LowerGameOverFloor() {
    CourseFloor* floor = gameOverFloor.get();
    const TubeSceneController* last = _tubes.empty() ? nullptr : _tubes.back().get();
    // Uses the lower of the piece's start and end, since a piece may climb or fall, so the floor
    // stays under both.
    if (floor && last) floor->KeepBelow(std::min(Origin(*last).y, last->GetLastPointPosition().y));
}

// ---- clean-ups ----

void EndlessModeManager::CleanUpBoosters(const Vector3& p) {
    const float score = CurrentScore();
    // Walks backwards so that erasing an entry does not shift those still to be visited. A booster
    // goes only when it is both behind the player along the course and far away; one far ahead is
    // kept for him to reach.
    for (std::size_t i = _boosters.size(); i-- > 0;) {
        BoosterController* booster = _boosters[i].get();
        const PathFollower* follower = booster ? booster->PathFollower() : nullptr;
        if (!booster) {
            _boosters.erase(_boosters.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (follower && follower->FollowerDistancePassed < score &&
                   engine::Vec::Distance(follower->transform().position(), p) > BoosterCleanUpDistance) {
            engine::Object::Destroy(booster->gameObject());
            _boosters.erase(_boosters.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void EndlessModeManager::CleanUpPowerUps(const Vector3& p) {
    PowerUpsManager* powerUps = PowerUpsManager::Instance();
    if (!powerUps) return;
    // A reference to the power-up manager's own list, so entries erased here are gone there too.
    // Unlike boosters, boxes are removed by distance alone, ahead or behind.
    auto& boxes = powerUps->allPowerups;
    for (std::size_t i = boxes.size(); i-- > 0;) {
        PowerupController* box = boxes[i].get();
        const PathFollower* follower = box ? box->pathFollower.get() : nullptr;
        if (!box) {
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (follower && engine::Vec::Distance(follower->transform().position(), p) > PowerUpCleanUpDistance) {
            engine::Object::Destroy(box->gameObject());
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Brings bots that strayed too far back around the player. Course distance decides whether a bot
// is behind or ahead, and so which limit applies; the limit itself is compared with the
// straight-line distance. A bot level with the player is left alone.
void EndlessModeManager::MoveFarBots(const Vector3& p) {
    const BotManager* roster = BotManager::Instance();
    if (!roster) return;
    const float score = CurrentScore();
    for (const auto& bot : roster->Bots()) {
        BotController* driver = bot.get();
        const Controller::CharController* racer = driver ? driver->characterController.get() : nullptr;
        const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
        const Controller::CharRigidController* body = racer ? racer->GetCharRigidController() : nullptr;
        if (!follower || !body) continue;
        const float distance = follower->FollowerDistancePassed;
        if (distance == score) continue;
        const float limit =
            distance < score ? _configuration.BotsSpawnDistanceRange.x : _configuration.BotsSpawnDistanceRange.y;
        if (engine::Vec::Distance(body->transform().position(), p) <= limit) continue;
        const float v = engine::Random::Range(0.0f, 1.0f);
        // One draw picks the side and a second the offset added to the player's score. With a
        // chance of 0.3, a first draw of 0.2 uses the behind range and 0.5 the ahead range.
        const float target = score + (v < BotBehindChance ? engine::Random::Range(BotBehindMin, BotBehindMax)
                                                          : engine::Random::Range(BotAheadMin, BotAheadMax));
        driver->RepositionBehindPlayer(target);
    }
}

// ---- run ----

void EndlessModeManager::StartEndlessRace() {
    // Cleared before the loading view appears, since the check passed to it below reads this flag
    // and could still see the previous level as loaded.
    if (auto* level = LevelManager::Instance()) level->SetLevelLoaded(false);
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->Clean();
            if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
            if (auto* level = LevelManager::Instance()) level->SwitchToEndless();
            AnalyticsController::EndlessGameStart();
        },
        [] {
            const LevelManager* level = LevelManager::Instance();
            return level && level->IsLoaded();
        },
        true, true);
}

// Prepares a race before it begins: the chaser is created and initialized here but follows only
// from OnRaceStarted. A pattern index of -1 matches no draw, so the first pattern is free. Old
// timers are stopped before new ones start, or each spawn would run twice.
void EndlessModeManager::OnRaceStart(int raceNum) {
    (void)raceNum;
    if (!IsEndless()) return;
    RemovedDistance = 0.0f;
    _patternIndex = -1;
    _lastCoinsSpawnDistance = 0.0f;
    _lastJumpChunkSpawnDistance = 0.0f;
    _obstacleSpawnDistance = _configuration.ObstacleMaxDistance;

    StopTimers();
    _boosterTimer.value = StartRoutine(BoosterTimer());
    if (auto* powerUps = PowerUpsManager::Instance()) {
        powerUps->SpawnPowerUps(&transform());
        _powerUpTimerStarted = true;
    }
    _gemTimer.value = StartRoutine(GemTimer());

    if (engine::GameObject* object =
            engine::Object::Instantiate(_chaserPrefab, Vector3(0.0f), engine::Quat::identity, &transform())) {
        _playerChaserObject = object;
        _playerChaser = object->GetComponentInChildren<PlayerChaser>();
        if (PlayerChaser* chaser = _playerChaser.get()) chaser->Initialize(_configuration);
    }
}

void EndlessModeManager::OnRaceStarted() {
    if (!IsEndless()) return;
    // From here on far bots are moved and Clear will store the score; a course cleared before this
    // point saves nothing.
    _isPlaying = true;
    _lastJumpTime = engine::Time::time();
    if (PlayerChaser* chaser = _playerChaser.get()) chaser->StartFollow();
}

engine::Routine EndlessModeManager::BoosterTimer() {
    while (true) {
        co_await engine::WaitForSeconds(engine::Random::Range(_boosterSpawnTimerSeconds.x, _boosterSpawnTimerSeconds.y));
        const auto* racer = PlayerRacer();
        // No booster is spawned while the player is boosting; the loop then draws a fresh random
        // wait instead of spawning as soon as the boost ends.
        if (racer && racer->CharacterInteractionStatus() == Controller::CharInteractionStatus::Boosting) continue;
        engine::GameObject* object =
            engine::Object::Instantiate(_boosterPrefab, Vector3(0.0f), engine::Quat::identity, &transform());
        if (!object) continue;
        if (auto* booster = object->GetComponent<BoosterController>()) {
            booster->Init();
            _boosters.emplace_back(booster);
        }
    }
}

engine::Routine EndlessModeManager::GemTimer() {
    // Read once as the timer starts, so a changed configuration takes effect with the next race.
    const float interval = Remote().GemSpawnTimeInterval;
    while (true) {
        co_await engine::WaitForSeconds(interval);
        if (auto* gems = RaceGemManager::Instance()) gems->SpawnGem(&transform());
    }
}

void EndlessModeManager::StopTimers() {
    StopRoutine(_boosterTimer.value);
    StopRoutine(_gemTimer.value);
    // The power-up manager is told to stop only if this class started its spawning.
    if (_powerUpTimerStarted)
        if (auto* powerUps = PowerUpsManager::Instance()) powerUps->StopSpawningPowerUps();
    _powerUpTimerStarted = false;
}

// The screen has to open before Clear: it compares the run with the old best, and Clear is what
// stores the new one. The completion event comes last, when the run's state is already taken down.
void EndlessModeManager::FinishEndlessRace() {
    AnalyticsController::EndlessGameEnd();
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<EndlessLeaderboardScreen>();
    Clear();
    EventBus::OnGameCompleted->Raise();
}

void EndlessModeManager::Clear() {
    // Saved first, while the player's follower still holds the distance. Lowering _isPlaying
    // afterwards means a second Clear does not save again.
    if (_isPlaying) SaveBestScore();
    _isPlaying = false;
    RemovedDistance = 0.0f;
    StopRoutine(_generateRoutine.value);
    if (engine::GameObject* plane = _groundPlane.get()) engine::Object::Destroy(*plane);
    _groundPlane = nullptr;
    if (PlayerChaser* chaser = _playerChaser.get()) chaser->Dispose();
    if (engine::GameObject* object = _playerChaserObject.get()) engine::Object::Destroy(*object);
    _playerChaser = nullptr;
    _playerChaserObject = nullptr;
    StopTimers();
    for (const auto& booster : _boosters)
        if (BoosterController* live = booster.get()) engine::Object::Destroy(live->gameObject());
    _boosters.clear();
    // Followers are stopped before DeleteTubes destroys the pieces they run along.
    StopFollowers();
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->CleanPowerUps();
    DeleteTubes();
}

// With a delay the ad goes through JumpFSRoutine, which checks again that the player is alive;
// without one it is requested at once. The time is noted at the trigger, not when the ad appears.
void EndlessModeManager::TriggerJumpFS(float delay) {
    if (delay > 0.0f) {
        StartRoutine(JumpFSRoutine(delay));
    } else if (auto* ads = AdsController::Instance()) {
        ads->ShowInterstitial(nullptr, false, JumpFSName, InterstitialCategory::Any);
    }
    const float now = engine::Time::time();
    engine::Log::Info(engine::system::Format("Time between FS jumps: {0}", now - _lastJumpTime));
    _lastJumpTime = now;
}

engine::Routine EndlessModeManager::JumpFSRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    const auto* racer = PlayerRacer();
    // Checked after the wait, because the player may have died or gone in the meantime.
    if (!racer || !racer->CharacterAlive) co_return;
    if (auto* ads = AdsController::Instance()) ads->ShowInterstitial(nullptr, false, JumpFSName, InterstitialCategory::Any);
}

// ---- score ----

float EndlessModeManager::CurrentScore() const {
    const auto* racer = PlayerRacer();
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

void EndlessModeManager::SaveBestScore() {
    const float score = CurrentScore();
    // An equal score is not written, so the store is saved only for a real improvement.
    if (score <= BestScore()) return;
    _bestScore.SetValue(score);
    engine::storage::KeyValueStore::Save();
}

// Rounds down to whole steps: with a scale of 10, a score of 129 gives 12.
int EndlessModeManager::GetScoreScaled(float score) { return static_cast<int>(std::floor(score / ScoreScale)); }

std::string EndlessModeManager::FormatScore(float score) {
    return engine::system::Format(PrivacyUtils::GetLocale() == "us" ? "{0:N0} ft" : "{0:N0} m", score);
}

// ---- schedule ----

const std::string& EndlessModeManager::EventStartDateCron() const { return Remote().EventStartDateCron; }

// Worked out from the current local time on each call, so it jumps to the next occurrence as soon
// as that one is reached, and the end date moves with it.
engine::system::DateTime EndlessModeManager::EventStartDate() const {
    return CronTabUtility::GetLastDateFromCron(RealDateTime::LocalNow(), EventStartDateCron());
}

engine::system::DateTime EndlessModeManager::EventEndDate() const {
    return EventStartDate().AddHours(Remote().EventAvailableDuration);
}

// The start is included and the end is not: an event starting at 10:00 for 48 hours is open at
// 10:00 that day and closed at 10:00 two days later, unless the schedule has started again by
// then.
bool EndlessModeManager::IsEventAvailable() const {
    const engine::system::DateTime now = RealDateTime::LocalNow();
    return now >= EventStartDate() && now < EventEndDate();
}

}  // namespace Trevant::Features::EndlessMode
