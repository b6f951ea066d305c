#pragma once

// A course and racers built in code, shared by the racer and race tests: tube pieces with "tube"
// mesh colliders (straight, curved, followed backward, cut) chained in course order, a level
// manager whose generator is the course, and racers assembled from their parts.

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <numbers>
#include <vector>

#include "course/ILevelGenerator.h"
#include "course/ILevelSettingProvider.h"
#include "course/IPathFallowListener.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/TubeGenerator.h"
#include "race/GameManager.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace racers_testing {

// The course's generator, settings provider and follower registry in one, on a scene object of
// its own as the game's are. The pieces are built by the fixture; Generate and Clear only run the
// hooks a test sets.
class TestCourse : public engine::Component,
                   public ILevelGenerator,
                   public ILevelSettingProvider,
                   public IPathFallowListener {
public:
    std::list<engine::Ref<TubeSceneController>> tubes;
    std::vector<int> scene;
    ::LevelSetting setting;
    std::vector<PathFollower*> followers;
    std::function<void()> onGenerate;
    std::function<void()> onClear;
    int generated = 0;
    int cleared = 0;
    int raceStartedWith = -1;

    const std::list<engine::Ref<TubeSceneController>>& Tubes() const override { return tubes; }
    const std::vector<int>& CurrentScene() const override { return scene; }
    float SpawnedSceneLength() const override {
        float total = 0.0f;
        for (const auto& t : tubes)
            if (t) total += t->Length;
        return total;
    }
    void OnRaceStart(int raceNum) override { raceStartedWith = raceNum; }
    void Generate() override {
        ++generated;
        if (onGenerate) onGenerate();
    }
    void Clear() override {
        ++cleared;
        if (onClear) onClear();
    }
    engine::Transform* Transform() const override { return &transform(); }
    TubeSceneController* StartingTube() const override { return tubes.empty() ? nullptr : tubes.front().get(); }
    TubeSceneController* FinishTube() const override { return tubes.empty() ? nullptr : tubes.back().get(); }
    const ::LevelSetting& LevelSetting() const override { return setting; }
    void AddFollower(PathFollower* follower) override {
        if (std::find(followers.begin(), followers.end(), follower) == followers.end()) followers.push_back(follower);
    }
    void RemoveFollower(PathFollower* follower) override { std::erase(followers, follower); }
};

// The parts of a racer built by AddRacer.
struct RacerParts {
    Controller::CharController* racer = nullptr;
    PathFollower* follower = nullptr;
    engine::spline::SplineFollower* splineFollower = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Transform* container = nullptr;
    engine::Transform* visual = nullptr;
    Controller::CharRigidController* body = nullptr;
    engine::physics::Rigidbody* rigidbody = nullptr;
    Controller::CharVisualController* visualController = nullptr;
};

class CourseFixture : public engine::testing::WorldTest {
protected:
    static constexpr int kTubeLayer = 8;
    static constexpr float kRadius = 2.0f;
    // Every standard piece is this long, so hand-overs place the follower by its own step.
    static constexpr float kPieceLength = 20.0f;

    void SetUp() override {
        world().Service<engine::physics::PhysicsWorld>();
        engine::GameObject& go = CreateObject("LevelManager");
        level = &go.AddComponent<LevelManager>();
        level->LevelGenerator = &course;
        level->LevelSettingsProvider = &course;
        level->PathFallowListener = &course;
    }

    // A piece whose spline runs through `points` (world space); the racers travel it in `direction`.
    TubeSceneController& AddPiece(const std::vector<engine::Vector3>& points,
                                  engine::spline::Direction direction = engine::spline::Direction::Forward,
                                  TubeType type = TubeType::Normal) {
        engine::GameObject& root = CreateObject("Tube" + std::to_string(course.tubes.size()));
        auto& spline = root.AddComponent<engine::spline::Spline>();
        std::vector<engine::spline::SplinePoint> splinePoints;
        for (const auto& p : points) splinePoints.emplace_back(p, engine::Vec::up, kRadius);
        spline.SetPoints(splinePoints, engine::spline::SplineSpace::World);
        auto& tube = root.AddComponent<TubeSceneController>();
        tube.splineComputer = &spline;
        tube.followDirection = direction;
        tube.Initialize(type);

        engine::GameObject& mesh = CreateObject("Mesh", &root.transform());
        mesh.SetTag("tube");
        mesh.SetLayer(kTubeLayer);
        mesh.AddComponent<engine::physics::MeshCollider>();
        auto& generator = mesh.AddComponent<engine::spline::TubeGenerator>();
        generator.SetSpline(&spline);
        generator.SetSides(16);
        generator.SetRevolve(type == TubeType::Closed ? 360.0f : 180.0f);
        generator.Rebuild();

        course.tubes.emplace_back(&tube);
        return tube;
    }

    // Straight from `from` along `heading` (unit, horizontal).
    TubeSceneController& AddStraight(const engine::Vector3& from, const engine::Vector3& heading,
                                     engine::spline::Direction direction = engine::spline::Direction::Forward) {
        const engine::Vector3 to = from + heading * kPieceLength;
        if (direction == engine::spline::Direction::Forward) return AddPiece({from, to}, direction);
        return AddPiece({to, from}, direction);  // the spline runs against the course
    }

    // A jump off the end of a cut piece along +Z onto a lower piece: the racer's flight with the
    // body's designer values (data/racers/CharRigidController.json) comes down on `lower`, whose
    // centre line runs kJumpDrop below the cut piece's and starts kJumpGap beyond its end.
    static constexpr float kJumpDrop = 20.0f;
    static constexpr float kJumpGap = 15.0f;
    void BuildJumpCourse(float lowerSideOffset = 0.0f) {
        cut = &AddStraight(engine::Vector3(0.0f), engine::Vec::forward);
        cut->isCutTube = true;
        lower = &AddStraight(engine::Vector3(lowerSideOffset, -kJumpDrop, kPieceLength + kJumpGap), engine::Vec::forward);
    }

