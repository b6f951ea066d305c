#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/EnvironmentController.h"
#include "modes/WorldEnvironment.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/SceneManager.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

// The worlds of the race fixture's two cups: world_a with both scenery scenes, world_b without a
// finish scene. Scenes take three frames to load.
class WorldsTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        configuration->HybridMeta.Config().IsEnabled = true;
        SetSceneLoadFrames(3);
        WorldsData data;
        data.worlds.push_back({"world_a", {"Sky A", "Skybox", {0.1f, 0.2f, 0.3f, 1.0f}},
                               {"Tube A", "Standard", {1.0f, 0.0f, 0.0f, 1.0f}}, "A start", "A finish"});
        data.worlds.push_back({"world_b", {"Sky B", "Skybox", {0.3f, 0.2f, 0.1f, 1.0f}}, {}, "B start", ""});
        worlds->_worldConfiguration = std::make_shared<WorldConfiguration>(WorldConfiguration::FromData(data));
        worlds->_worldConfiguration->RegisterScenes();
        // The pieces' meshes draw with a renderer, so the world's tube material can go on them.
        for (const auto& tube : course.tubes)
            tube->meshRenderer = &tube->transform().GetChild(0)->gameObject().AddComponent<engine::render::MeshRenderer>();
        ready = EventBus::OnEnvironmentLoad->Subscribe([this] { ++readyCount; });
        // Each scenery load with the other scenery scenes loaded at that moment.
        sceneLoads = engine::SceneManager::OnSceneLoaded([this](engine::Scene scene, engine::LoadSceneMode) {
            std::string entry = scene.name();
            for (const char* other : {"A start", "A finish", "B start"})
                if (scene.name() != other && Loaded(other)) entry += std::string(" +") + other;
            loadOrder.push_back(entry);
        });
    }

    void TearDown() override {
        engine::SceneManager::RemoveSceneLoaded(sceneLoads);
        RaceFixture::TearDown();
    }

    static bool Loaded(const std::string& name) { return engine::SceneManager::GetSceneByName(name).isLoaded(); }

    void StepUntilReady(int count, int maxFrames = 60) {
        for (int f = 0; f < maxFrames && readyCount < count; ++f) StepFrames(1);
        ASSERT_EQ(readyCount, count);
    }

    const ::WorldSettings& Settings(int i) const { return worlds->Configuration()->WorldSettings()[static_cast<std::size_t>(i)]; }

    int readyCount = 0;
    engine::Subscription ready;
    int sceneLoads = 0;
    std::vector<std::string> loadOrder;
};

