/*
 * Builds the level mechanics from the designer record, works out which of them the current cup
 * plays, and hands set-up, piece processing and disposal on to them. Apply creates the mechanics
 * as components and keeps them with their pass flags in record order; Initialize and Process then
 * pick from that list by the active set. The set is worked out anew on each call, so the cup, the
 * round and a forced mechanic have to stay unchanged from Initialize through the last Process of a
 * course.
 */
#include "course/LevelMechanicsManager.h"

#include <string>

#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "course/AirMechanics.h"
#include "course/NearTubeSpawnManager.h"
#include "course/TubeLevelMechanics.h"
#include "modes/CupData.h"
#include "modes/CupManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/system/Format.h"

using Trevant::Features::LevelMechanics::AirBoostRingLevelMechanic;
using Trevant::Features::LevelMechanics::BouncePadLevelMechanic;
using Trevant::Features::LevelMechanics::MovingObstacleLevelMechanic;

namespace {

engine::Template FindTemplate(const std::string& name) {
    // An empty name gives an empty template without a warning; only a name the registry lacks is
    // logged.
    if (name.empty()) return {};
    engine::Template found = engine::TemplateRegistry::Current().Find(name);
    if (!found) engine::Log::Warning("LevelMechanicsManager: no template named \"" + name + "\".");
    return found;
}

AirBoosterConfigPtr Resolve(const AirBoosterConfiguration& config) {
    // The template is filled in on a copy, so the designer record stays as it was, and the
    // mechanic receives the result as a pointer to const.
    auto resolved = std::make_shared<AirBoosterConfiguration>(config);
    resolved->ObjectToSpawnPrefab = FindTemplate(config._objectToSpawnPrefab);
    return resolved;
}

}  // namespace

LevelMechanicsData LoadLevelMechanicsData() {
    return Trevant::Common::Utils::LoadDataFile<LevelMechanicsData>("LevelMechanics", LevelMechanicsFile);
}

engine::Template MovingObstacleConfiguration::GetObstaclePrefab() const {
    if (ObjectToSpawnPrefabs.empty()) return {};
    // The size is the exclusive upper bound, so three templates give index 0, 1 or 2. The empty
    // list has to return earlier, as it has no valid index.
    return ObjectToSpawnPrefabs[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(ObjectToSpawnPrefabs.size())))];
}

bool LevelMechanicsManager::FeatureOn() { return static_cast<bool>(FeatureManager::Configuration().LevelMechanics); }

void LevelMechanicsManager::Awake() {
    SingletonMB<LevelMechanicsManager>::Awake();
    // A manager without scene data takes the designer file.
    if (!_configuration && _levelMechanics.empty()) Apply(LoadLevelMechanicsData());
    // Runs after Apply, which creates the configuration that the override writes into; in the
    // reverse order Apply would replace the overridden list.
    if (FeatureOn()) ApplyJsonOverride();
}

void LevelMechanicsManager::ApplyJsonOverride() {
    if (!_configuration) {
        engine::Log::Error("LevelMechanicsConfiguration is not set in LevelMechanicsManager");
        return;
    }
    const std::string& json = FeatureManager::Configuration().LevelMechanics.Config().JsonConfig;
    // An empty text means there is no override: the designer list stays and nothing is logged.
    if (json.empty()) return;
    const engine::json::ReadResult result = _configuration->ImportFromJson(json);
    if (!result)
        engine::Log::Error("LevelMechanicsManager: the level list override could not be read (" + result.message +
                           "); the designer list stays.");
}

