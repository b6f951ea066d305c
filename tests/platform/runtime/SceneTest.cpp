/*
 * Loads and unloads scenes, at once and in the background, and checks which objects exist, which
 * hooks ran and in what order. Scenes are registered as build functions that create objects
 * carrying recorders; those write their hooks to a shared journal, which the tests compare with an
 * expected list. The journal is a static that outlives a test, so it has to be emptied before each
 * one. Background operations advance only as frames are stepped, so the tests can look at
 * progress, completion and hook order between frames.
 */
#include "Recorder.h"

#include "platform/runtime/SceneManager.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using runtime_tests::Journal;
using runtime_tests::LifecycleEntries;
using runtime_tests::Recorder;
using ::testing::ElementsAre;

namespace {

// Finds its partner from Awake, before the partner's own Awake ran.
class Seeker : public Component {
public:
    // Static, so that a test can read it without a reference to the component. It keeps its value
    // between tests and must be reset before use.
    static inline Recorder* found = nullptr;

protected:
    void Awake() override { found = FindObjectOfType<Recorder>(); }
};

// Registers two scenes: "Menu" with a single root, and "Game" with a root and a child, which shows
// the order of hooks from parent to child.
class Scenes : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        Journal().clear();
        RegisterScene("Menu", [](Scene) { GameObject::Create("menu").AddComponent<Recorder>(); });
        RegisterScene("Game", [](Scene) {
            GameObject& root = GameObject::Create("game");
            root.AddComponent<Recorder>();
            GameObject::Create("level", root).AddComponent<Recorder>();
        });
    }

    // Lists the scenes in the world's order. The scene of kept objects is not among them: after a
    // single load the list is just "Game", even while a kept object is alive.
    std::vector<std::string> SceneNames() {
        std::vector<std::string> out;
        for (int i = 0; i < world().sceneCount(); ++i) out.push_back(world().GetSceneAt(i).name());
        return out;
    }
};

TEST_F(Scenes, ObjectMovedOutOfItsTreeByAnEarlierAwakeStillGetsItsHooks) {
    for (bool toRoot : {true, false}) {
        ResetWorld();
        Journal().clear();
        RegisterScene("Gather", [toRoot](Scene) {
            GameObject& a = GameObject::Create("a");
            auto& gatherer = a.AddComponent<Recorder>();
            GameObject& b = GameObject::Create("b");
            GameObject& item = GameObject::Create("item", b);
            item.AddComponent<Recorder>();
            // The recorder writes its entry before calling this, so "a.Awake" is in the journal
            // before the item moves. The move happens while the new objects are still being given
            // their hooks, and the item must be neither skipped nor visited twice.
            gatherer.onHook = [&item, toRoot](Recorder& self, const std::string& hook) {
                if (hook == "Awake") item.transform().SetParent(toRoot ? nullptr : &self.transform());
            };
        });
        SceneManager::LoadScene("Gather");
        EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "item.Awake", "item.OnEnable")) << toRoot;
        StepFrames(1);
        EXPECT_THAT(LifecycleEntries(),
                    ElementsAre("a.Awake", "a.OnEnable", "item.Awake", "item.OnEnable", "a.Start", "item.Start"))
            << toRoot;
        GameObject::Find("a")->GetComponent<Recorder>()->onHook = nullptr;
    }
}

TEST_F(Scenes, LoadAtOnceBuildsAndHooksBeforeReturning) {
    std::vector<std::string> loaded;
    world().OnSceneLoaded([&](Scene s, LoadSceneMode mode) {
        // Adds the journal's size to the entry, which shows when the callback ran. "Game:single:4"
        // means after the four Awake and OnEnable entries and before any Start.
        loaded.push_back(s.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive") + ":" +
                         std::to_string(Journal().size()));
    });
    const Scene game = SceneManager::LoadScene("Game");
    EXPECT_TRUE(game.isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), game);
    EXPECT_EQ(game.rootCount(), 1);
    EXPECT_THAT(Journal(), ElementsAre("game.Awake", "game.OnEnable", "level.Awake", "level.OnEnable"));
    EXPECT_THAT(loaded, ElementsAre("Game:single:4"));
    StepFrames(1);
    // Entries 4 and 5 are the first two of the new frame, so both objects start before either gets
    // an Update.
    EXPECT_THAT(std::vector<std::string>(Journal().begin() + 4, Journal().begin() + 6), ElementsAre("game.Start", "level.Start"));
}

