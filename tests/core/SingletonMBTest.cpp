#include <gtest/gtest.h>

#include <functional>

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

// A board of a kind of its own, a manager for ScoreBoard lookups all the same.
class FancyScoreBoard : public ScoreBoard {};

// Lookups that found nothing are not repeated by scanning the scene, but a manager created
// afterwards is found even before its creation hook registers it.
TEST_F(SingletonMBTest, AbsentLookupsSeeManagersCreatedLater) {
    ScoreBoard* seen = nullptr;  // what a lookup returned before the new manager's hook ran
    struct Case {
        const char* name;
        std::function<ScoreBoard*()> create;
    };
    const Case cases[] = {
        {"in a template, of a deriving type",
         [&] {
             const engine::Template fancy = RegisterTemplate("Board", [&](engine::GameObject& root) {
                 root.AddComponent<FancyScoreBoard>();
                 seen = ScoreBoard::Instance();
             });
             return engine::Object::Instantiate(fancy)->GetComponent<ScoreBoard>();
         }},
        {"copied with its object",
         [&] {
             // The original hides under an inactive parent, out of the lookups' sight; in the copy,
             // a reader's hook runs before the board's.
             engine::GameObject& shelf = CreateObject("Shelf");
             shelf.SetActive(false);
             engine::GameObject& original = CreateObject("Board", &shelf.transform());
             original.AddComponent<ScoreBoardReader>();
             original.AddComponent<ScoreBoard>();
             EXPECT_EQ(ScoreBoard::Instance(), nullptr);
             engine::GameObject* copy = engine::Object::Instantiate(original);
             seen = copy->GetComponent<ScoreBoardReader>()->found;
             return copy->GetComponent<ScoreBoard>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        seen = nullptr;
        EXPECT_EQ(ScoreBoard::Instance(), nullptr);
        EXPECT_EQ(ScoreBoard::Instance(), nullptr);
        ScoreBoard* created = c.create();
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(seen, created);
        EXPECT_EQ(ScoreBoard::Instance(), created);
        // Gone again, the next lookup searches anew and finds none.
        engine::Object::Destroy(created->gameObject());
        StepFrames();
        EXPECT_EQ(ScoreBoard::Instance(), nullptr);
    }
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
