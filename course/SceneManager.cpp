/*
 * Lays out a race's course as a chain of tube pieces and runs the timed spawners that fill it
 * during the race. Generate chooses where the piece indices come from and places the first piece;
 * GenerateTube, MiddleTubeLoaded, SpawnTube and LoadSceneByIndex then call one another until a
 * finish piece closes the chain. A custom level is laid in a single loop instead. Both ways append
 * to _tubes and add to _spawnedSceneLength before AllTubesLoaded announces the course. Event
 * subscriptions start and stop the power-up and gem routines, and HasCustomCollectables holds
 * those and the boosters back.
 */
#include "course/SceneManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "course/CollectableSpawnManager.h"
#include "course/LevelMechanicsManager.h"
#include "course/SlidesBatchingParent.h"
#include "course/SpawnedCollectablePatternComponent.h"
#include "course/TubeLevelMechanics.h"
#include "course/TubeSceneController.h"
#include "modes/CupManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/RaceGemController.h"
#include "powerups/RaceGemManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "racers/PathFollower.h"
#include "racers/CharInteractionStatus.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace Marquel {

namespace {

// The varied pieces of the pattern set, drawn by most patterns' first pick.
constexpr int RandomPieceMin = 2;
// The draw starts at 2 because indices 0 and 1 are the pieces that patterns 1 and 2 repeat; see
// TubePatterns.
constexpr int RandomPieceMax = 10;
// The narrower draw of patterns without their own rule.
constexpr int OtherPatternMin = 6;
constexpr int OtherPatternMax = 8;

engine::Template FindTemplate(const std::string& name) { return CourseData::FindTemplate(name, "SceneManager"); }

// The level-mechanics pass runs only while its feature is on.
LevelMechanicsManager* ActiveMechanics() {
    // The result is null while the feature is off, so callers test the pointer and need no feature
    // check of their own.
    return LevelMechanicsManager::FeatureOn() ? LevelMechanicsManager::Instance() : nullptr;
}

}  // namespace

// ---- creation ----

void SceneManager::Awake() {
    SingletonMB<SceneManager>::Awake();
    // A batching parent set on the scene object wins, then one already on this object; a new one
    // is added only when both are absent.
    if (!SlideBatch) {
        SlideBatch = GetComponent<SlidesBatchingParent>();
        if (!SlideBatch) SlideBatch = &gameObject().AddComponent<SlidesBatchingParent>();
    }
    // A generator without scene data takes the designer files.
    if (!m_FirstTubeObject && m_TubeObjects.empty()) {
        // Templates are registered before Apply, which looks each piece up by name in that
        // registry.
        CourseData::RegisterTemplates();
        Apply(CourseData::LoadGenerator());
    }
    // _levelSetting is a copy of the three boost fields, not a view of them. Code that changes the
    // fields later has to rebuild it, as Apply does.
    _levelSetting = ::LevelSetting{AccelerationCurve, MaxAcceleration, AccelerationDuration};
    LoadCustomLevels();
    if (FeatureManager::Configuration().LongerLevels && !m_TubeObjects.empty()) {
        // The last template is copied over the hard snake's slot rather than the slot being
        // erased. The list keeps its length and order, so stored courses and the patterns still
        // point at the same positions. Empty slots are passed over before their name is read.
        auto hard = std::find_if(m_TubeObjects.begin(), m_TubeObjects.end(),
                                 [](const engine::Template& t) { return t && t.name() == HardSnakeName; });
        if (hard != m_TubeObjects.end()) *hard = m_TubeObjects.back();
    }
}

