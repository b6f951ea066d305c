/*
 * Checks that the counter shared by all transforms grows whenever a local value or a parent
 * changes, whether set in local or world space, and stays put when a write changes nothing. Code
 * that compares two readings can therefore tell whether a transform moved in between.
 */
#include "platform/runtime/testing/WorldTest.h"

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TransformChangeCount : public engine::testing::WorldTest {};

TEST_F(TransformChangeCount, GrowsWithEveryLocalChangeAndReparent) {
    Transform& parent = CreateObject("parent").transform();
    Transform& t = CreateObject("t").transform();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The order matters, as the cases act on the same two transforms: each write has to differ
    // from what is held by then, and "detach" needs the parent set two cases earlier.
    const Case cases[] = {
        {"local position", [&] { t.SetLocalPosition({1, 2, 3}); }},
        {"local rotation", [&] { t.SetLocalRotation(Quat::Euler(0, 30, 0)); }},
        {"local euler", [&] { t.SetLocalEulerAngles({10, 0, 0}); }},
        {"local scale", [&] { t.SetLocalScale({2, 2, 2}); }},
        {"world position", [&] { t.SetPosition({4, 5, 6}); }},
        {"world rotation", [&] { t.SetRotation(Quat::Euler(0, 0, 45)); }},
        {"translate", [&] { t.Translate({0, 1, 0}); }},
        {"rotate", [&] { t.Rotate(0, 15, 0); }},
        {"parent kept local", [&] { t.SetParent(&parent, false); }},
        {"parent moved", [&] { parent.SetLocalPosition({0, 0, 9}); }},
        {"detach", [&] { t.SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = Transform::changeCount();
        c.change();
        EXPECT_GT(Transform::changeCount(), before) << c.name;
    }
    // Writing the values it already holds is no change.
    const std::uint64_t before = Transform::changeCount();
    t.SetLocalPosition(t.localPosition());
    t.SetLocalScale(t.localScale());
    EXPECT_EQ(Transform::changeCount(), before);
}

}  // namespace
