#include "app/DemoScene.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"

// The same seed gives the same world, frame for frame, in a fresh world.
class DemoSceneTest : public engine::testing::WorldTest {};

TEST_F(DemoSceneTest, SameSeedGivesTheSameStateHash) {
    auto run = [this](int seed) {
        ResetWorld();
        engine::Random::InitState(seed);
        DemoScene::Register(world());
        world().LoadScene(DemoScene::kName);
        StepFrames(120);
        return world().ComputeStateHash();
    };
    const auto first = run(5);
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}