// Replaces the lists instead of adding to them, so it can run again with other data. A name that
// finds no template still takes its slot as an empty one, which keeps the later indices from
// shifting.
void SceneManager::Apply(const CourseData::Generator& data) {
    m_FirstTubeObject = FindTemplate(data.m_FirstTubeObject);
    m_FinishTubeObject = FindTemplate(data.m_FinishTubeObject);
    m_TubeObjects.clear();
    for (const std::string& name : data.m_TubeObjects) m_TubeObjects.push_back(FindTemplate(name));
    firstTube = FindTemplate(data.firstTube);
    tubeObjects.clear();
    for (const std::string& name : data.tubeObjects) tubeObjects.push_back(FindTemplate(name));
    FirstLevelScene = data.FirstLevelScene;
    SecondLevelScene = data.SecondLevelScene;
    LevelPatterns = data.LevelPatterns;
    midAirCollectable = FindTemplate(data.midAirCollectable);
    // With fewer than two values the present spawn times stay as they are.
    if (data.BoosterSpawnTimerSeconds.size() >= 2) {
        BoosterSpawnTimerSeconds[0] = data.BoosterSpawnTimerSeconds[0];
        BoosterSpawnTimerSeconds[1] = data.BoosterSpawnTimerSeconds[1];
    }
    booster = FindTemplate(data.booster);
    std::vector<engine::anim::Keyframe> keys;
    for (const CourseData::CurveKey& key : data.AccelerationCurve) keys.emplace_back(key.time, key.value);
    AccelerationCurve = engine::anim::AnimationCurve(std::move(keys));
    MaxAcceleration = data.MaxAcceleration;
    AccelerationDuration = data.AccelerationDuration;
    _levelSetting = ::LevelSetting{AccelerationCurve, MaxAcceleration, AccelerationDuration};
}

void SceneManager::OnEnable() {
    // The callbacks capture this, so their subscriptions are held in members and let go in
    // OnDisable. Static power-ups come at the countdown, dynamic ones and the gem at the race
    // start, and the end of the game stops both routines.
    _countDownStart.value = EventBus::OnCountDownStart->Subscribe([this] { TrySpawnStaticPowerUps(); });
    _raceStart.value = EventBus::OnRaceStart->Subscribe([this] {
        TrySpawnDynamicPowerUps();
        SpawnGem();
    });
    _gameCompleted.value = EventBus::OnGameCompleted->Subscribe([this] {
        StopSpawningPowerUps();
        StopSpawningGem();
    });
}

void SceneManager::OnDisable() {
    _countDownStart.value.Reset();
    _raceStart.value.Reset();
    _gameCompleted.value.Reset();
}

// ---- building the course ----

bool SceneManager::PreparedLevelsOn() const {
    // A true result also means that the manager and its levels record exist; Generate relies on
    // this when it reads LevelParams without testing either pointer.
    const auto* remote = RemoteConfigs::RemoteConfigsManager::Instance();
    return remote && remote->LevelsRemoteConfig && remote->LevelsRemoteConfig->IsEnabled;
}

