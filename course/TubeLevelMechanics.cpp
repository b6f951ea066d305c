/*
 * Puts special meshes on normal tube pieces as a course grows: runs of closed or downward tubes,
 * and cut pairs of intro and outro. Process does nothing until the placed length reaches the next
 * spawn distance, then counts one piece a call until the run is full; the call after that sets the
 * next distance. Initialize must run before Process, since it sets these values, and Dispose
 * destroys the meshes made.
 */
#include "course/TubeLevelMechanics.h"

#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "race/RaceManager.h"

namespace {

engine::GameObject* MakeUnder(const engine::Template& prefab, TubeSceneController& tube) {
    if (!prefab) {
        engine::Log::Error("LevelMechanic: no mesh template set; the piece stays as it is.");
        return nullptr;
    }
    return engine::Object::Instantiate(prefab, &tube.transform());
}

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& meshes) {
    // A mesh hangs under its tube and may already be gone with it; such an entry reads as null and
    // is skipped.
    for (const auto& mesh : meshes)
        if (engine::GameObject* alive = mesh.get()) engine::Object::Destroy(*alive);
    meshes.clear();
}

float PlannedCourseLength() {
    const RaceManager* race = RaceManager::Instance();
    return race ? race->SceneLength : RaceManager::FallbackSceneLength;
}

}  // namespace

float PlacedCourseLength(const LevelMechanic::Tubes& tubes) {
    const LevelManager* level = LevelManager::Instance();
    // The generator's own figure wins. The tubes are added up only when there is no level manager
    // or it has no generator.
    if (const ILevelGenerator* generator = level ? level->LevelGenerator.get() : nullptr)
        return generator->SpawnedSceneLength();
    float total = 0.0f;
    for (const auto& tube : tubes)
        if (const TubeSceneController* piece = tube.get()) total += piece->Length;
    return total;
}

// ---- runs ----

int TubeRunLevelMechanic::DrawSequenceLength() const {
    // A minimum of 2 and a maximum of 5 give runs of 2, 3 or 4 pieces.
    const RunSettings s = Settings();
    // The upper end is excluded; equal ends give that one length.
    return engine::Random::Range(s.sequenceLengthMin, s.sequenceLengthMax);
}

void TubeRunLevelMechanic::Initialize() {
    const RunSettings s = Settings();
    _currentSequenceLength = 0;
    // With an offset of 100 and distances from 50 to 80, the first run starts once the course is
    // 150 to 180 long.
    _nextSpawnDistance = s.startSpawnOffset + engine::Random::Range(s.spawnDistanceMin, s.spawnDistanceMax);
    _nextSequenceLength = DrawSequenceLength();
}

void TubeRunLevelMechanic::Process(TubeSceneController* tube, const Tubes& tubes) {
    const float x = PlacedCourseLength(tubes);
    if (x < _nextSpawnDistance) return;
    // The call that finds the run full only resets, so its piece stays plain and at least one such
    // piece parts two runs. The new gap is measured from the length at this moment, not from the
    // run's start.
    if (_currentSequenceLength >= _nextSequenceLength) {
        const RunSettings s = Settings();
        _currentSequenceLength = 0;
        _nextSpawnDistance = x + engine::Random::Range(s.spawnDistanceMin, s.spawnDistanceMax);
        _nextSequenceLength = DrawSequenceLength();
        return;
    }
    // Counted before the tube is checked, so a missing or special piece uses up its place in the
    // run without getting a mesh.
    ++_currentSequenceLength;
    if (!tube || tube->TubeType != ::TubeType::Normal) return;
    if (engine::GameObject* mesh = Remake(*tube, _currentSequenceLength, _nextSequenceLength))
        _meshes.emplace_back(mesh);
}

void TubeRunLevelMechanic::Dispose() { DestroyAll(_meshes); }

TubeRunLevelMechanic::RunSettings ClosedTubeLevelMechanic::Settings() const {
    const auto& c = _configuration;
    return {c.StartSpawnOffset, c.SpawnDistanceMin, c.SpawnDistanceMax, c.SequenceLengthMix, c.SequenceLengthMax};
}

engine::GameObject* ClosedTubeLevelMechanic::Remake(TubeSceneController& tube, int k, int length) {
    (void)k;
    (void)length;
    engine::GameObject* mesh = MakeUnder(_closedTubePrefab, tube);
    if (mesh) tube.SetupClosedTube(*mesh);
    return mesh;
}

