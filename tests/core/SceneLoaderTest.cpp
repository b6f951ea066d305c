/*
 * Checks SceneLoader's own loaded flag against the engine's view of the scene, for immediate and
 * for awaited calls. The two can differ for some frames: Unload clears the flag at once, while
 * UnloadAsync clears it only on completion. A scene name that cannot be loaded is reported through
 * the log and the flag, not through a failed task.
 */
#include "core/utils/BackgroundLoadingPriorityScope.h"
#include "core/utils/SceneLoader.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using Trevant::Common::Utils::BackgroundLoadingPriorityScope;
using Trevant::Common::Utils::SceneLoader;

class SceneLoaderTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The builder runs when the scene is really built, so the counter exposes a second load
        // that the flag alone would hide.
        RegisterScene("Menu", [this](engine::Scene) {
            ++builds;
            CreateObject("menu");
        });
    }
    int builds = 0;
};

TEST_F(SceneLoaderTest, LoadTwiceLoadsOnceAndUnloadOfAnUnloadedSceneDoesNothing) {
    SceneLoader loader("Menu");
    loader.Unload();
    EXPECT_FALSE(loader.IsLoaded());
    loader.Load();
    loader.Load();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(loader.IsLoaded());
    loader.Unload();
    EXPECT_FALSE(loader.IsLoaded()) << "marked unloaded at once";
    StepFrames(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Menu").isLoaded());
}

TEST_F(SceneLoaderTest, LoadAsyncCompletesWhenTheSceneIsInAndAtOnceWhenLoaded) {
    // Spreading the load over several frames makes the unfinished state visible to the two checks
    // after LoadAsync.
    SetSceneLoadFrames(5);
    SceneLoader loader("Menu");
    engine::Task<void> load = loader.LoadAsync();
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_FALSE(loader.IsLoaded());
    ASSERT_TRUE(StepUntil([&load] { return load.IsCompleted(); }, 60));
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").isLoaded());
    // Already loaded: completes inside the call, loading nothing.
    EXPECT_TRUE(loader.LoadAsync().IsCompletedSuccessfully());
    EXPECT_EQ(builds, 1);

    engine::Task<void> unload = loader.UnloadAsync();
    EXPECT_TRUE(loader.IsLoaded()) << "unloaded only once the unload completed";
    ASSERT_TRUE(StepUntil([&unload] { return unload.IsCompleted(); }, 60));
    EXPECT_FALSE(loader.IsLoaded());
}

TEST_F(SceneLoaderTest, EmptyOrUnknownNamesCompleteWithoutLoading) {
    struct Case {
        const char* name;
        const char* error;
    };
    // Both bad names still give a successfully completed task, so a caller has to ask IsLoaded to
    // learn that nothing was loaded.
    for (const Case c : {Case{"", "Main menu scene name is empty."}, Case{"Nowhere", "Scene Nowhere could not be loaded."}}) {
        SceneLoader loader(c.name);
        // Cleared per case, so the message found below belongs to this name.
        log().Clear();
        EXPECT_TRUE(loader.LoadAsync().IsCompletedSuccessfully()) << c.name;
        EXPECT_FALSE(loader.IsLoaded());
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error)) << c.name;
        loader.Load();
        EXPECT_FALSE(loader.IsLoaded());
    }
}

TEST_F(SceneLoaderTest, PriorityScopeRestoresNormal) {
    {
        BackgroundLoadingPriorityScope scope(engine::ThreadPriority::High);
        EXPECT_EQ(engine::SceneManager::backgroundLoadingPriority(), engine::ThreadPriority::High);
    }
    // The inner block has ended by now, and the scope's destructor has put the priority back.
    EXPECT_EQ(engine::SceneManager::backgroundLoadingPriority(), engine::ThreadPriority::Normal);
}

}  // namespace
