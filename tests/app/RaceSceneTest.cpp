#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "course/ObstacleController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/RaceManager.h"
#include "race/SmartBotController.h"
#include "race/SmartBotSensorUtils.h"
#include "racers/AITrasnportManager.h"
#include "racers/BotCharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/TransportLocationData.h"

namespace {

using Controller::CharacterStatus;

// Watches the executable's race frame by frame: the obstacles broken, the bots that left the
// tube by a jump right after their jump sensors saw a jump spot, and the player's power-ups.
class RaceWatcher : public engine::Component {
public:
    int obstaclesBroken = 0;
    int botJumpsFromSpots = 0;
    int powerUpsUsed = 0;

    void Watch() {
        _statusChange = EventBus::OnCharacterStatusChange->Subscribe(
            [this](Controller::CharController* racer, CharacterStatus before, CharacterStatus after) {
                if (!racer || racer->IsPlayer() || before != CharacterStatus::OnTube) return;
                if (after != CharacterStatus::ControlJumped) return;
                const auto seen = _jumpSpotSeenAt.find(racer);
                if (seen != _jumpSpotSeenAt.end() && engine::Time::time() - seen->second < 1.5f) ++botJumpsFromSpots;
            });
    }

protected:
    void Update() override {
        if (const BotManager* bots = BotManager::Instance())
            for (const auto& bot : bots->Bots()) {
                const auto* smart = dynamic_cast<const SmartBotController*>(bot.get());
                const SmartBotSensors* sensors = smart ? smart->Sensors() : nullptr;
                if (sensors && SmartBotSensorUtils::IsJumpOpportunityWithinSight(*sensors))
                    _jumpSpotSeenAt[smart->characterController.get()] = engine::Time::time();
            }
        if (++_frames % 30 != 0) return;
        int broken = 0;
        for (const ObstacleController* obstacle : engine::Object::FindObjectsOfType<ObstacleController>())
            if (obstacle->BreakParticles && obstacle->BreakParticles->activeSelf()) ++broken;
        obstaclesBroken = std::max(obstaclesBroken, broken);
        if (const PlayerController* player = PlayerController::Instance())
            if (const auto* racer = player->characterController.get())
                powerUpsUsed = std::max(powerUpsUsed, racer->PowerupTracker.GetTotalCount());
    }

private:
    int _frames = 0;
    std::map<const Controller::CharController*, float> _jumpSpotSeenAt;
    engine::Subscription _statusChange;
};

class RaceSceneTest : public engine::testing::WorldTest {};

// One race of the executable as a player meets it: racers break obstacles, smart bots jump off
// where their sensors see a jump spot, the player fires a power-up, and every bot that fell is
// caught by the floor under the course and raced on.
TEST_F(RaceSceneTest, TheExecutablesRaceUsesEveryCoursePieceOfTheBots) {
    // A seed whose race meets each piece: the same every run.
    engine::Random::InitState(1);
    // A player some races in: the first two races of a career have no obstacles.
    RaceSettings progress = DataManager::GetRaceSettings();
    progress.RaceNum = 4;
    DataManager::SetRaceSettings(progress);
    ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
    ASSERT_NE(RaceManager::Instance(), nullptr);
    // The floaties' poses and the bots' dresser are part of the race scene.
    EXPECT_NE(TransportLocationData::Instance(), nullptr);
    EXPECT_NE(Controller::AITrasnportManager::Instance(), nullptr);
    auto& watcher = engine::GameObject::Create("RaceWatcher").AddComponent<RaceWatcher>();
    watcher.Watch();
    const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
    const GameLoop::Result result = GameLoop::PlayRound(world(), script);
    ASSERT_TRUE(result.completed);
    EXPECT_GT(watcher.obstaclesBroken, 0);
    EXPECT_GT(watcher.botJumpsFromSpots, 0);
    EXPECT_GT(watcher.powerUpsUsed, 0);
    for (const GameLoop::Racer& racer : result.racers) {
        if (racer.isPlayer) continue;
        // Read when the player finishes and the order freezes; a bot held back ended far lower.
        EXPECT_GE(racer.finished ? 100 : racer.percent, 75) << racer.name << " was left behind";
    }
}

}  // namespace