// Clears what the last course left, picks the source of the piece indices, and builds the chain
// before returning. Power-ups are allowed again only after the build.
void SceneManager::Generate() {
    HasCustomCollectables = false;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->CleanPowerUps();
    // Length, pattern position and mid-air count all steer the build, so they go back to zero
    // before the first piece is placed.
    _spawnedSceneLength = 0.0f;
    _currentPatternIndex = 0;
    DeleteTubes();
    _midAirCollectableSpawnTries = 0;

    const RaceManager* race = RaceManager::Instance();
    int raceIndex = race ? race->RaceNumber() : 0;
    if (LevelManager::CurrentMode() == LevelMode::Normal) {
        const CupManager* cups = CupManager::Instance();
        // Cup race numbers start at 1 while the lists are indexed from 0: race 1 gives index 0 and
        // takes FirstLevelScene, race 2 gives index 1 and takes SecondLevelScene. Other modes use
        // RaceNumber unchanged.
        raceIndex = cups ? cups->GetCurrentRaceNumber() - 1 : 0;
    }

    // The designer and remote lists are never changed: the course works on its own copy.
    _isNewPreparedScene = false;
    if (PreparedLevelsOn()) {
        const auto& presets = RemoteConfigs::RemoteConfigsManager::Instance()->LevelsRemoteConfig->LevelParams;
        // A race past the end of the presets gets a pattern-built course. With 5 presets, index 4
        // takes the last one and index 5 leaves _isNewPreparedScene false, so its middle pieces
        // come from m_TubeObjects.
        if (raceIndex >= 0 && raceIndex < static_cast<int>(presets.size())) {
            _currentScene = presets[static_cast<std::size_t>(raceIndex)].levelPresetsIDs;
            _isNewPreparedScene = true;
            _generateNewScene = false;
        } else {
            _currentScene.clear();
            _generateNewScene = true;
        }
    } else if (raceIndex == 1) {
        _currentScene = SecondLevelScene;
        _generateNewScene = false;
    } else if (raceIndex == 0) {
        _currentScene = FirstLevelScene;
        _generateNewScene = false;
    } else if (!race || race->GenerateNewScene) {
        EventBus::OnSceneLoad->Raise();
        _currentScene.clear();
        _generateNewScene = true;
    } else {
        // The branch above also takes the case of no race manager, so race is not null here.
        _currentScene = race->RaceSettings.lastSavedScene;
        _generateNewScene = false;
    }

    _currentLevelPatterns = LevelPatterns;
    // A custom level takes over whatever was chosen above: it is built from its own element ids
    // and does not read _currentScene.
    const CustomLevels::CustomLevelData* custom = GetCurrentCustomLevelData();
    auto* mechanics = ActiveMechanics();
    if (custom && mechanics) mechanics->ForceMechanic(custom->Mechanics);
    // Initialize comes before the first piece is made, because both ways of building pass their
    // pieces through Process.
    if (mechanics) mechanics->Initialize();
    if (custom)
        GenerateCustomLevel(*custom);
    else
        LoadFirstTube();
    if (auto* powerUps = PowerUpsManager::Instance()) {
        powerUps->ResetPowerups();
        powerUps->canSpawnPowerup = true;
    }
}

// ---- hand-made courses ----

void SceneManager::LoadCustomLevels() {
    // Runs once, from Awake, so a later change of the feature's configuration does not alter the
    // set held here. The old set is dropped first; with the feature off there is none and
    // UseCustomLevel answers false.
    CustomLevelsSet.reset();
    const auto& feature = FeatureManager::Configuration().CustomLevelsConfig;
    if (!feature.ConfigPtr() || !feature.IsEnabled()) return;
    const CustomLevels::Data data = CustomLevels::Load();
    // The set is stored by value because data lives only until this function returns.
    if (const CustomLevels::CustomLevelsSet* set = data.FindSet(feature.Config().CustomLevelSetId)) CustomLevelsSet = *set;
    else engine::Log::Warning("SceneManager: no custom level set \"" + feature.Config().CustomLevelSetId + "\".");
    LevelElements = CustomLevels::MakeRepository(data);
}

const CustomLevels::CustomLevelData* SceneManager::GetCurrentCustomLevelData() const {
    if (!CustomLevelsSet) return nullptr;
    const CupManager* cups = CupManager::Instance();
    // GetLevel takes the cup's race number as it is, counted from 1, unlike the index that
    // Generate derives from it.
    return cups ? CustomLevelsSet->GetLevel(cups->GetCurrentRaceNumber()) : nullptr;
}

// Returns either an initialised piece or null. An object without the tube component is destroyed
// again, so a failed try leaves nothing under the generator. The caller has to put the piece in
// _tubes, since DeleteTubes destroys only what is listed there.
TubeSceneController* SceneManager::MakePiece(const engine::Template& piece) {
    engine::GameObject* object = piece ? engine::Object::Instantiate(piece, &transform()) : nullptr;
    TubeSceneController* tube = object ? object->GetComponent<TubeSceneController>() : nullptr;
    if (!tube) {
        engine::Log::Error("SceneManager: template \"" + (piece ? piece.name() : std::string("(none)")) +
                           "\" holds no tube piece.");
        if (object) engine::Object::Destroy(*object);
        return nullptr;
    }
    tube->Initialize(tube->isDownwardTubeType ? ::TubeType::Downward : ::TubeType::Normal);
    return tube;
}

