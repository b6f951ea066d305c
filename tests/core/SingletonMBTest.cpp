#include <gtest/gtest.h>

#include "core/SingletonMB.h"
#include "core/features/FeatureManager.h"
#include "core/startup/ABTestLoader.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

class ScoreBoard : public SingletonMB<ScoreBoard> {
public:
    static inline int awakeCount = 0;

protected:
    void Awake() override {
        SingletonMB<ScoreBoard>::Awake();
        ++awakeCount;
    }
};

// Asks for the score board from its own creation hook.
class ScoreBoardReader : public engine::Component {
public:
    ScoreBoard* found = nullptr;

protected:
    void Awake() override { found = ScoreBoard::Instance(); }
};

// A manager that exists only inside an A/B-tested template.
class TemplateOnlyManager : public SingletonMB<TemplateOnlyManager> {};

// A manager whose creation hook looks up a manager that exists nowhere.
class Lonely : public SingletonMB<Lonely> {};
class CuriousManager : public SingletonMB<CuriousManager> {
protected:
    void Awake() override {
        SingletonMB<CuriousManager>::Awake();
        EXPECT_EQ(Lonely::Instance(), nullptr);
    }
};

class SingletonMBTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { ScoreBoard::awakeCount = 0; }

    bool IsKept(const engine::GameObject& object) { return object.scene() == world().keptScene(); }
};

TEST_F(SingletonMBTest, SecondInstanceDestroysItsOwnObject) {
    engine::GameObject& first = CreateObject("First");
    ScoreBoard& kept = first.AddComponent<ScoreBoard>();
    engine::GameObject& second = CreateObject("Second");
    second.AddComponent<ScoreBoard>();
    engine::Ref<engine::GameObject> secondRef = &second;

    EXPECT_EQ(ScoreBoard::Instance(), &kept);
    EXPECT_TRUE(IsKept(first));
    EXPECT_TRUE(secondRef) << "destruction waits for the end of the frame";
    StepFrames();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ScoreBoard::Instance(), &kept);
    EXPECT_EQ(ScoreBoard::awakeCount, 2) << "the doomed instance still ran its own hook";
}

TEST_F(SingletonMBTest, InstanceBeforeTheCreationHookRegistersTheManager) {
    ScoreBoardReader* reader = nullptr;
    engine::Ref<ScoreBoard> board;
    RegisterScene("Game", [&](engine::Scene) {
        reader = &CreateObject("Reader").AddComponent<ScoreBoardReader>();
        board = &CreateObject("Board").AddComponent<ScoreBoard>();
    });
    world().LoadScene("Game");
    StepFrames();

    ASSERT_TRUE(board);
    EXPECT_EQ(reader->found, board.get());
    EXPECT_EQ(ScoreBoard::awakeCount, 1);
    EXPECT_EQ(ScoreBoard::Instance(), board.get()) << "its own hook kept the registration";
    EXPECT_FALSE(IsKept(board->gameObject())) << "found early, it stays in its scene";
}

TEST_F(SingletonMBTest, InstanceAfterDestructionSearchesAgain) {
    engine::GameObject& first = CreateObject("First");
    first.AddComponent<ScoreBoard>();
    ASSERT_NE(ScoreBoard::Instance(), nullptr);
    engine::Object::Destroy(first);
    StepFrames();
    EXPECT_EQ(ScoreBoard::Instance(), nullptr);

    // A later manager whose object starts inactive registers only through the search.
    engine::GameObject& later = CreateObject("Later");
    later.SetActive(false);
    ScoreBoard& replacement = later.AddComponent<ScoreBoard>();
    later.SetActive(true);
    EXPECT_EQ(ScoreBoard::Instance(), &replacement);
}

TEST_F(SingletonMBTest, TemplateManagersComeFromTheRegisteredLoader) {
    EXPECT_EQ(TemplateOnlyManager::Instance(), nullptr) << "no manager and no loader yet";

    int builds = 0;
    const engine::Template camera = RegisterTemplate("CameraController", [&](engine::GameObject& root) {
        ++builds;
        root.AddComponent<TemplateOnlyManager>();
        root.AddComponent<CuriousManager>();
    });
    const engine::Template slidingCamera = RegisterTemplate("SlidingCameraController", [](engine::GameObject&) {});
    engine::GameObject& preload = CreateObject("ABTestLoader");
    AbTestPrefabLoader& prefabLoader = preload.AddComponent<AbTestPrefabLoader>();
    prefabLoader._cameraControllerConfig._entries = {{1, slidingCamera}};
    prefabLoader._cameraControllerConfig._defaultObject = camera;
    preload.AddComponent<ABTestLoader>().SetPrefabLoader(&prefabLoader);

    TemplateOnlyManager* manager = TemplateOnlyManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "CameraController(Clone)");
    // Group 0 (sliding off) has no entry: the default template serves, with the miss logged.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Ab test Prefab or Entry for 0 in ab test not found"));
    EXPECT_EQ(TemplateOnlyManager::Instance(), manager);
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(builds, 1) << "templates are built once, also when a manager inside looks up another";
}

}  // namespace