TEST_F(WorldsTest, AWorldLoadsItsSceneryAroundTheCourseThenTheSameWorldIsReadyAtOnce) {
    OpenGame();  // the menu's course asks for the first cup's world
    EXPECT_EQ(readyCount, 0);
    EXPECT_TRUE(worlds->IsLoading());
    StepUntilReady(1);
    EXPECT_FALSE(worlds->IsLoading());
    EXPECT_TRUE(WorldManager::IsInitialized);
    EXPECT_EQ(loadOrder, (std::vector<std::string>{"A start", "A finish +A start"}));
    const auto& environment = worlds->Environment();
    ASSERT_TRUE(environment);
    EXPECT_EQ(environment->WorldId(), "world_a");
    ASSERT_TRUE(environment->StartEnvironment && environment->FinishEnvironment);
    EXPECT_EQ(environment->StartEnvironment->transform().position(), course.tubes.front()->transform().position());
    EXPECT_EQ(environment->FinishEnvironment->transform().position(), course.tubes.back()->transform().position());
    EXPECT_EQ(engine::render::RenderSettings::skybox(), Settings(0).Skybox());
    for (const auto& tube : course.tubes) EXPECT_EQ(tube->meshRenderer->sharedMaterial(), Settings(0).TubeMaterial());

    // The next course of the same cup: the pieces move, nothing loads, readiness comes at once.
    course.tubes.front()->transform().SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    engine::render::RenderSettings::SetSkybox(nullptr);
    game->AllTubesAreLoaded();
    EXPECT_EQ(readyCount, 2);
    EXPECT_EQ(worlds->Environment(), environment);
    EXPECT_EQ(environment->StartEnvironment->transform().position(), engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(engine::render::RenderSettings::skybox(), Settings(0).Skybox());
    EXPECT_EQ(loadOrder.size(), 2u);
}

// A second load while one runs waits for it: each ends in one readiness, the old scenery is gone
// before the new scenes load, and a world without a finish scene loads without it.
TEST_F(WorldsTest, ASecondLoadWaitsForTheFirst) {
    OpenGame();  // the menu's course asks for world_a, which is still loading
    worlds->LoadWorldEnvironment("world_b");
    EXPECT_EQ(readyCount, 0);
    StepUntilReady(1);
    EXPECT_EQ(worlds->Environment()->WorldId(), "world_a");
    StepUntilReady(2);
    EXPECT_EQ(worlds->Environment()->WorldId(), "world_b");
    EXPECT_EQ(loadOrder, (std::vector<std::string>{"A start", "A finish +A start", "B start"}));
    EXPECT_FALSE(Loaded("A start"));
    EXPECT_FALSE(Loaded("A finish"));
    EXPECT_TRUE(log().Contains("World world_b does not have a finish scene."));
    EXPECT_FALSE(worlds->Environment()->FinishEnvironment);
    EXPECT_EQ(engine::render::RenderSettings::skybox(), Settings(1).Skybox());

    // Back to world_a: its scenes load again once world_b's are gone.
    worlds->LoadWorldEnvironment("world_a");
    StepUntilReady(3);
    EXPECT_EQ(loadOrder.back(), "A finish +A start");
    EXPECT_EQ(loadOrder[loadOrder.size() - 2], "A start");
    StepFrames(30);
    EXPECT_EQ(readyCount, 3);
}

// A world id missing from the configuration: the error is logged, the old world is unloaded and
// the race is told its world is ready, without scenery.
// Pressing play puts the loaded world's finish fog on the scene, whatever the scene had.
TEST_F(WorldsTest, PlayAppliesTheLoadedWorldsFinishFog) {
    using engine::render::RenderSettings;
    OpenGame();
    StepUntilReady(1);
    EnvironmentController* finish = worlds->Environment()->FinishEnvironment.get();
    ASSERT_NE(finish, nullptr);
    finish->fogEnabled = true;
    finish->fogColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    finish->fogStart = 12.0f;
    finish->fogEnd = 240.0f;
    RenderSettings::SetFog(false);
    RenderSettings::SetFogStartDistance(0.0f);
    game->GameStartBtn();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), finish->fogColor);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 12.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 240.0f);
}

TEST_F(WorldsTest, AMissingWorldIdIsReadyWithoutScenery) {
    OpenGame();
    StepUntilReady(1);
    worlds->LoadWorldEnvironment("nowhere");
    StepUntilReady(2);
    EXPECT_TRUE(log().Contains("World with id nowhere not found."));
    EXPECT_FALSE(worlds->Environment());
    EXPECT_FALSE(Loaded("A start"));
    EXPECT_TRUE(WorldManager::IsInitialized);

    EXPECT_FALSE(worlds->GetWorldImage("nowhere either"));
    EXPECT_TRUE(log().Contains("World with id nowhere either not found."));
    const engine::Task<void> unload = worlds->UnloadWorldEnvironment();
    EXPECT_TRUE(unload.IsCompleted());
}

// The neutral menu unloads the scenery.
TEST_F(WorldsTest, UnloadingRemovesTheScenery) {
    OpenGame();
    StepUntilReady(1);
    const engine::Task<void> unload = worlds->UnloadWorldEnvironment();
    EXPECT_FALSE(unload.IsCompleted());
    for (int f = 0; f < 30 && !unload.IsCompleted(); ++f) StepFrames(1);
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_FALSE(worlds->Environment());
    EXPECT_FALSE(Loaded("A start"));
    EXPECT_FALSE(Loaded("A finish"));
}

}  // namespace
}  // namespace race_testing