TEST_F(Scenes, ASceneBuildCreatesAllObjectsBeforeAnyHook) {
    Seeker::found = nullptr;
    const Template seekerTemplate = RegisterTemplate("Seeker", [](GameObject& root) { root.AddComponent<Seeker>(); });
    RegisterScene("Pair", [seekerTemplate](Scene) {
        // The seeker is created before the target, so its Awake can find the target only if hooks
        // wait until the whole build function has returned.
        Object::Instantiate(seekerTemplate);  // builds into the scene being loaded, hooks wait too
        GameObject::Create("target").AddComponent<Recorder>();
    });
    const Scene pair = world().LoadScene("Pair", LoadSceneMode::Additive);
    EXPECT_EQ(GameObject::Find("Seeker(Clone)")->scene(), pair);
    ASSERT_NE(Seeker::found, nullptr);
    EXPECT_EQ(Seeker::found->gameObject().name(), "target");
    EXPECT_THAT(Journal(), ElementsAre("target.Awake", "target.OnEnable"));
}

TEST_F(Scenes, SingleLoadUnloadsOtherScenesButKeptObjectsSurvive) {
    world().LoadScene("Menu");
    GameObject& kept = CreateObject("kept");
    kept.AddComponent<Recorder>();
    // Must come before the single load, which destroys whatever is still in the unloaded scenes,
    // as the loose object shows.
    Object::DontDestroyOnLoad(kept);
    GameObject& loose = CreateObject("loose");
    Ref<GameObject> looseRef(loose);
    EXPECT_EQ(kept.scene(), world().keptScene());
    world().LoadScene("Game", LoadSceneMode::Single);
    EXPECT_FALSE(looseRef);
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_THAT(SceneNames(), ElementsAre("Game"));
    // The old scene's OnDisable and OnDestroy come before the new scene's first Awake, so the two
    // sets of objects are not active side by side. The kept object gets no further hooks from the
    // change.
    EXPECT_THAT(LifecycleEntries(), ElementsAre("menu.Awake", "menu.OnEnable", "kept.Awake", "kept.OnEnable",
                                                "menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable",
                                                "level.Awake", "level.OnEnable"));
    world().LoadScene("Menu", LoadSceneMode::Additive);
    EXPECT_THAT(SceneNames(), ElementsAre("Game", "Menu"));
    // An additive load leaves the active scene as it was. That matters because new objects are
    // created in the active scene.
    EXPECT_EQ(world().activeScene().name(), "Game");
    EXPECT_TRUE(world().SetActiveScene(world().GetSceneByName("Menu")));
    EXPECT_EQ(CreateObject("new").scene().name(), "Menu");
    // The scene of kept objects cannot be made active, so new objects do not end up in it by
    // default.
    EXPECT_FALSE(world().SetActiveScene(world().keptScene()));
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndGivesNothing) {
    EXPECT_FALSE(world().LoadScene("Nowhere").IsValid());
    const AsyncOperation op = world().LoadSceneAsync("Nowhere");
    EXPECT_FALSE(op.IsValid());
    // An operation that failed to begin does not read as done, so IsValid has to be checked to
    // tell it from one still under way.
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Scene 'Nowhere' cannot be loaded: no scene of that name is registered."));
}

