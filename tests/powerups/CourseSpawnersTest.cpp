/*
 * Runs the course generator's box and gem spawners by raising race events and stepping time.
 * OnRaceStart starts the spawners, GameManager::GameStarted lets timed boxes appear, and
 * OnGameCompleted ends the round. The fixture builds the managers first and the generated course
 * last. Tests then read the generator's flags and the lists kept by the power-up and gem managers.
 * GameStarted is static, so a test that sets it puts it back at its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "course/SceneManager.h"
#include "modes/CupManager.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerupController.h"
#include "powerups/RaceGemController.h"
#include "powerups/RaceGemManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace {

// The course generator on its designer data with the power-up and gem managers on theirs: the
// box and gem spawners it runs from the race events.
class CourseSpawnersTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        // A fixed seed makes the random course and spawn waits the same on each run.
        engine::Random::InitState(3);
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        auto& remote = CreateObject("Remote").AddComponent<RemoteConfigs::RemoteConfigsManager>();
        remote.LevelsRemoteConfig = std::make_shared<LevelsRemoteConfig>();
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        race->SceneLength = RaceManager::FallbackSceneLength;
        auto& cups = CreateObject("CupManager").AddComponent<CupManager>();
        cups.cups.emplace_back(CupSettings{"Cup 1", "world_a", 50}, 1).SetProgress(1);
        powerUps = &CreateObject("PowerUps").AddComponent<PowerUpsManager>();
        gems = &CreateObject("RaceGems").AddComponent<RaceGemManager>();
        generator = &CreateObject("SceneManager").AddComponent<Marquel::SceneManager>();
        engine::GameObject& go = CreateObject("LevelManager");
        // The object stays inactive until its generator is assigned, so LevelManager is activated
        // with DefaultLevelGenerator already set.
        go.SetActive(false);
        go.AddComponent<LevelManager>().DefaultLevelGenerator = generator;
        go.SetActive(true);
        // One frame lets the new components start before the course is built from them.
        StepFrames(1);
        generator->Clear();
        generator->Generate();
        StepFrames(1);
    }

    // Shared with the FeatureManager, so a test can flip a switch after SetUp() and the managers
    // see it.
    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    RaceManager* race = nullptr;
    PowerUpsManager* powerUps = nullptr;
    RaceGemManager* gems = nullptr;
    Marquel::SceneManager* generator = nullptr;
};

TEST_F(CourseSpawnersTest, BoxesComeOnTheTimerWhileTheRaceRunsAndNotWhileOneIsHeld) {
    ASSERT_TRUE(generator->CanSpawnPowerUps());
    EventBus::OnRaceStart->Raise();
    EXPECT_TRUE(generator->isSpawningBoxes);
    // y is the upper end of the random wait, so multiples of it bound the number of boxes from
    // below.
    const float longest = powerUps->PowerupSpawnTimerSeconds.y;
    StepSeconds(longest * 2.0);
    EXPECT_TRUE(powerUps->allPowerups.empty());  // waits for the race to start

    GameManager::GameStarted = true;
    // Even if each wait is the longest one, three boxes fit into three such waits; the extra 0.1 s
    // absorbs frame rounding.
    StepSeconds(longest * 3.0 + 0.1);
    const std::size_t spawned = powerUps->allPowerups.size();
    EXPECT_GE(spawned, 3u);
    for (const auto& box : powerUps->allPowerups) {
        ASSERT_TRUE(box);
        EXPECT_EQ(box->transform().parent(), &generator->transform());
    }

    // Stands for a held power-up: time passes but the count stays where it was.
    powerUps->canSpawnPowerup = false;
    StepSeconds(longest * 2.0);
    EXPECT_EQ(powerUps->allPowerups.size(), spawned);

    // The race's end stops the spawner; a new course clears the boxes and lets them come again.
    EventBus::OnGameCompleted->Raise();
    EXPECT_FALSE(generator->isSpawningBoxes);
    // Set so that the reset can be seen. canSpawnPowerup is still false from above, so the new
    // course has to restore both flags as well as empty the list.
    powerUps->isShieldOn = true;
    generator->Clear();
    generator->Generate();
    StepFrames(1);
    EXPECT_TRUE(powerUps->allPowerups.empty());
    EXPECT_TRUE(powerUps->canSpawnPowerup);
    EXPECT_FALSE(powerUps->isShieldOn);
    GameManager::GameStarted = false;
}

TEST_F(CourseSpawnersTest, StaticSpawningPlacesNoTimedBoxes) {
    // Has to be set before OnRaceStart, because the timed spawner is started or skipped on that
    // event.
    configuration->PowerUps.Config().SpawnStaticPowerUps = true;
    GameManager::GameStarted = true;
    EventBus::OnRaceStart->Raise();
    EXPECT_FALSE(generator->isSpawningBoxes);
    // GameStarted is true here, so the missing boxes are due to the static switch and not to a
    // race that has yet to start.
    StepSeconds(powerUps->PowerupSpawnTimerSeconds.y * 2.0);
    EXPECT_TRUE(powerUps->allPowerups.empty());
    GameManager::GameStarted = false;
}

TEST_F(CourseSpawnersTest, OneGemPerRaceAndTheRaceEndLetsTheNextRaceHaveOne) {
    EventBus::OnRaceStart->Raise();
    // The flag goes up at the race start, before the gem exists: it marks this race's gem as
    // claimed while its timer still runs.
    EXPECT_TRUE(generator->IsGemSpawned);
    StepSeconds(gems->SpawnTimeMinMax().y + 0.1);
    ASSERT_EQ(gems->CurrentGems.size(), 1u);
    // A Ref turns false once its object is destroyed, which the check after the race end relies
    // on.
    engine::Ref<RaceGemController> gem = gems->CurrentGems.front();
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->transform().parent(), &generator->transform());

    generator->SpawnGem();  // already spawned in this race
    StepSeconds(gems->SpawnTimeMinMax().y + 0.1);
    EXPECT_EQ(gems->CurrentGems.size(), 1u);

    EventBus::OnGameCompleted->Raise();
    // The frame lets the destruction finish before the Ref and the list are checked.
    StepFrames(1);
    EXPECT_FALSE(gem);
    EXPECT_FALSE(generator->IsGemSpawned);
    EXPECT_TRUE(gems->CurrentGems.empty());
    EventBus::OnRaceStart->Raise();
    EXPECT_TRUE(generator->IsGemSpawned);
}

}  // namespace