    // The standard course: straight along +Z, a quarter turn to +X, a straight followed backward
    // and a straight, each kPieceLength long, ending at `end`.
    void BuildStandardCourse() {
        const float r = 2.0f * kPieceLength / std::numbers::pi_v<float>;
        AddStraight(engine::Vector3(0, 0, 0), engine::Vec::forward);
        std::vector<engine::Vector3> arc;
        for (int i = 0; i <= 16; ++i) {
            const float a = static_cast<float>(i) / 16.0f * std::numbers::pi_v<float> / 2.0f;
            arc.emplace_back(r - r * std::cos(a), 0.0f, kPieceLength + r * std::sin(a));
        }
        AddPiece(arc);
        const engine::Vector3 turnEnd(r, 0.0f, kPieceLength + r);
        AddStraight(turnEnd, engine::Vec::right, engine::spline::Direction::Backward);
        AddStraight(turnEnd + engine::Vec::right * kPieceLength, engine::Vec::right);
        end = turnEnd + engine::Vec::right * (2.0f * kPieceLength);
    }

    float CourseLength() const {
        float total = 0.0f;
        for (const auto& t : course.tubes) total += t->Length;
        return total;
    }

    TubeSceneController& Piece(int index) {
        auto it = course.tubes.begin();
        std::advance(it, index);
        return **it;
    }

    // A follower that is not a racer, with a step callback that counts.
    PathFollower& AddBareFollower(float speed) {
        engine::GameObject& go = CreateObject("Follower");
        go.AddComponent<engine::spline::SplineFollower>();
        auto& follower = go.AddComponent<PathFollower>();
        follower.SetFollowerUpdateCallback([this] { ++steps; });
        follower.SetSpeed(speed);
        follower.InitFollower();
        return follower;
    }

    // A racer assembled from its parts, initialised on the course (not following yet).
    template <class T = Controller::PlayerCharController>
    RacerParts AddRacer(float followSpeed = 10.0f) {
        RacerParts parts;
        engine::GameObject& root = CreateObject("Racer");
        root.SetActive(false);  // hooks run once every part is wired
        engine::GameObject& followerGo = CreateObject("Follower", &root.transform());
        parts.splineFollower = &followerGo.AddComponent<engine::spline::SplineFollower>();
        parts.follower = &followerGo.AddComponent<PathFollower>();
        parts.pivot = &CreateObject("Control", &root.transform()).transform();
        engine::GameObject& containerGo = CreateObject("RigidContainer", &root.transform());
        parts.container = &containerGo.transform();
        auto& rigidbody = containerGo.AddComponent<engine::physics::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        rigidbody.SetUseGravity(false);
        parts.rigidbody = &rigidbody;
        // The body's contact sphere: a trigger that sees the tube pieces it touches.
        auto& sphere = containerGo.AddComponent<engine::physics::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetIsTrigger(true);
        parts.body = &containerGo.AddComponent<Controller::CharRigidController>();
        parts.body->sphereCollider = &sphere;
        parts.body->Apply(Controller::CharRigidSettings::Load());
        engine::GameObject& visualGo = CreateObject("Visual", &containerGo.transform());
        parts.visual = &visualGo.transform();
        auto& visual = visualGo.AddComponent<Controller::CharVisualController>();
        parts.visualController = &visual;

        T& racer = root.AddComponent<T>();
        parts.racer = &racer;
        racer.pathFollower = parts.follower;
        racer.charRigidController = parts.body;
        racer.charVisualController = &visual;
        racer.charControlGo = parts.pivot;
        racer.charRigidContainer = parts.container;
        racer.CharVisualContainer = parts.visual;
        racer.layerMask = 1 << kTubeLayer;
        racer.followSpeed = followSpeed;
        parts.follower->charController = &racer;
        parts.body->charController = &racer;
        root.SetActive(true);

        racer.InitCharacter();
        racer.SetDisableControlCallback([this] { ++controlDisabled; });
        racer.SetEnableControlCallback([this] { ++controlEnabled; });
        return parts;
    }

    // A racer on the first piece's bottom, placed but not following.
    template <class T = Controller::PlayerCharController>
    RacerParts RacerOnTheTube(float offset = 5.0f) {
        RacerParts r = AddRacer<T>();
        r.racer->SetFollowOffset(offset);
        r.racer->ForceUpdatePositionAndRotation();
        return r;
    }

    // The player glue, bound to the player's racer.
    PlayerController& AddPlayerGlue(const RacerParts& player) {
        auto& glue = CreateObject("PlayerController").AddComponent<PlayerController>();
        glue.characterController = static_cast<Controller::PlayerCharController*>(player.racer);
        return glue;
    }

    // The player racing towards the end of the jump course's cut piece, with its glue.
    RacerParts PlayerBeforeTheCutEnd() {
        RacerParts r = AddRacer(10.0f);
        AddPlayerGlue(r);
        GameManager::GameStarted = true;
        r.racer->SetFollowOffset(kPieceLength - 3.0f);
        r.racer->StartCharacter();
        return r;
    }

    TestCourse& course = CreateObject("Course").AddComponent<TestCourse>();
    LevelManager* level = nullptr;
    TubeSceneController* cut = nullptr;
    TubeSceneController* lower = nullptr;
    engine::Vector3 end{0.0f};
    int steps = 0;
    int controlDisabled = 0;
    int controlEnabled = 0;
};

}  // namespace racers_testing
