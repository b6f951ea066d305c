/*
 * Runs the start-up flow from "Preload" through "UI" and "Game" to the hand-over, using small
 * scenes built by callbacks. SetUp registers the scenes and listens for scene loads; Run starts
 * the flow on its first call and steps frames, recording progress, until the loader raises
 * OnGameLoaded or the frame budget ends. A test that wants the hand-over sets
 * WorldManager::IsInitialized or loads a world environment while "Game" is built. A second,
 * smaller fixture checks the prefab loader alone, without those scenes.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/startup/ABTestLoader.h"
#include "core/startup/AbTestPrefabLoader.h"
#include "core/startup/LoadingCanvas.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/kit/PublisherKit.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/transitions/UILoadingTransition.h"

namespace {

using Trevant::UISystem::UIManager;

// "Preload", "UI" and "Game" as small scenes; the test decides when the world reports ready.
class StartupLoaderTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Scene loads are stretched over frames so that the states in between last long enough for
        // Run to sample them.
        SetSceneLoadFrames(30);
        kit().SetInitFrames(3);
        // Empty templates are enough, as a built instance is recognised by its template name with
        // "(Clone)" added.
        fovManager = RegisterTemplate("FovManager", [](engine::GameObject&) {});
        slidingFovManager = RegisterTemplate("SlidingFovManager", [](engine::GameObject&) {});

        RegisterScene("Preload", [this](engine::Scene) {
            engine::GameObject& canvasObject = engine::GameObject::Create("LoadingCanvas");
            auto& canvas = canvasObject.AddComponent<LoadingCanvas>();
            canvas.slider = &engine::GameObject::Create("Slider", &canvasObject.transform()).AddComponent<engine::ui::Slider>();
            engine::GameObject& loaderObject = engine::GameObject::Create("ABTestLoader");
            auto& prefabs = loaderObject.AddComponent<AbTestPrefabLoader>();
            // The number in each entry is the group it serves: 0 without sliding, 1 with it.
            prefabs._animatedFovConfig._entries = {{0, fovManager}, {1, slidingFovManager}};
            loader = &loaderObject.AddComponent<ABTestLoader>();
            loader->SetPrefabLoader(&prefabs);
            loader->loadingCanvas = &canvas;
        });
        RegisterScene("UI", [](engine::Scene) {
            engine::GameObject::Create("UIManager").AddComponent<UIManager>();
            engine::GameObject& coverObject = engine::GameObject::Create("LoadingView");
            coverObject.AddComponent<engine::ui::CanvasGroup>();
            auto& cover = coverObject.AddComponent<Trevant::Common::View::LoadingView>();
            cover.transition = std::make_shared<Trevant::UISystem::Transitions::UILoadingTransition>();
            engine::GameObject& cards = engine::GameObject::Create("CardScreen");
            cards.AddComponent<engine::ui::CanvasGroup>();
            cards.AddComponent<Trevant::Features::Cards::CardScreen>();
        });
        RegisterScene("Game", [this](engine::Scene) {
            engine::GameObject::Create("World");
            // Sampled while "Game" is being built, since a check after the flow could not tell
            // which scene was ready first.
            gameBuiltWithUiLoaded = engine::SceneManager::GetSceneByName("UI").isLoaded();
            if (onGameBuilt) onGameBuilt();
        });
        sceneLoaded = world().OnSceneLoaded([this](engine::Scene scene, engine::LoadSceneMode) {
            loadOrder.push_back(scene.name());
        });
    }
    void TearDown() override {
        // Both handlers capture this fixture, so they are detached before it goes away.
        world().RemoveSceneLoaded(sceneLoaded);
        gameLoaded.Reset();
    }

    engine::kit::PublisherKit& kit() { return world().Service<engine::kit::PublisherKit>(); }

    // Starts "Preload" and records the progress shown each frame until `frames` ran or the game
    // was handed over.
    void Run(int frames) {
        // The "Preload" callback sets loader, so it is null only before the first call. A later
        // Run carries on with the same start-up instead of loading "Preload" again.
        if (!loader) {
            world().LoadScene("Preload");
            // The loader is used straight after LoadScene, with no frame between, so the scene has
            // to be built within that call. The handler stores the active scene and the notice
            // count at the moment of the event, because later frames could change both.
            gameLoaded = loader->OnGameLoaded.Subscribe([this] {
                gameActiveWhenLoaded = engine::SceneManager::GetActiveScene().name() == "Game";
                interactableWhenLoaded = kit().GameInteractableNotices();
                ++gameLoadedCount;
            });
        }
        // The frame count is only an upper limit: the loop ends on the frame of the hand-over, and
        // a call made after it steps nothing.
        for (int i = 0; i < frames && gameLoadedCount == 0; ++i) {
            StepFrames(1);
            // Equal neighbours are stored once, so 0.95, 0.95, 1 is kept as 0.95, 1. Reading after
            // the step also catches the value shown on the hand-over frame.
            if (loader && (shown.empty() || shown.back() != loader->LoadingProgress())) shown.push_back(loader->LoadingProgress());
        }
    }

    engine::Template fovManager, slidingFovManager;
    // Empty unless a test sets it; it must be set before "Game" is built to have an effect.
    std::function<void()> onGameBuilt;
    ABTestLoader* loader = nullptr;
    engine::Subscription gameLoaded;
    // Handle from OnSceneLoaded, kept so that TearDown can remove the handler.
    int sceneLoaded = 0;
    std::vector<std::string> loadOrder;
    std::vector<float> shown;
    bool gameBuiltWithUiLoaded = false;
    bool gameActiveWhenLoaded = false;
    int interactableWhenLoaded = 0;
    int gameLoadedCount = 0;
};

TEST_F(StartupLoaderTest, ProgressStartsAtTheFloorAndShows095WhileGameIsHeld) {
    WorldManager::IsInitialized = true;
    Run(600);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(loadOrder, (std::vector<std::string>{"Preload", "UI", "Game"}));
    EXPECT_TRUE(gameBuiltWithUiLoaded);
    // Values shown before the floor first appears are cut off, and from there on none may fall
    // below it. Had the floor never appeared, the list would be empty, which the assert catches
    // before front() is read.
    const std::vector<float> loading(std::find(shown.begin(), shown.end(), ABTestLoader::ProgressFloor), shown.end());
    ASSERT_FALSE(loading.empty());
    EXPECT_EQ(loading.front(), ABTestLoader::ProgressFloor);
    EXPECT_GE(*std::min_element(loading.begin(), loading.end()), ABTestLoader::ProgressFloor);
    // 0.95 is the mean of 1.0 for the finished UI and 0.9 for the held Game scene. It is compared
    // exactly, so even a rounding change in the progress value would fail here.
    EXPECT_NE(std::find(loading.begin(), loading.end(), 0.95f), loading.end()) << "UI done, Game held at 0.9";
    EXPECT_EQ(loading.back(), 1.0f);
    EXPECT_EQ(gameLoadedCount, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
    EXPECT_TRUE(ABTestLoader::IsLoadingComplete);
}

TEST_F(StartupLoaderTest, KeepsPollingWhileTheWorldIsNotReady) {
    // 1800 frames are three times what the other tests allow for the whole flow, and there is
    // still no hand-over: both scenes stay loaded and the kit gets no notice.
    Run(60 * 30);
    EXPECT_EQ(gameLoadedCount, 0);
    EXPECT_FALSE(ABTestLoader::IsLoadingComplete);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Game").isLoaded());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Preload").isLoaded());
    EXPECT_EQ(kit().GameInteractableNotices(), 0);

    // Nothing is restarted; setting the flag is enough for the same loader to finish.
    WorldManager::IsInitialized = true;
    Run(300);
    EXPECT_EQ(gameLoadedCount, 1);
}

TEST_F(StartupLoaderTest, OnGameLoadedComesAfterTheSceneSwitchAndTheKitNotice) {
    WorldManager::IsInitialized = true;
    Run(600);
    ASSERT_EQ(gameLoadedCount, 1);
    EXPECT_TRUE(gameActiveWhenLoaded);
    EXPECT_EQ(interactableWhenLoaded, 1);
    // The unload of "Preload" is given frames after the event. They are stepped directly, because
    // Run returns at once when the game has been handed over.
    StepFrames(40);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Preload").isLoaded());
    // The loader, a kept manager, survives the unload of its scene.
    EXPECT_EQ(ABTestLoader::Instance(), loader);
    EXPECT_EQ(gameLoadedCount, 1);
}

// The hand-over makes the loaded world's sky the scene's sky.
TEST_F(StartupLoaderTest, TheHandOverAppliesTheLoadedWorldsSky) {
    WorldsData data;
    data.worlds.push_back({"lagoon", {"Sky lagoon", "Skybox", {0.4f, 0.7f, 1.0f, 1.0f}}, {}, "", ""});
    // The callback reads data by reference when "Game" is built in a later Run, so data has to
    // stay alive through those calls.
    onGameBuilt = [&data] {
        auto& worlds = engine::GameObject::Create("WorldManager").AddComponent<WorldManager>();
        worlds._worldConfiguration = std::make_shared<WorldConfiguration>(WorldConfiguration::FromData(data));
        worlds.LoadWorldEnvironment("lagoon");
    };
    // Running one frame at a time stops as soon as the environment exists. A single Run(600) would
    // go on past that point to the hand-over and leave no chance to clear the sky first.
    for (int i = 0; i < 600 && !(WorldManager::Instance() && WorldManager::Instance()->Environment()); ++i) Run(1);
    ASSERT_TRUE(WorldManager::Instance() && WorldManager::Instance()->Environment());
    const auto sky = WorldManager::Instance()->Environment()->WorldSettings().Skybox();
    ASSERT_TRUE(sky);
    // Something else took the sky after the world was made ready.
    engine::render::RenderSettings::SetSkybox(nullptr);
    // The hand-over must still be ahead here; only then does the sky read at the end show what the
    // hand-over applied and not what loading the environment left behind.
    ASSERT_EQ(gameLoadedCount, 0);
    Run(600);
    ASSERT_EQ(gameLoadedCount, 1);
    EXPECT_EQ(engine::render::RenderSettings::skybox(), sky);
}

TEST_F(StartupLoaderTest, RemoteRecordsAndTheLevelFunctionAreInPlaceOnceTheKitIsReady) {
    // The record is in the kit before the flow starts, so start-up itself has to carry it into the
    // configuration.
    kit().Records().SetRecordJson("NewGameplayConfig", R"({"IsSlidingEnabled": true})");
    WorldManager::IsInitialized = true;
    Run(600);
    ASSERT_EQ(gameLoadedCount, 1);
    EXPECT_TRUE(FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled);
    // Levels count from one above RaceNum: with RaceNum 0 the level is 1.
    EXPECT_EQ(FeatureManager::CurrentLevel(), DataManager::GetRaceSettings().RaceNum + 1);
    // Sliding on: the group 1 template was built, once.
    EXPECT_NE(engine::GameObject::Find("SlidingFovManager(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("FovManager(Clone)"), nullptr);
}

class AbTestPrefabLoaderTest : public engine::testing::WorldTest {};

TEST_F(AbTestPrefabLoaderTest, BuildsTheTemplatesOfTheSlidingGroupOnce) {
    for (const bool sliding : {false, true}) {
        ResetWorld();
        int builds[2] = {0, 0};
        const engine::Template group0 = RegisterTemplate("Group0", [&builds](engine::GameObject&) { ++builds[0]; });
        const engine::Template group1 = RegisterTemplate("Group1", [&builds](engine::GameObject&) { ++builds[1]; });
        // Set before Load, which picks the group by it: false takes group 0 and true takes group
        // 1.
        FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled = sliding;
        auto& loader = CreateObject("loader").AddComponent<AbTestPrefabLoader>();
        for (AbTestPrefabConfig* config :
             {&loader._animatedFovConfig, &loader._cameraControllerConfig, &loader._playerControllerConfig})
            config->_entries = {{0, group0}, {1, group1}};
        loader.Load();
        // The second call must add nothing. Three configurations with one matching template each
        // give 3 builds, where a repeated load would give 6.
        loader.Load();
        EXPECT_EQ(builds[sliding ? 1 : 0], 3) << sliding;
        EXPECT_EQ(builds[sliding ? 0 : 1], 0) << sliding;
    }
}

}  // namespace
