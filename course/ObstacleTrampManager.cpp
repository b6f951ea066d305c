/*
 * Places obstacles along the built course in one walk from a start distance to the end. Awake
 * readies the template lists and a probe; Spawn then finds the piece at each spot, moves the probe
 * there, picks a template by tube type and steps on by a gap. The current piece and the share
 * along it are kept in members, through which the choosing and placing methods learn where they
 * are. Spawn must therefore set both, and pose the probe, before it calls them.
 */
#include "course/ObstacleTrampManager.h"

#include <string>

#include "core/features/FeatureManager.h"
#include "core/utils/ListUtils.h"
#include "course/AirMechanics.h"
#include "course/LevelManager.h"
#include "course/LevelMechanicsManager.h"
#include "course/ObstacleController.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessModeManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/SplineFollower.h"
#include "racers/PathFollowerUtils.h"

using Trevant::Common::Utils::PathFollowerUtils;
using Trevant::Features::LevelMechanics::MovingObstacleBlades;
using Trevant::Features::LevelMechanics::MovingObstacleLevelMechanic;

namespace {

constexpr const char* Owner = "ObstacleTrampManager";

engine::Template FindTemplate(const std::string& name) { return CourseData::FindTemplate(name, Owner); }

std::vector<engine::Template> FindTemplates(const std::vector<std::string>& names) {
    return CourseData::FindTemplates(names, Owner);
}

// A uniformly drawn element; empty for an empty list.
engine::Template RandomElement(const std::vector<engine::Template>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// Designer data is loaded only when all four lists are empty; a single filled list keeps the whole
// scene setup, gaps included.
void ObstacleTrampManager::Awake() {
    SingletonMB<ObstacleTrampManager>::Awake();
    // A manager without scene data takes the designer file.
    if (LeftObstacles.empty() && CenterObstacles.empty() && RightObstacles.empty() && ClosedTubeObstacles.empty()) {
        const CourseData::Obstacles data = CourseData::LoadObstacles();
        // Registered before Apply, which looks the templates up by name.
        CourseData::RegisterTemplates(data);
        Apply(data);
    }
    if (!splineFollower) {
        engine::GameObject& probe = engine::GameObject::Create("SplineFollower", gameObject());
        auto& follower = probe.AddComponent<engine::spline::SplineFollower>();
        // The probe must stay where Spawn puts it, so it does not travel by itself.
        follower.SetFollow(false);
        splineFollower = &follower;
        // MakeAtProbe reads the pose from this transform, so it has to belong to the same object
        // as the follower. A scene that sets one must set the other too.
        SplineFollowerGO = &probe.transform();
    }
}

void ObstacleTrampManager::Apply(const CourseData::Obstacles& data) {
    LeftObstacles = FindTemplates(data.LeftObstacles);
    CenterObstacles = FindTemplates(data.CenterObstacles);
    RightObstacles = FindTemplates(data.RightObstacles);
    JetstreamGO = FindTemplate(data.JetstreamGO);
    ClosedTubeObstacles = FindTemplates(data.ClosedTubeObstacles);
    // A shorter list leaves the present gaps as they are; if the smallest is still 0, Spawn
    // refuses to place anything.
    if (data.ObstaclesDeltaDistance.size() >= 2) {
        ObstaclesDeltaDistance[0] = data.ObstaclesDeltaDistance[0];
        ObstaclesDeltaDistance[1] = data.ObstaclesDeltaDistance[1];
    }
}

// Each pass handles one spot and always advances, whether or not an obstacle was made. The walk
// ends at the first distance for which no piece is found.
void ObstacleTrampManager::Spawn(float startingPosition) {
    numberOfObstaclesSpawned = 0;
    float minGap = ObstaclesDeltaDistance[0];
    float maxGap = ObstaclesDeltaDistance[1];
    const bool endless = PathFollowerUtils::IsEndlessMode();
    if (endless)
        if (const auto* mode = Trevant::Features::EndlessMode::EndlessModeManager::Instance()) {
            // The endless gaps replace the designer's only when the first is above 0.
            if (const auto gaps = mode->GetObstacleSpawnDistance(); gaps[0] > 0.0f) {
                minGap = gaps[0];
                maxGap = gaps[1];
            }
        }
    // Every step advances by a share of the smallest gap, so without one the walk would not end.
    if (minGap <= 0.0f) {
        engine::Log::Error("ObstacleTrampManager: the smallest obstacle gap must be above 0; no obstacles placed.");
        return;
    }
    // Fetched before the walk, because both the choice of a template and the setup of the blades
    // read it.
    if (auto* mechanics = LevelMechanicsManager::Instance())
        if (auto* moving = mechanics->GetMechanic<MovingObstacleLevelMechanic>(LevelMechanicType::MovingObstacle))
            MovingObstacleConfig = moving->_config;

    float s = startingPosition;
    while (true) {
        float pieceStart = 0.0f;
        TubeSceneController* tube = PathFollowerUtils::FindTube(s, pieceStart);
        if (!tube) break;
        tubeSceneController = tube;
        // Share of the piece from its entry: at distance 130, on a piece of length 120 that starts
        // at 100, it is 0.25.
        localPercent = (s - pieceStart) / tube->Length;
        if (engine::spline::SplineFollower* probe = splineFollower.get()) {
            const bool backward = tube->followDirection == engine::spline::Direction::Backward;
            probe->SetSpline(tube->splineComputer.get());
            probe->SetDirection(tube->followDirection);
            // A piece followed backward is entered at the end of its spline, so the share is
            // mirrored: 0.25 becomes 0.75.
            probe->SetPercent(backward ? 1.0 - localPercent : localPercent);
        }

        // Tested before ObstaclesAvailable, so that flag does not hold back the inner downward
        // pieces. The first and last downward pieces fall through to the branches below.
        if (tube->TubeType == TubeType::Downward && !tube->isDownwardStartOrEnd) {
            SpawnObstaclesDownward();
            s += minGap * 0.5f;
        } else if (!tube->ObstaclesAvailable) {
            // Spots without an obstacle advance by half the smallest gap, so the next usable
            // stretch is found soon: with a gap of 10, the walk looks again 5 further on.
            s += minGap * 0.5f;
        } else if (tube->TubeType == TubeType::Closed || localPercent > OpenPieceClearShare) {
            if (engine::Template obstacle = ChooseObstacle()) SpawnObstacles(obstacle);
            if (endless)
                s += minGap;
            else if (tube->TubeType == TubeType::Closed)
                s += minGap * 0.5f;
            else
                s += engine::Random::Range(minGap, maxGap);
        } else {
            s += minGap * 0.5f;
        }
    }
    tubeSceneController = nullptr;
}

// Draws a template by tube type, then lets a moving obstacle replace it. Moving obstacles need the
// feature on, the mechanic active and a normal level; having no level manager counts as normal.
engine::Template ObstacleTrampManager::ChooseObstacle() {
    const LevelMechanicsManager* mechanics = LevelMechanicsManager::Instance();
    const LevelManager* level = LevelManager::Instance();
    isMovingObstacle = mechanics && LevelMechanicsManager::FeatureOn() &&
                       IsInSet(LevelMechanicType::MovingObstacle, mechanics->GetActiveLevelMechanics()) &&
                       (!level || level->Mode == LevelMode::Normal);

    engine::Template choice;
    const TubeSceneController* tube = tubeSceneController.get();
    switch (tube ? tube->TubeType : TubeType::Normal) {
        case TubeType::Closed:
            choice = engine::Random::value() <= ClosedTubeObstacleChance ? NextClosedTubeObstacle() : DefaultObstacle();
            break;
        case TubeType::Normal:
            // The draw runs from 0 to 10, so 4 to 10 give a default obstacle (7 of 11) and 0 to 3
            // the jetstream (4 of 11).
            choice = engine::Random::Range(0, 11) > 3 ? DefaultObstacle() : JetstreamGO;
            break;
        default:
            break;
    }
    // Comes last so that it can replace any choice, even an empty one on the remaining tube types.
    // A chance of 3 accepts the draws 0 to 3, which is 4 of 11.
    if (isMovingObstacle && MovingObstacleConfig &&
        engine::Random::Range(0, 11) <= MovingObstacleConfig->SpawnChance())
        choice = MovingObstacleConfig->GetObstaclePrefab();
    return choice;
}

// The three lists are equally likely whatever their sizes. An empty list gives no obstacle; the
// others are not tried instead.
engine::Template ObstacleTrampManager::DefaultObstacle() const {
    switch (engine::Random::Range(0, 3)) {
        case 0:
            return RandomElement(LeftObstacles);
        case 1:
            return RandomElement(CenterObstacles);
        default:
            return RandomElement(RightObstacles);
    }
}

// Deals the list like a deck of cards: with three templates, each comes once in three calls and
// the fourth call shuffles again. The starting index of -1 forces a shuffle on first use, and the
// position carries over between walks.
engine::Template ObstacleTrampManager::NextClosedTubeObstacle() {
    if (ClosedTubeObstacles.empty()) return {};
    const int count = static_cast<int>(ClosedTubeObstacles.size());
    if (currentClosedTubeObstacleIndex < 0 || currentClosedTubeObstacleIndex >= count) {
        ListUtils::ShuffleList(ClosedTubeObstacles);
        currentClosedTubeObstacleIndex = 0;
    }
    return ClosedTubeObstacles[static_cast<std::size_t>(currentClosedTubeObstacleIndex++)];
}

// Only the world's vertical part is scaled: with up (0, 1, 0), depth 1.3 and a multiplier of 1.5,
// the obstacle moves down 1.95. A sideways up direction is not scaled at all.
void ObstacleTrampManager::Sink(engine::Transform& obstacle, const engine::Vector3& up, float depth) {
    engine::Vector3 move = up * -depth;
    if (const auto& wide = FeatureManager::Configuration().WideTube) move.y *= wide.Config().TubeHeightMultiplier;
    obstacle.SetPosition(obstacle.position() + move);
}

// Parents the copy to the current piece. Returns null for an empty template or without a piece or
// probe, and callers then count nothing.
engine::GameObject* ObstacleTrampManager::MakeAtProbe(const engine::Template& obstacle) const {
    TubeSceneController* tube = tubeSceneController.get();
    const engine::Transform* probe = SplineFollowerGO.get();
    if (!obstacle || !tube || !probe) return nullptr;
    return engine::Object::Instantiate(obstacle, probe->position(), probe->rotation(), &tube->transform());
}

void ObstacleTrampManager::SpawnObstacles(const engine::Template& obstacle) {
    engine::GameObject* made = MakeAtProbe(obstacle);
    if (!made) return;
    engine::Transform& placed = made->transform();
    if (auto* controller = made->GetComponent<ObstacleController>()) {
        // Read before the roll, so the obstacle sinks along the probe's up direction. Taken
        // afterwards, a roll of 90 degrees would push it sideways instead.
        const engine::Vector3 up = placed.up();
        engine::Vector3 euler = placed.localEulerAngles();
        euler.z = engine::Random::Range(controller->minMaxAngle[0], controller->minMaxAngle[1]);
        placed.SetLocalEulerAngles(euler);
        Sink(placed, up, SinkDepth);
    } else if (auto* blades = made->GetComponent<MovingObstacleBlades>()) {
        engine::Vector3 euler = placed.localEulerAngles();
        euler.y += 90.0f;
        placed.SetLocalEulerAngles(euler);
        Sink(placed, placed.up(), BladesSinkDepth);
        if (MovingObstacleConfig)
            blades->Initialize(MovingObstacleConfig->RotationSpeed() *
                               static_cast<float>(MovingObstacleConfig->GetRotationDirection()));
    } else {
        Sink(placed, placed.up(), SinkDepth);
    }
    ++numberOfObstaclesSpawned;
}

// Of 100 equally likely draws, 45 pick from the right list, 45 from the left and 10 the first
// centre obstacle. An empty list leaves the spot free.
void ObstacleTrampManager::SpawnObstaclesDownward() {
    const int draw = engine::Random::Range(0, 100);
    engine::Template obstacle;
    if (draw < 45)
        obstacle = RandomElement(RightObstacles);
    else if (draw < 90)
        obstacle = RandomElement(LeftObstacles);
    else if (!CenterObstacles.empty())
        obstacle = CenterObstacles.front();
    engine::GameObject* made = MakeAtProbe(obstacle);
    if (!made) return;
    engine::Transform& placed = made->transform();
    if (const auto* controller = made->GetComponent<ObstacleController>()) {
        engine::Vector3 euler = placed.localEulerAngles();
        euler.z = engine::Random::Range(controller->minMaxAngle[0], controller->minMaxAngle[1]);
        placed.SetLocalEulerAngles(euler);
    }
    // Here the up direction is read after the roll, so the sink follows the rolled obstacle.
    Sink(placed, placed.up(), BladesSinkDepth);
    ++numberOfObstaclesSpawned;
}
