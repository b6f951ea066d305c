/*
 * Checks that static WorldLocal variables hold values per world: they keep them across frames, and
 * after ResetWorld they read as their initial values again, with the old contents released.
 */
#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Static objects outlive the worlds of the tests, so a plain static would carry its value into the
// next one.
struct Flags {
    static inline WorldLocal<bool> initialized{false};
    static inline WorldLocal<float> scale{-1.0f};
    static inline WorldLocal<std::string> name;
    static inline WorldLocal<std::shared_ptr<int>> shared;
    static inline WorldLocal<Event<int>> changed;
};

class WorldLocalTest : public engine::testing::WorldTest {};

TEST_F(WorldLocalTest, ValuesLastAsLongAsTheWorldAndStartAgainInTheNext) {
    EXPECT_FALSE(Flags::initialized);
    EXPECT_EQ(Flags::scale.get(), -1.0f);
    Flags::initialized = true;
    Flags::scale = 2.0f;
    Flags::name->append("player");
    auto owned = std::make_shared<int>(7);
    // Two owners from here on, the test and the world; the count of 1 after the reset shows that
    // the world let go.
    Flags::shared = owned;
    int raised = 0;
    Subscription subscription = Flags::changed->Subscribe([&raised](int v) { raised += v; });
    Flags::changed->Raise(3);
    StepFrames(2);
    EXPECT_TRUE(Flags::initialized) << "a frame keeps the value";
    EXPECT_EQ(*Flags::name, "player");
    EXPECT_EQ(raised, 3);

    ResetWorld();
    EXPECT_FALSE(Flags::initialized);
    EXPECT_EQ(Flags::scale.get(), -1.0f);
    EXPECT_TRUE(Flags::name->empty());
    EXPECT_EQ(Flags::shared.get(), nullptr);
    EXPECT_EQ(owned.use_count(), 1) << "the old world's value is released with it";
    // Raises the new world's event, which has no handlers, so raised stays 3 instead of becoming
    // 8.
    Flags::changed->Raise(5);
    EXPECT_EQ(raised, 3) << "handlers of the old world are gone";
    EXPECT_FALSE(subscription) << "its subscription outlives the event safely";
}

}  // namespace