TEST_F(Scenes, BackgroundLoadProgressesOverFramesAndCompletesAfterStart) {
    SetSceneLoadFrames(3);
    AsyncOperation op = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    std::vector<std::string> seenAtCompletion;
    op.OnCompleted([&](const AsyncOperation& done) {
        EXPECT_TRUE(done.isDone());
        seenAtCompletion = LifecycleEntries();
    });
    EXPECT_EQ(op.progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op.isDone());
        StepFrames(1);
        progress.push_back(op.progress());
    }
    // Loading fills the range up to 0.9 in equal parts, here 0.3 for each of 3 frames. The third
    // frame reaches 0.9 and also activates the scene, so 1.0 is the next value seen.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(op.isDone());
    // The callback copied the journal when it ran, and both Start entries were already there:
    // completion is reported after the first Start, not right after activation.
    EXPECT_THAT(seenAtCompletion, ElementsAre("game.Awake", "game.OnEnable", "level.Awake", "level.OnEnable",
                                              "game.Start", "level.Start"));
    // A callback added after completion runs at once.
    bool late = false;
    op.OnCompleted([&](const AsyncOperation&) { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(Scenes, HeldActivationStaysAtExactlyPointNineAndHoldsLaterOperations) {
    SetSceneLoadFrames(2);
    AsyncOperation held = world().LoadSceneAsync("Game", LoadSceneMode::Additive);
    held.SetAllowSceneActivation(false);
    // Allowed to activate, but requested after the held load. It loads up to 0.9 and then waits
    // its turn, so one held operation blocks those behind it.
    AsyncOperation later = world().LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(10);
    EXPECT_EQ(held.progress(), 0.9f);
    EXPECT_FALSE(held.isDone());
    EXPECT_EQ(later.progress(), 0.9f);
    EXPECT_FALSE(later.isDone());
    // Until activation the scene cannot be found by name, and its build function has not created
    // anything that would write to the journal.
    EXPECT_FALSE(world().GetSceneByName("Game").IsValid());
    EXPECT_TRUE(Journal().empty());
    std::vector<std::string> order;
    held.OnCompleted([&](const AsyncOperation&) { order.push_back("Game"); });
    later.OnCompleted([&](const AsyncOperation&) { order.push_back("Menu"); });
    held.SetAllowSceneActivation(true);
    // Both loads were ready, so one frame activates them, and their callbacks run in the order of
    // the requests.
    StepFrames(1);
    EXPECT_TRUE(held.isDone());
    EXPECT_TRUE(later.isDone());
    EXPECT_THAT(order, ElementsAre("Game", "Menu"));
    EXPECT_THAT(SceneNames(), ElementsAre("Default", "Game", "Menu"));
}

TEST_F(Scenes, BackgroundUnloadRunsHooksAndKeepsKeptObjects) {
    const Scene game = world().LoadScene("Game", LoadSceneMode::Additive);
    GameObject& kept = CreateObject("kept", &game.GetRootGameObjects()[0]->transform());
    Object::DontDestroyOnLoad(kept);  // moves its root ("game") into the kept scene
    world().LoadScene("Menu", LoadSceneMode::Additive);
    Journal().clear();
    AsyncOperation op = world().UnloadSceneAsync("Menu");
    // The call only requests the unload. The scene stays loaded until a frame is stepped.
    EXPECT_TRUE(world().GetSceneByName("Menu").isLoaded());
    StepFrames(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(world().GetSceneByName("Menu").IsValid());
    // No frame ran between loading and unloading "Menu", so its object is destroyed without ever
    // getting Start. The unload comes ahead of the Start calls of that frame.
    EXPECT_THAT(LifecycleEntries(), ElementsAre("menu.OnDisable", "menu.OnDestroy", "game.Start", "level.Start"));
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(world().UnloadSceneAsync(world().keptScene()).IsValid());
}

TEST_F(Scenes, PriorityAndAssetUnloadAreRecordedAndAwaitable) {
    world().SetBackgroundLoadingPriority(ThreadPriority::High);
    EXPECT_EQ(SceneManager::backgroundLoadingPriority(), ThreadPriority::High);
    // Uses the default mode, which is a single load; the last check relies on that.
    AsyncOperation op = SceneManager::LoadSceneAsync("Menu");
    op.SetPriority(3);
    EXPECT_EQ(op.priority(), 3);
    AsyncOperation assets = SceneManager::UnloadUnusedAssets();
    EXPECT_FALSE(assets.isDone());
    // One frame completes both the scene load and the asset unload requested after it.
    StepFrames(1);
    EXPECT_TRUE(assets.isDone());
    EXPECT_TRUE(op.isDone());
    EXPECT_THAT(SceneNames(), ElementsAre("Menu"));  // a single load replaced "Default"
}

// A handle held past the unload can still be queried: it keeps the name for messages, while its
// loaded state and root count read as empty.
TEST_F(Scenes, UnloadedSceneHandlesKeepTheirNameButReadAsNotLoaded) {
    const Scene menu = world().LoadScene("Menu", LoadSceneMode::Additive);
    world().UnloadSceneAsync(menu);
    StepFrames(1);
    EXPECT_FALSE(menu.isLoaded());
    EXPECT_EQ(menu.name(), "Menu");
    EXPECT_EQ(menu.rootCount(), 0);
}

}  // namespace
