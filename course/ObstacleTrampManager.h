#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "course/CourseData.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

class TubeSceneController;
struct MovingObstacleConfiguration;

namespace engine {
class GameObject;
class Transform;
namespace spline {
class SplineFollower;
}  // namespace spline
}  // namespace engine

// One-instance placement of the course's obstacles: walks the built course from a start distance
// and puts an obstacle chosen by the piece's tube type at every spot, with gaps between them.
class ObstacleTrampManager : public SingletonMB<ObstacleTrampManager> {
public:
    // How far obstacles sink into the tube along their up direction; moving blades sink deeper.
    static constexpr float SinkDepth = 1.3f;
    static constexpr float BladesSinkDepth = 1.4f;
    // An open piece gets no obstacle over this share of its length from its entry.
    static constexpr float OpenPieceClearShare = 0.3f;
    // A closed piece deals its own obstacles at or below this draw, else a default one.
    static constexpr float ClosedTubeObstacleChance = 0.7f;

    // ---- designer fields ----
    std::vector<engine::Template> LeftObstacles;
    std::vector<engine::Template> CenterObstacles;
    std::vector<engine::Template> RightObstacles;
    engine::Template JetstreamGO;
    std::vector<engine::Template> ClosedTubeObstacles;
    // Smallest and largest gap between obstacles, course distance.
    float ObstaclesDeltaDistance[2] = {0.0f, 0.0f};
    // The probe moved to each candidate spot.
    engine::Ref<engine::spline::SplineFollower> splineFollower;
    engine::Ref<engine::Transform> SplineFollowerGO;

    // ---- walk state ----
    // The moving-blade configuration of this race's mechanic; none without it.
    std::shared_ptr<MovingObstacleConfiguration> MovingObstacleConfig;
    engine::Ref<TubeSceneController> tubeSceneController;
    float localPercent = 0.0f;
    int currentClosedTubeObstacleIndex = -1;
    bool isMovingObstacle = false;

    // Fills the designer fields from the record; template names are looked up in the world's
    // registry (an unknown one is logged and left out).
    void Apply(const CourseData::Obstacles& data);

    // Places the obstacles of the course from this course distance to its end.
    void Spawn(float startingPosition);
    // Obstacles placed by the last walk.
    int NumberOfObstaclesSpawned() const { return numberOfObstaclesSpawned; }

protected:
    void Awake() override;

private:
    // The template for the current spot; empty for none.
    engine::Template ChooseObstacle();
    engine::Template DefaultObstacle() const;
    engine::Template NextClosedTubeObstacle();
    // A copy of the template on the current piece, at the probe's pose.
    engine::GameObject* MakeAtProbe(const engine::Template& obstacle) const;
    void SpawnObstacles(const engine::Template& obstacle);
    void SpawnObstaclesDownward();
    // Sinks a placed obstacle along the given up direction, the vertical part scaled for wide tubes.
    static void Sink(engine::Transform& obstacle, const engine::Vector3& up, float depth);

    int numberOfObstaclesSpawned = 0;
};
