/*
 * Follows contextual tutorials from the request, through the overlay's fade and its completion by
 * a game event, to the flag that keeps a finished one from showing again. The manager puts each
 * overlay directly under the canvas, so the tests count the canvas's children to see what is on
 * screen. Completion is stored in a database file, and Restart rebuilds the world and reopens that
 * file to check what a later run sees. Events are raised by hand, and time moves only when a test
 * steps it.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "core/tutorials/ContextualTutorialManager.h"
#include "core/tutorials/SwipeJumpTutorial.h"
#include "core/tutorials/TutorialEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueDatabase.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Trevant::Features::ContextualTutorials;
using engine::storage::KeyValueDatabase;
using engine::storage::KeyValueStore;

namespace {

// A tutorial manager on a canvas, overlay templates built in code, and a store in a file of its
// own so a restart reads what the last run flushed.
class ContextualTutorialsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The test's name is part of the file name, so the tests do not share stored flags.
        storeFile = std::filesystem::temp_directory_path() /
                    ("splashdown_tutorials_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        // A file left by an aborted run could already hold a completion flag, and the first
        // request would then show nothing.
        std::filesystem::remove(storeFile);
        StartGame();
    }
    void TearDown() override {
        // The global store is detached and the fixture's handle released before the files are
        // deleted, so the database is not in use while they go.
        KeyValueStore::SetCurrent(nullptr);
        store.reset();
        // The empty suffix stands for the database file itself; the other two are the companion
        // files SQLite keeps in write-ahead mode. Removing a file that does not exist is not an
        // error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storeFile.string() + suffix);
    }

    // A fresh run: the store reopened from its file, the UI and the templates built again.
    void StartGame() {
        KeyValueStore::SetCurrent(nullptr);
        store = KeyValueDatabase::Open(storeFile);
        KeyValueStore::SetCurrent(store);
        engine::GameObject& canvas = CreateObject("TutorialCanvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        parent = &canvas.transform();
        manager = &CreateObject("ContextualTutorialManager").AddComponent<ContextualTutorialManager>();
        manager->tutorialUIParent = parent;
        // The arrow hangs below the overlay's root and not below the canvas, so one overlay adds
        // exactly one to OverlayCount.
        swipeTemplate = RegisterTemplate("SwipeJumpTutorial", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<engine::ui::CanvasGroup>();
            auto& tutorial = root.AddComponent<SwipeJumpTutorial>();
            engine::GameObject& arrow = engine::GameObject::Create("Arrow", root);
            tutorial._arrowTransform = &arrow.AddComponent<engine::ui::RectTransform>();
            tutorial._arrowImage = &arrow.AddComponent<engine::ui::Image>();
        });
        swipeJump = Config("swipe_jump", swipeTemplate);
    }

    // Unlike SetUp this keeps the file. The manager, parent, template and config are all replaced,
    // so pointers taken before the call are stale after it.
    void Restart() {
        ResetWorld();
        StartGame();
    }

    // The id also names the stored flag: "swipe_jump" is saved under "tutorial_swipe_jump". It
    // selects the completion event as well, so an id without one gives an overlay that a jump does
    // not complete.
    static std::shared_ptr<ContextualTutorialConfig> Config(std::string id, engine::Template overlay,
                                                            bool repeatable = false) {
        auto config = std::make_shared<ContextualTutorialConfig>();
        config->tutorialID = std::move(id);
        config->tutorialUIPrefab = std::move(overlay);
        config->isRepeatable = repeatable;
        return config;
    }

    int OverlayCount() const { return parent->childCount(); }
    SwipeJumpTutorial* Overlay(int index) const {
        return parent->GetChild(index)->gameObject().GetComponent<SwipeJumpTutorial>();
    }

    std::filesystem::path storeFile;
    std::shared_ptr<KeyValueDatabase> store;
    engine::Transform* parent = nullptr;
    ContextualTutorialManager* manager = nullptr;
    engine::Template swipeTemplate;
    std::shared_ptr<ContextualTutorialConfig> swipeJump;
};

TEST_F(ContextualTutorialsTest, SwipeJumpShowsOnceIsCompletedByTheJumpAndStaysDoneAfterARestart) {
    manager->RequestTutorial(swipeJump);
    ASSERT_EQ(OverlayCount(), 1);
    SwipeJumpTutorial* overlay = Overlay(0);
    engine::ui::CanvasGroup* group = overlay->gameObject().GetComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(group->interactable() && group->blocksRaycasts()) << "touches are taken at once";

    // By now the fade-in has ended, while the arrow is partway along its 200-unit climb and
    // already fading.
    StepSeconds(0.75);
    EXPECT_EQ(group->alpha(), 1.0f);
    engine::ui::RectTransform* arrow = overlay->_arrowTransform.get();
    EXPECT_GT(arrow->anchoredPosition().y, 0.0f);
    EXPECT_LT(arrow->anchoredPosition().y, 200.0f);
    EXPECT_LT(overlay->_arrowImage->alpha(), 1.0f);
    // At 2.25 s in total an arrow that ran once would be resting at 200; being below it means the
    // climb has restarted.
    StepSeconds(1.5);
    EXPECT_LT(arrow->anchoredPosition().y, 200.0f) << "the arrow starts over and over";

    // Taken just before the event, so the check below proves that the jump alone causes exactly
    // one flush. The restart further down depends on it.
    const int flushes = store->FlushCount();
    TutorialEvents::PlayerJumped();  // what the player's jump meter raises on a jump
    EXPECT_EQ(KeyValueStore::GetInt("tutorial_swipe_jump"), 1);
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
    // The reference turns false once the object is destroyed, which a raw pointer cannot show.
    // After the next two steps overlay and group must not be touched.
    engine::Ref<engine::GameObject> overlayObject = &overlay->gameObject();
    StepSeconds(0.25);
    EXPECT_TRUE(overlayObject);
    EXPECT_GT(group->alpha(), 0.0f);
    StepSeconds(0.5);
    EXPECT_FALSE(overlayObject) << "faded out and destroyed";
    EXPECT_EQ(OverlayCount(), 0);

    manager->RequestTutorial(swipeJump);
    EXPECT_EQ(OverlayCount(), 0);
    TutorialEvents::PlayerJumped();  // nobody listens any more
    EXPECT_EQ(log().ErrorCount(), 0u);

    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("tutorial_swipe_jump"), 1);
    manager->RequestTutorial(swipeJump);
    EXPECT_EQ(OverlayCount(), 0) << "a completed tutorial is not shown in a later run";
}

TEST_F(ContextualTutorialsTest, TwoOverlaysCompleteOnTheSameJumpAndARepeatableOneShowsAgain) {
    // Both configs use the same id, so they share the stored flag and the completion event and
    // differ only in being repeatable.
    const auto repeatable = Config("swipe_jump", swipeTemplate, true);
    manager->RequestTutorial(repeatable);
    manager->RequestTutorial(swipeJump);
    ASSERT_EQ(OverlayCount(), 2);
    StepSeconds(0.6);
    TutorialEvents::PlayerJumped();
    StepSeconds(0.6);
    EXPECT_EQ(OverlayCount(), 0);

    // The flag is stored now: it blocks the one-time config, while the repeatable one ignores it.
    manager->RequestTutorial(swipeJump);
    EXPECT_EQ(OverlayCount(), 0);
    manager->RequestTutorial(repeatable);
    EXPECT_EQ(OverlayCount(), 1);
    // A null request is ignored and leaves the overlay on screen alone.
    manager->RequestTutorial(nullptr);
    EXPECT_EQ(OverlayCount(), 1);
}

TEST_F(ContextualTutorialsTest, ARaceEndRemovesTheHintWithoutCompletingIt) {
    manager->RequestTutorial(swipeJump);
    StepFrames();  // the hint listens for the race end from its first frame
    EventBus::OnGameCompleted->Raise();
    StepSeconds(0.6);
    EXPECT_EQ(OverlayCount(), 0);
    // HasKey is stricter than reading the value, since a missing key and a stored 0 could look the
    // same through GetInt.
    EXPECT_FALSE(KeyValueStore::HasKey("tutorial_swipe_jump"));

    TutorialEvents::PlayerJumped();  // the removed hint no longer listens
    EXPECT_FALSE(KeyValueStore::HasKey("tutorial_swipe_jump"));
    manager->RequestTutorial(swipeJump);
    EXPECT_EQ(OverlayCount(), 1) << "it can be requested again";
}

TEST_F(ContextualTutorialsTest, OverlaysWithoutACompletionOrWithoutTheComponent) {
    const engine::Template bare = RegisterTemplate("BareOverlay", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::CanvasGroup>();
    });
    manager->RequestTutorial(Config("swipe_glide", bare));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Tutorial swipe_glide: its overlay has no ContextualTutorialUI component"));
    // The rejected overlay's removal gets a frame to take effect before the children are counted.
    StepFrames();
    EXPECT_EQ(OverlayCount(), 0) << "nothing is left behind";

    // The overlay itself is valid this time; only the id lacks a completion event, so it is shown
    // with a warning instead of being rejected.
    manager->RequestTutorial(Config("swipe_glide", swipeTemplate));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No completion event configured for tutorial ID: swipe_glide"));
    TutorialEvents::PlayerJumped();
    StepSeconds(1.0);
    EXPECT_EQ(OverlayCount(), 1) << "an overlay without a completion event stays";
    EXPECT_FALSE(KeyValueStore::HasKey("tutorial_swipe_glide"));
}

}  // namespace