// Lays the pieces in the order of the level's ids. The course is as long as its list: SceneLength
// plays no part here.
void SceneManager::GenerateCustomLevel(const CustomLevels::CustomLevelData& levelData) {
    TubeSceneController* first = MakePiece(PreparedLevelsOn() ? firstTube : m_FirstTubeObject);
    if (!first) return;
    _tubes.emplace_back(first);
    _spawnedSceneLength += first->Length;
    auto* mechanics = ActiveMechanics();
    if (mechanics) mechanics->Process(LevelMechanicProcessingType::PreProcess, first, _tubes);
    first->SetPosition(0, nullptr, engine::Vector3(0.0f));
    _startingTube = first;

    // An id the repository does not hold is skipped (GetElementById warns): the rest still builds.
    std::vector<engine::Template> pieces;
    for (const std::string& id : levelData.Elements)
        if (engine::Template piece = LevelElements.GetElementById(id)) pieces.push_back(std::move(piece));
    if (pieces.empty()) {
        engine::Log::Error("SceneManager: the custom level names no known piece; it ends with the finish piece.");
        pieces.push_back(m_FinishTubeObject);
    }
    auto* cuts = mechanics ? mechanics->GetMechanic<CutTubeLevelMechanic>(LevelMechanicType::CutTube) : nullptr;
    TubeSceneController* last = nullptr;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TubeSceneController* tube = MakePiece(pieces[i]);
        if (!tube) continue;
        // The count and the last piece are read before the new one is appended. With 3 pieces
        // placed, the new one gets index 3 and is joined to the piece at index 2.
        const int n = static_cast<int>(_tubes.size());
        const TubeSceneController* previous = _tubes.back().get();
        _tubes.emplace_back(tube);
        _spawnedSceneLength += tube->Length;
        // The mechanics see the piece after it joins _tubes but before it is positioned. The last
        // entry of the list is passed as PostProcess, the others as Default.
        if (mechanics)
            mechanics->Process(i + 1 == pieces.size() ? LevelMechanicProcessingType::PostProcess
                                                      : LevelMechanicProcessingType::Default,
                               tube, _tubes);
        if (cuts && tube->isCutTube) cuts->CreateIntroCut(*tube);
        else if (cuts && tube->isCutTubeEnd) cuts->CreateOutroCut(*tube);
        tube->SetPosition(n, previous, engine::Vector3(0.0f));
        last = tube;
    }
    // The last piece that could be made serves as the finish, whatever its own flags say. If none
    // could, the first piece is both start and finish.
    _finishTube = last ? last : first;
    AllTubesLoaded();
    HasCustomCollectables = levelData.HasCustomCollectables();
    if (HasCustomCollectables) GenerateCustomLevelCollectables(levelData.CollectablePatterns);
}

void SceneManager::GenerateCustomLevelCollectables(
    const std::vector<CustomLevels::SpawnedCollectablePatternData>& patterns) {
    CollectableSpawnManager* spawner = CollectableSpawnManager::Instance();
    if (!spawner) {
        engine::Log::Warning("SceneManager: no collectable spawner; the custom level's patterns are not placed.");
        return;
    }
    for (const CustomLevels::SpawnedCollectablePatternData& data : patterns) {
        // Piece 0 of a pattern is the piece after the first.
        constexpr int NumStartingTubes = 1;
        // The spawner gets the same offset that is added to tubeIndex below, so both mean the same
        // piece. In a course of 5 pieces, tubeIndex 0 is the piece at index 1 and tubeIndex 3 is
        // the last.
        const std::vector<CollectableController*> placed =
            spawner->SpawnCollectablePattern(data, _tubes, NumStartingTubes);
        // A pattern whose piece lies beyond the course was not laid (the spawner warned).
        const int baseIndex = data.tubeIndex + NumStartingTubes;
        if (baseIndex < 0 || baseIndex >= static_cast<int>(_tubes.size())) continue;
        TubeSceneController* base = std::next(_tubes.begin(), baseIndex)->get();
        if (!base) continue;
        // The record is an object named after the pattern under its base piece; it keeps the
        // pattern data together with the collectables laid for it.
        auto& record = engine::GameObject::Create(data.pattern.Id, base->gameObject())
                           .AddComponent<SpawnedCollectablePatternComponent>();
        record.patternData = data;
        record.collectables.assign(placed.begin(), placed.end());
    }
}