void LevelMechanicsManager::Apply(const LevelMechanicsData& data) {
    // A new object replaces the old list, so an override imported earlier does not survive another
    // Apply.
    _configuration = std::make_shared<LevelMechanicsConfiguration>();
    _configuration->LevelMechanics = data.LevelMechanics;
    // The entries lead to the components made by an earlier Apply, so these are destroyed before
    // the list is cleared; otherwise they would stay on the object beside the new ones.
    for (const LevelMechanicEntry& entry : _levelMechanics)
        if (LevelMechanic* old = entry.LevelMechanic.get()) engine::Object::Destroy(*old);
    _levelMechanics.clear();

    engine::GameObject& object = gameObject();
    // Record order becomes processing order. A type listed twice yields two components that both
    // run, while Find returns only the first.
    for (const LevelMechanicsData::Entry& entry : data.entries) {
        LevelMechanic* mechanic = nullptr;
        switch (static_cast<LevelMechanicType>(entry.type)) {
            case LevelMechanicType::ClosedTube: {
                auto& m = object.AddComponent<ClosedTubeLevelMechanic>();
                m._configuration = data.closed;
                m._closedTubePrefab = FindTemplate(data.closedTubePrefab);
                mechanic = &m;
                break;
            }
            case LevelMechanicType::DownwardTube: {
                auto& m = object.AddComponent<DownwardTubeLevelMechanic>();
                m._configuration = data.downward;
                m._downwardTubePrefabStart = FindTemplate(data.downwardTubePrefabStart);
                m._downwardTubePrefabMiddle = FindTemplate(data.downwardTubePrefabMiddle);
                m._downwardTubePrefabEnd = FindTemplate(data.downwardTubePrefabEnd);
                mechanic = &m;
                break;
            }
            case LevelMechanicType::CutTube: {
                auto& m = object.AddComponent<CutTubeLevelMechanic>();
                m._configuration = data.cut;
                m._introPath = FindTemplate(data.introPath);
                m._outroPath = FindTemplate(data.outroPath);
                mechanic = &m;
                break;
            }
            case LevelMechanicType::BouncePad: {
                auto& m = object.AddComponent<BouncePadLevelMechanic>();
                m._config = Resolve(data.bouncePad);
                m._mixedConfig = Resolve(data.bouncePadMixed);
                m._longerLevelsConfig = Resolve(data.bouncePadLongerLevels);
                mechanic = &m;
                break;
            }
            case LevelMechanicType::AirBoostRing: {
                auto& m = object.AddComponent<AirBoostRingLevelMechanic>();
                m._config = Resolve(data.airBoostRing);
                m._longerLevelsConfig = Resolve(data.airBoostRingLongerLevels);
                mechanic = &m;
                break;
            }
            case LevelMechanicType::MovingObstacle: {
                auto& m = object.AddComponent<MovingObstacleLevelMechanic>();
                *m._config = data.movingObstacle;
                // Names that are not found are left out, so the later draw is only among usable
                // templates. A name listed twice is added twice and is drawn twice as often.
                for (const std::string& name : data.movingObstacle._objectToSpawnPrefab)
                    if (engine::Template t = FindTemplate(name)) m._config->ObjectToSpawnPrefabs.push_back(t);
                mechanic = &m;
                break;
            }
            // An entry must name exactly one mechanic. A combined value such as 3 (ClosedTube and
            // CutTube) matches no case and ends here too, leaving the pointer null so that no
            // entry is added.
            default:
                engine::Log::Warning(engine::system::Format(
                    "LevelMechanicsManager: entry of unknown mechanic {0} skipped.", entry.type));
                break;
        }
        if (mechanic)
            _levelMechanics.push_back({static_cast<LevelMechanicProcessingType>(entry.ProcessingType), mechanic});
    }
}