TubeRunLevelMechanic::RunSettings DownwardTubeLevelMechanic::Settings() const {
    const auto& c = _configuration;
    return {c.StartSpawnOffset, c.SpawnDistanceMin, c.SpawnDistanceMax, c.SequenceLengthMix, c.SequenceLengthMax};
}

engine::GameObject* DownwardTubeLevelMechanic::Remake(TubeSceneController& tube, int k, int length) {
    // Start piece, middle pieces, end piece; a run of one is a single start piece without boost.
    enum Kind { Start = 0, Middle = 1, End = 2 };
    Kind kind = Start;
    // Tested first so that a run of one is a start, not an end. A run of three goes start, middle,
    // end; a run of two has no middle.
    if (k == 1) kind = Start;
    else if (k < length) kind = Middle;
    else kind = End;
    const engine::Template& prefab =
        kind == Start ? _downwardTubePrefabStart : (kind == Middle ? _downwardTubePrefabMiddle : _downwardTubePrefabEnd);
    engine::GameObject* mesh = MakeUnder(prefab, tube);
    if (!mesh) return nullptr;
    PathTransformInfo placement;
    const auto index = static_cast<std::size_t>(kind);
    // The kind doubles as the index into the list, so its entries must be in the order start,
    // middle, end. A list too short leaves the default placement.
    if (index < _configuration.PathTransformsInfo.size()) placement = _configuration.PathTransformsInfo[index];
    // In a run of three the first two pieces boost and the last doesn't; in a run of two only the
    // start does.
    const bool booster = kind == Middle || (kind == Start && length > 1);
    tube.SetupDownwardTube(*mesh, placement.Position.ToVector(), placement.EulerAngles.ToVector(), booster,
                           kind != Middle);
    return mesh;
}

// ---- cut pairs ----

void CutTubeLevelMechanic::Initialize() {
    _currentSequenceLength = 0;
    _nextSequenceLength = PairLength;
    _nextSpawnDistance = _configuration.StartSpawnOffset +
                         engine::Random::Range(_configuration.SpawnDistanceMin, _configuration.SpawnDistanceMax);
}

void CutTubeLevelMechanic::Process(TubeSceneController* tube, const Tubes& tubes) {
    const float x = PlacedCourseLength(tubes);
    if (x < _nextSpawnDistance) return;
    // Too close to the planned end: the pair does not advance (an intro may stay without outro).
    if (x > PlannedCourseLength() - _configuration.FinishSpawnOffset) return;
    if (_currentSequenceLength >= PairLength) {
        _currentSequenceLength = 0;
        _nextSequenceLength = PairLength;
        _nextSpawnDistance = x + engine::Random::Range(_configuration.SpawnDistanceMin, _configuration.SpawnDistanceMax);
        return;
    }
    ++_currentSequenceLength;
    if (!tube || tube->TubeType != ::TubeType::Normal) return;
    // The first counted piece is the intro and the second the outro; a special piece still uses
    // its turn, so its half is left out.
    engine::GameObject* mesh = _currentSequenceLength == 1 ? CreateIntroCut(*tube) : CreateOutroCut(*tube);
    if (mesh) _cutTubes.emplace_back(mesh);
}

engine::GameObject* CutTubeLevelMechanic::CreateIntroCut(TubeSceneController& tube) {
    engine::GameObject* mesh = MakeUnder(_introPath, tube);
    const PathTransformInfo& at = _configuration.IntroPathTransform;
    // The flag tells the tube which half it gets: true here for the intro, false for the outro.
    if (mesh) tube.SetupCutTube(*mesh, true, at.Position.ToVector(), at.EulerAngles.ToVector());
    return mesh;
}

engine::GameObject* CutTubeLevelMechanic::CreateOutroCut(TubeSceneController& tube) {
    engine::GameObject* mesh = MakeUnder(_outroPath, tube);
    const PathTransformInfo& at = _configuration.OutroPathTransform;
    if (mesh) tube.SetupCutTube(*mesh, false, at.Position.ToVector(), at.EulerAngles.ToVector());
    return mesh;
}

void CutTubeLevelMechanic::Dispose() { DestroyAll(_cutTubes); }