void SceneManager::LoadFirstTube() {
    _currentPatternIndex = 0;
    _currentPatternSpawnedAmount = 0;
    GenerateTube(PreparedLevelsOn() ? firstTube : m_FirstTubeObject);
}

// Makes one piece and hands it on by its own flags, not by the template it came from. The first
// piece's template must therefore carry isFirstScene, and the finish template isFinishScene: that
// flag is what ends the chain of calls.
void SceneManager::GenerateTube(const engine::Template& piece) {
    TubeSceneController* tube = MakePiece(piece);
    if (!tube) {
        // Without a piece the chain cannot go on; the course ends where it is.
        if (!_tubes.empty() && !_finishTube) AllTubesLoaded();
        return;
    }
    if (tube->isFirstScene)
        FirstTubeLoaded(*tube);
    else
        MiddleTubeLoaded(*tube, tube->isFinishScene);
}

// The start piece has index 0 and no predecessor. It is listed and counted before SpawnTube runs,
// because SpawnTube derives the next entry from the size of _tubes.
void SceneManager::FirstTubeLoaded(TubeSceneController& tube) {
    _tubes.emplace_back(&tube);
    _spawnedSceneLength += tube.Length;
    if (auto* mechanics = ActiveMechanics()) mechanics->Process(LevelMechanicProcessingType::PreProcess, &tube, _tubes);
    tube.SetPosition(0, nullptr, engine::Vector3(0.0f));
    _startingTube = &tube;
    SpawnTube();
}

// Appends a piece, joins it to the one before and either closes the course or asks for the next
// piece. Each piece adds to the call depth, which unwinds only once the finish is placed.
void SceneManager::MiddleTubeLoaded(TubeSceneController& tube, bool isFinish) {
    // Must be read before the append, or the piece would be joined to itself.
    const TubeSceneController* previous = _tubes.empty() ? nullptr : _tubes.back().get();
    const int index = static_cast<int>(_tubes.size());
    _tubes.emplace_back(&tube);
    _spawnedSceneLength += tube.Length;
    if (isFinish) engine::Log::Warning("Level Length " + std::to_string(_spawnedSceneLength));
    if (auto* mechanics = ActiveMechanics())
        mechanics->Process(isFinish ? LevelMechanicProcessingType::PostProcess : LevelMechanicProcessingType::Default,
                           &tube, _tubes);
    tube.SetPosition(index, previous, engine::Vector3(0.0f));
    if (isFinish) {
        _finishTube = &tube;
        AllTubesLoaded();
    } else {
        SpawnTube();
    }
}

const std::vector<engine::Template>& SceneManager::TemplatesInUse() const {
    // Generate sets _isNewPreparedScene only together with a preset, never with _generateNewScene.
    // Indices drawn by TubePatterns therefore refer to m_TubeObjects.
    return _isNewPreparedScene ? tubeObjects : m_TubeObjects;
}

// Decides between another middle piece and the finish. An index is found first, then the length is
// checked, except for a preset, which runs to the end of its list whatever its length.
void SceneManager::SpawnTube() {
    const int n = static_cast<int>(_tubes.size());
    bool hasEntry = false;
    int index = 0;
    if (_generateNewScene) {
        index = TubePatterns(n);
        // The index is recorded before the length check, so the list of a new course ends with one
        // entry in whose place the finish was put.
        _currentScene.push_back(index);
        hasEntry = true;
    } else if (static_cast<int>(_currentScene.size()) >= n) {
        // The first piece has no entry, hence the minus one. With 3 entries, sizes 1, 2 and 3 read
        // entries 0, 1 and 2; at size 4 there is no entry left and the finish follows.
        index = _currentScene[static_cast<std::size_t>(n - 1)];
        hasEntry = true;
    }

    bool middle = false;
    if (_isNewPreparedScene) {
        middle = hasEntry;
    } else {
        const RaceManager* race = RaceManager::Instance();
        const float sceneLength = race ? race->SceneLength : RaceManager::FallbackSceneLength;
        middle = hasEntry && _spawnedSceneLength < sceneLength;
    }
    if (!middle) {
        GenerateTube(m_FinishTubeObject);
        return;
    }
    const int count = static_cast<int>(TemplatesInUse().size());
    // An index outside the list in use is replaced by a random one. If the list is too short for
    // that draw, LoadSceneByIndex checks the index again and closes the course.
    if (index < 0 || index >= count) index = engine::Random::Range(RandomPieceMin, count);
    LoadSceneByIndex(index);
}

