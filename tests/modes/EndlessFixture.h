#pragma once

// Endless mode on the race fixture: the endless manager as the level manager's endless generator,
// on a compact set of tube pieces (straights, a steep piece, the jump chunk with spawn points), a
// chaser template with a path follower, a view and a hit collider, and the coin spawner.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "course/CoinSpawnManager.h"
#include "course/CourseData.h"
#include "modes/EndlessLeaderboardScreen.h"
#include "modes/EndlessModeManager.h"
#include "modes/endless/PlayerChaser.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/TemplateRegistry.h"
#include "tests/race/RaceFixture.h"

namespace modes_testing {

using Trevant::Features::EndlessMode::EndlessModeManager;
using Trevant::Features::EndlessMode::EndlessModePattern;
using Trevant::Features::EndlessMode::PlayerChaser;

class EndlessFixture : public race_testing::RaceFixture {
protected:
    // Indices of the pattern pieces.
    static constexpr int kStraight = 0;
    static constexpr int kSteep = 1;
    static constexpr float kStraightLength = 40.0f;
    static constexpr float kSteepDrop = 16.0f;

    void SetUp() override {
        RaceFixture::SetUp();
        configuration->EndlessMode.Config().NumberOfOpponents = 2;
        CourseData::RegisterTemplates();  // the coin and booster templates
        CourseData::TubePieces pieces;
        // All of one length: the follower's hand-over between pieces of different lengths is the
        // racers' own matter and not what these tests look at.
        pieces.pieces = {Straight("E start", kStraightLength, 1.0f), Straight("E straight", kStraightLength, 2.0f),
                         Straight("E steep", kStraightLength, kSteepDrop), Straight("E jump in", kStraightLength, 2.0f),
                         Straight("E jump out", kStraightLength, 2.0f)};
        pieces.pieces[3].isCutTube = true;
        pieces.pieces[4].spawnPoints = {{0.0f, 0.0f, 10.0f}, {0.0f, -0.5f, 20.0f}};
        for (auto& piece : pieces.pieces) piece.ObstaclesAvailable = false;
        CourseData::RegisterTemplates(pieces, CourseData::Pickups{});
        RegisterTemplate("E chaser", [](engine::GameObject& root) { BuildChaser(root); });

        CreateObject("CoinSpawnManager").AddComponent<Marquel::CoinSpawnManager>();
        endlessLeaderboard = &AddView<Trevant::Features::EndlessMode::EndlessLeaderboardScreen>(ui->gameObject());

        endless = &CreateObject("EndlessModeManager").AddComponent<EndlessModeManager>();
        auto& c = endless->_configuration;
        c.StartPatternsCount = 4;
        c.TubeSpawnDistanceRange = {60.0f, 150.0f};
        c.StartTube = Find("E start");
        c.JumpInTube = Find("E jump in");
        c.JumpOutTube = Find("E jump out");
        c.Tubes = {Find("E straight"), Find("E steep")};
        c.Patterns = {{0, {kStraight, kStraight}}, {1, {kStraight, kSteep, kStraight}}, {2, {kStraight}}};
        endless->_chaserPrefab = Find("E chaser");
        // Boosters only where a test asks for them: the player's boost sends the chaser back.
        endless->_boosterSpawnTimerSeconds = {2.0f, 2.0f};
        level->EndlessModeGenerator = endless;
        // The course's pieces lie on the default layer: the racers look for the tube on every
        // layer, as the game's do.
        playerParts.racer->layerMask = ~0;
    }

    // Along +Z, dropping `drop`; the slope starts at the straights' own and steepens along the
    // piece, so every joint from a piece to the next is level or a dip, never a crest.
    static CourseData::TubePiece Straight(const std::string& name, float length, float drop) {
        constexpr float startSlope = 2.0f / kStraightLength;
        CourseData::TubePiece piece;
        piece.name = name;
        const float start = std::min(startSlope * length, drop);
        for (int i = 0; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4.0f;
            piece.points.push_back({0.0f, -(start * t + (drop - start) * t * t), length * t});
        }
        return piece;
    }

    static engine::Template Find(const std::string& name) { return engine::TemplateRegistry::Current().Find(name); }

    // The chaser: its follower, and the view with the smashing sphere and the hit collider (kept
    // small, so the closest distance stays clear of the player), on the root's body.
    static void BuildChaser(engine::GameObject& root) {
        auto& chaser = root.AddComponent<PlayerChaser>();
        engine::GameObject& followerObject = engine::GameObject::Create("Follower", root);
        followerObject.AddComponent<engine::spline::SplineFollower>();
        chaser.pathFollower = &followerObject.AddComponent<PathFollower>();
        engine::GameObject& view = engine::GameObject::Create("View", root);
        chaser.view = &view;
        chaser.animator = &view.AddComponent<engine::anim::Animator>();
        auto& smash = view.AddComponent<engine::physics::SphereCollider>();
        smash.SetRadius(1.0f);
        smash.SetIsTrigger(true);
        engine::GameObject& hit = engine::GameObject::Create("Hit", view);
        hit.SetTag(Controller::CharRigidController::GameOverObjectTag);
        auto& sphere = hit.AddComponent<engine::physics::SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        chaser.hitCollider = &sphere;
        auto& body = root.AddComponent<engine::physics::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
    }

    // Endless mode entered from the menu; the course is built and the racers placed.
    void EnterEndless() {
        OpenGame();
        endless->StartEndlessRace();
        ASSERT_TRUE(StepUntil([this] { return level->IsLoaded() && !endless->Tubes().empty(); }, 200));
        for (BotController* bot : Bots()) bot->characterController->layerMask = ~0;
    }

    // Entered and past the pre-run countdown's "GO!".
    void PlayEndless() {
        EnterEndless();
        ASSERT_TRUE(StepUntil([this] { return endless->IsPlaying(); }, 1000));
        ASSERT_TRUE(GameManager::GameStarted);
    }

    float PlayerScore() const { return Distance(playerParts.racer); }
    engine::Vector3 PlayerPosition() const { return playerParts.container->position(); }

    EndlessModeManager* endless = nullptr;
    Trevant::Features::EndlessMode::EndlessLeaderboardScreen* endlessLeaderboard = nullptr;
};

}  // namespace modes_testing