LevelMechanicType LevelMechanicsManager::GetActiveLevelMechanics() const {
    // A forced type wins over the cup rules and needs no configuration; forcing None turns the
    // mechanics off.
    if (_isMechanicForced) return _forcedMechanicType;
    const LevelMechanicsConfiguration* configuration = _configuration.get();
    if (!configuration) return LevelMechanicType::None;
    const auto& record = FeatureManager::Configuration().LevelMechanics.Config();
    const CupManager* cups = CupManager::Instance();
    const int cup = cups ? cups->CurrentCupNumber() : 1;
    const int m = record.FirstCupsWithoutMechanics;
    if (cup <= m) return LevelMechanicType::None;
    // Zero-based index of the cup among those with mechanics: with two cups exempt, cups 1 and 2
    // have returned above, cup 3 gives 0 and cup 4 gives 1.
    int level = cup - m - 1;
    if (record.DifferentMechanicsEveryRound) {
        const int levelsPerCup = FeatureManager::Configuration().EliminationRace.Config().LevelsPerCup;
        const CupData* current = cups ? cups->CurrentCup() : nullptr;
        const int round = current ? current->GetProgress() : 1;
        // Each cup takes a block of levelsPerCup entries and the round, counted from 1, picks one
        // inside it. With two exempt cups and 4 levels per cup, round 3 of cup 4 gives 4 * 1 + 3 -
        // 1 = 6.
        level = levelsPerCup * (cup - m - 1) + round - 1;
    }
    return configuration->GetLevelMechanicsForLevel(level);
}

void LevelMechanicsManager::Initialize() {
    // Comes before the early return so that the spawner's total is also cleared for a course that
    // plays no mechanics.
    if (auto* spawner = NearTubeSpawnManager::Instance()) spawner->ClearTotalShortcuts();
    const LevelMechanicType active = GetActiveLevelMechanics();
    if (active == LevelMechanicType::None) return;
    for (const LevelMechanicEntry& entry : _levelMechanics)
        if (LevelMechanic* mechanic = entry.LevelMechanic.get(); mechanic && IsInSet(mechanic->Type(), active))
            mechanic->Initialize();
}

void LevelMechanicsManager::Process(LevelMechanicProcessingType processingType, TubeSceneController* tube,
                                    const LevelMechanic::Tubes& tubes) {
    const LevelMechanicType active = GetActiveLevelMechanics();
    if (active == LevelMechanicType::None) return;
    const int pass = static_cast<int>(processingType);
    for (const LevelMechanicEntry& entry : _levelMechanics) {
        LevelMechanic* mechanic = entry.LevelMechanic.get();
        // The entry must carry every flag of the requested pass. An entry with flags 5 (Default
        // and PostProcess) runs in passes 1 and 4 and is skipped in pass 2.
        if (!mechanic || (static_cast<int>(entry.ProcessingType) & pass) != pass) continue;
        // With an active set of 18, only the CutTube (2) and BouncePad (16) mechanics get the
        // piece.
        if (IsInSet(mechanic->Type(), active)) mechanic->Process(tube, tubes);
    }
}

void LevelMechanicsManager::Clear() {
    // Disposes of every mechanic and not just the active ones, since the active set may have
    // changed since they made their objects.
    for (const LevelMechanicEntry& entry : _levelMechanics)
        if (LevelMechanic* mechanic = entry.LevelMechanic.get()) mechanic->Dispose();
    // Forcing lasts until the next Clear, so a caller has to force again after clearing and before
    // Initialize.
    _isMechanicForced = false;
    _forcedMechanicType = LevelMechanicType::None;
}

// Only records the choice. A mechanic that was not active when Initialize ran is not initialized
// here, so the call belongs before Initialize. Several flags may be combined.
void LevelMechanicsManager::ForceMechanic(LevelMechanicType levelMechanicType) {
    _forcedMechanicType = levelMechanicType;
    _isMechanicForced = true;
}

LevelMechanic* LevelMechanicsManager::Find(LevelMechanicType type) const {
    // Compares for equality, unlike the flag tests above, so a combined type finds nothing. A miss
    // is silent here and therefore in GetMechanic; Get adds the log.
    for (const LevelMechanicEntry& entry : _levelMechanics)
        if (LevelMechanic* mechanic = entry.LevelMechanic.get(); mechanic && mechanic->Type() == type) return mechanic;
    return nullptr;
}

LevelMechanic* LevelMechanicsManager::Get(LevelMechanicType type) const {
    LevelMechanic* found = Find(type);
    if (!found)
        engine::Log::Error(engine::system::Format("LevelMechanic of type {0} not found",
                                                  engine::system::Enum<LevelMechanicType>::ToString(type)));
    return found;
}