void SceneManager::LoadSceneByIndex(int index) {
    const auto& templates = TemplatesInUse();
    if (index < 0 || index >= static_cast<int>(templates.size())) {
        engine::Log::Error("SceneManager: no piece template at index " + std::to_string(index) +
                           "; the course ends here.");
        GenerateTube(m_FinishTubeObject);
        return;
    }
    GenerateTube(templates[static_cast<std::size_t>(index)]);
}

// The bounds are fixed and do not follow the size of the set; SpawnTube catches an index beyond
// it.
int SceneManager::RandomTube() const { return engine::Random::Range(RandomPieceMin, RandomPieceMax); }

// Returns the next piece index and moves the pattern on one step. k counts the picks within the
// pattern, from 1. Patterns 1 and 2 give four pieces, pattern 0 gives one and the others two; the
// pick after that goes to the next pattern.
int SceneManager::TubePatterns(int tubeIndex) {
    const int k = ++_currentPatternSpawnedAmount;
    if (_currentLevelPatterns.empty()) return RandomTube();
    const int pattern = _currentLevelPatterns[static_cast<std::size_t>(_currentPatternIndex)];
    // The patterns' special pieces are counted from the end of the set. With 13 templates, pattern
    // 3 gives index 11, pattern 4 gives 12 and the default case 10, so appending a template moves
    // all three.
    const int n = static_cast<int>(m_TubeObjects.size());
    const TubeSceneController* last = _tubes.empty() ? nullptr : _tubes.back().get();
    switch (pattern) {
        case 0:
            if (k == 1) return RandomTube();
            return NewTubePattern(tubeIndex);
        case 1:
        case 2:
            // The second and the two picks after it repeat one piece; the glider slot comes with
            // the second.
            if (k == 1) return RandomTube();
            // At the second pick the last placed piece is the pattern's first one, which is what
            // SpawnMidAir needs to find the piece before it.
            if (k == 2) SpawnMidAir(pattern == 1, last);
            // Pattern 1 repeats index 0 and pattern 2 index 1, for picks 2 to 4.
            if (k <= 4) return pattern - 1;
            return NewTubePattern(tubeIndex);
        case 3:
        case 4:
            if (k == 1) return RandomTube();
            if (k == 2) return n - (pattern == 3 ? 2 : 1);
            return NewTubePattern(tubeIndex);
        default:
            if (k == 1) return engine::Random::Range(OtherPatternMin, OtherPatternMax);
            if (k == 2) return n - 3;
            return NewTubePattern(tubeIndex);
    }
}

// Steps to the next pattern, going back to the first after the last, and takes its first pick.
// Every pattern returns at pick 1, so the two methods call each other only one level deep.
// TubePatterns has already ruled out an empty pattern list.
int SceneManager::NewTubePattern(int tubeIndex) {
    ++_currentPatternIndex;
    if (_currentPatternIndex >= static_cast<int>(_currentLevelPatterns.size())) _currentPatternIndex = 0;
    _currentPatternSpawnedAmount = 0;
    return TubePatterns(tubeIndex);
}

void SceneManager::SpawnMidAir(bool isLeft, const TubeSceneController* lastNode) {
    if (FeatureManager::Configuration().RemoveLevelGlider) return;
    // Each slot is counted, but only the second goes on: the first stops at count 1, later ones at
    // 3 and above. With the glider removed by configuration nothing is counted.
    if (++_midAirCollectableSpawnTries != MidAirSlotWithPickup) return;
    // The reference is the piece before lastNode: the one placed before the pattern's first piece.
    const TubeSceneController* reference = nullptr;
    for (auto it = _tubes.begin(); it != _tubes.end(); ++it)
        if (it->get() == lastNode) {
            if (it != _tubes.begin()) reference = std::prev(it)->get();
            break;
        }
    if (!reference || !midAirCollectable) return;
    const engine::Vector3 local = isLeft ? MidAirLeftOffset : MidAirRightOffset;
    // The offset is turned by the exit rotation, so left and right follow the direction of the
    // tube and not the world axes.
    const engine::Vector3 position = reference->GetLastPointPosition() + reference->GetLastPointRotation() * local;
    auto& parent = const_cast<TubeSceneController*>(reference)->transform();
    engine::Object::Instantiate(midAirCollectable, position, engine::Quat::identity, &parent);
}

void SceneManager::AllTubesLoaded() {
    GameManager* game = GameManager::Instance();
    if (game) {
        game->AllTubesAreLoaded();
        if (!UseCustomLevel()) {
            const float grid = game->GetTotalPlayersStartOffset();
            // The two rules meet at the limit: a grid of 155 gives 155 + 25 = 180, the same as the
            // minimum. A grid of 100 also starts at 180, one of 200 at 225. Custom levels get no
            // obstacles from here.
            game->SpawnObstacles(grid >= LongGridLength ? grid + ObstacleGridMargin : MinObstacleStart, false);
        }
    }
    // Raised even without a game manager, after the pieces are in place and the obstacles have
    // been requested.
    EventBus::OnLevelGenerated->Raise();
}

// ---- clearing ----

void SceneManager::Clear() {
    // Spawners and followers are stopped and the mechanics cleared while the pieces still exist;
    // the pieces go last.
    if (isSpawningBoxes) StopSpawningPowerUps();
    StopSpawningGem();
    StopFollowers();
    CleanBoosters();
    if (auto* mechanics = ActiveMechanics()) mechanics->Clear();
    DeleteTubes();
}

void SceneManager::StopFollowers() {
    // The loop walks _followers itself, so StopFollow must not call AddFollower or RemoveFollower.
    // The entries stay registered afterwards.
    for (const auto& follower : _followers)
        if (PathFollower* alive = follower.get()) alive->StopFollow();
}

void SceneManager::CleanBoosters() {
    // The routine stops before the list is emptied, so it cannot add a booster after the clean-up.
    StopRoutine(_boosterRoutine.value);
    for (const auto& b : _boosters)
        if (BoosterController* live = b.get()) engine::Object::Destroy(live->gameObject());
    _boosters.clear();
}

void SceneManager::DeleteTubes() {
    _startingTube = nullptr;
    _finishTube = nullptr;
    for (const auto& tube : _tubes)
        if (TubeSceneController* piece = tube.get()) engine::Object::Destroy(piece->gameObject());
    _tubes.clear();
}

// ---- followers ----

void SceneManager::AddFollower(PathFollower* follower) {
    if (!follower) return;
    // A follower is listed once however often it is added.
    if (std::none_of(_followers.begin(), _followers.end(), [&](const auto& f) { return f.get() == follower; }))
        _followers.emplace_back(follower);
}

void SceneManager::RemoveFollower(PathFollower* follower) {
    std::erase_if(_followers, [&](const auto& f) { return f.get() == follower; });
}

// ---- spawners ----

void SceneManager::OnRaceStart(int raceNum) {
    (void)raceNum;
    // Starts the booster loop; it is separate from the OnRaceStart event handled in OnEnable. A
    // loop still running is stopped first, so a second call does not double the boosters.
    const RaceManager* race = RaceManager::Instance();
    if (!race || !race->BoostersEnabled || HasCustomCollectables) return;
    StopRoutine(_boosterRoutine.value);
    _boosterRoutine.value = StartRoutine(BoosterRoutine());
}

engine::Routine SceneManager::BoosterRoutine() {
    // The loop has no end of its own: CleanBoosters or a new OnRaceStart stops it. Each round
    // begins with the wait, so every continue below costs a full interval, and a round that falls
    // while the player is boosting is skipped, not made up later.
    while (true) {
        co_await engine::WaitForSeconds(engine::Random::Range(BoosterSpawnTimerSeconds[0], BoosterSpawnTimerSeconds[1]));
        const PlayerController* player = PlayerController::Instance();
        const auto* racer = player ? player->characterController.get() : nullptr;
        if (racer && racer->CharacterInteractionStatus() == Controller::CharInteractionStatus::Boosting) continue;
        engine::GameObject* object =
            engine::Object::Instantiate(booster, engine::Vector3(0.0f), engine::Quat::identity, &transform());
        if (!object) continue;
        if (auto* spawned = object->GetComponent<BoosterController>()) {
            spawned->Init();
            _boosters.emplace_back(spawned);
        }
    }
}

bool SceneManager::CanSpawnPowerUps() const {
    const PowerUpsManager* powerUps = PowerUpsManager::Instance();
    return LevelManager::CurrentMode() == LevelMode::Normal && powerUps && powerUps->canSpawnPowerup && PowerUpsManager::IsEnabled &&
           !HasCustomCollectables;
}

void SceneManager::TrySpawnStaticPowerUps() {
    if (!CanSpawnPowerUps() || !PowerUpsManager::IsStaticSpawningEnabled()) return;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->SpawnStaticPowerups();
}

void SceneManager::TrySpawnDynamicPowerUps() {
    // Static and dynamic spawning exclude each other through the same switch. isSpawningBoxes
    // keeps a second race start from restarting the routine.
    if (!CanSpawnPowerUps() || PowerUpsManager::IsStaticSpawningEnabled() || isSpawningBoxes) return;
    isSpawningBoxes = true;
    if (auto* powerUps = PowerUpsManager::Instance()) powerUps->allPowerups.clear();
    StopRoutine(_boxRoutine.value);
    _boxRoutine.value = StartRoutine(PowerUpBoxRoutine());
}

engine::Routine SceneManager::PowerUpBoxRoutine() {
    const engine::WaitUntil raceStarted([] { return static_cast<bool>(GameManager::GameStarted); });
    co_await raceStarted;
    while (GameManager::GameStarted) {
        // The manager is fetched anew before and after the wait, because it may be gone by the
        // time the routine resumes.
        const PowerUpsManager* timing = PowerUpsManager::Instance();
        if (!timing) break;
        const float wait = engine::Random::Range(timing->PowerupSpawnTimerSeconds.x, timing->PowerupSpawnTimerSeconds.y);
        co_await engine::WaitForSeconds(wait);
        // A held power-up keeps new boxes away until its end lets them come again.
        if (PowerUpsManager* powerUps = PowerUpsManager::Instance(); powerUps && CanSpawnPowerUps())
            powerUps->SpawnPowerUp(&transform());
    }
    isSpawningBoxes = false;
}

void SceneManager::StopSpawningPowerUps() {
    StopRoutine(_boxRoutine.value);
    // A stopped routine does not reach its own last line, so the flag is cleared here too;
    // otherwise TrySpawnDynamicPowerUps would refuse to start again.
    isSpawningBoxes = false;
}

void SceneManager::SpawnGem() {
    if (HasCustomCollectables || !FeatureManager::Configuration().HybridMeta || LevelManager::CurrentMode() != LevelMode::Normal ||
        IsGemSpawned)
        return;
    StopRoutine(_gemRoutine.value);
    _gemRoutine.value = StartRoutine(GemRoutine());
}

engine::Routine SceneManager::GemRoutine() {
    // Set before the wait, so it means that a gem is planned or present. Further SpawnGem calls
    // are ignored until StopSpawningGem clears it.
    IsGemSpawned = true;
    const RaceGemManager* timing = RaceGemManager::Instance();
    if (!timing) co_return;
    const engine::Vector2 range = timing->SpawnTimeMinMax();
    co_await engine::WaitForSeconds(engine::Random::Range(range.x, range.y));
    if (RaceGemManager* gems = RaceGemManager::Instance()) gems->SpawnGem(&transform());
}

void SceneManager::StopSpawningGem() {
    IsGemSpawned = false;
    if (auto* gems = RaceGemManager::Instance()) gems->DestroyCurrentGems();
    StopRoutine(_gemRoutine.value);
}

}  // namespace Marquel
