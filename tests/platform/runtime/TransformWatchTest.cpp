/*
 * Exercises watches on transforms: AddWatch ties a watch to a transform, and the transform calls
 * it back when its pose or layer is changed, directly or through an ancestor. The watches here
 * just count calls, so a test zeroes the counter, makes one change and reads the count. The tests
 * cover which changes count, how watches follow a reparented subtree, how removal and destruction
 * end them, and how many calls one change gives. The fixture owns two watches and detaches them
 * before they are destroyed.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"

using namespace engine;

namespace {

struct CountingWatch final : TransformWatch {
    int told = 0;
    void OnWatchedChanged() override { ++told; }
};

class TransformWatchTest : public engine::testing::WorldTest {
protected:
    // watched() is null for a watch that was never added, was removed, or lost its transform, so a
    // test may end in any of those states.
    void TearDown() override {
        for (CountingWatch* w : {&watch, &other})
            if (Transform* t = w->watched()) t->RemoveWatch(*w);
    }
    CountingWatch watch;
    CountingWatch other;
};

TEST_F(TransformWatchTest, ToldOfChangesToItsPoseAndLayerOnly) {
    GameObject& grand = CreateObject("grand");
    GameObject& parent = CreateObject("parent", &grand.transform());
    GameObject& watched = CreateObject("watched", &parent.transform());
    GameObject& child = CreateObject("child", &watched.transform());
    GameObject& sibling = CreateObject("sibling", &parent.transform());
    GameObject& elsewhere = CreateObject("elsewhere");
    Transform& t = watched.transform();
    t.AddWatch(watch);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool told;
    };
    // The cases run in order on the same objects, and later ones depend on earlier ones. "Same
    // layer again" passes 6 because the recursive set left 6 there, and "the old parent moves"
    // needs the reparent to grand before it. Inserting or reordering a case can change what the
    // following ones mean.
    const Case cases[] = {
        {"own position", [&] { t.SetLocalPosition({1, 0, 0}); }, true},
        {"own rotation", [&] { t.SetRotation(Quat::Euler(0, 30, 0)); }, true},
        {"own scale", [&] { t.SetLocalScale({2, 2, 2}); }, true},
        {"parent position", [&] { parent.transform().SetPosition({0, 3, 0}); }, true},
        {"grandparent rotation", [&] { grand.transform().Rotate(0, 10, 0); }, true},
        {"grandparent scale", [&] { grand.transform().SetLocalScale({1, 3, 1}); }, true},
        {"own layer", [&] { watched.SetLayer(5); }, true},
        {"own layer by a parent's recursive set", [&] { parent.SetLayerRecursively(6); }, true},
        {"reparent of an ancestor", [&] { parent.transform().SetParent(&elsewhere.transform()); }, true},
        {"reparent keeping local values", [&] { t.SetParent(&grand.transform(), false); }, true},
        {"same values again", [&] { t.SetLocalPosition(t.localPosition()); }, false},
        {"same layer again", [&] { watched.SetLayer(6); }, false},
        {"a child moves", [&] { child.transform().SetLocalPosition({0, 0, 4}); }, false},
        {"a sibling moves", [&] { sibling.transform().SetLocalPosition({0, 0, 4}); }, false},
        {"an ancestor's layer", [&] { grand.SetLayer(7); }, false},
        {"the old parent moves", [&] { parent.transform().SetLocalPosition({9, 9, 9}); }, false},
    };
    for (const Case& c : cases) {
        watch.told = 0;
        c.change();
        // Compares told or not told, since the exact number of calls is pinned by
        // EveryWatchBelowAChangeIsToldOnce.
        EXPECT_EQ(watch.told > 0, c.told) << c.name;
    }
    // Two reparents later the watch is still tied to the same transform.
    EXPECT_EQ(watch.watched(), &t);
}

TEST_F(TransformWatchTest, WatchesMoveWithTheirSubtreeAndStopWhenRemovedOrDestroyed) {
    GameObject& a = CreateObject("a");
    GameObject& b = CreateObject("b");
    GameObject& root = CreateObject("root", &a.transform());
    GameObject& leaf = CreateObject("leaf", &root.transform());
    leaf.transform().AddWatch(watch);
    root.transform().AddWatch(other);
    // Reparents after the watches were added, so whatever a knew of the watches below it has to
    // pass to b.
    root.transform().SetParent(&b.transform());
    // The reparent may itself have told the watches; clearing here leaves just the effect of
    // moving a.
    watch.told = other.told = 0;
    a.transform().SetPosition({1, 0, 0});
    EXPECT_EQ(watch.told + other.told, 0) << "the old parent no longer carries them";
    b.transform().SetPosition({1, 0, 0});
    EXPECT_GT(watch.told, 0);
    EXPECT_GT(other.told, 0);

    leaf.transform().RemoveWatch(watch);
    EXPECT_EQ(watch.watched(), nullptr);
    watch.told = other.told = 0;
    // A position b does not have yet, since setting the same value again would tell nobody.
    b.transform().SetPosition({2, 0, 0});
    EXPECT_EQ(watch.told, 0);
    EXPECT_GT(other.told, 0);
    // A second watch on one transform, then that transform goes: both read as watching nothing.
    root.transform().AddWatch(watch);
    Object::Destroy(root);
    // The frame gives the destruction time to finish, so the checks do not rely on Destroy acting
    // at once.
    StepFrames(1);
    EXPECT_EQ(watch.watched(), nullptr);
    EXPECT_EQ(other.watched(), nullptr);
    watch.told = other.told = 0;
    b.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(watch.told + other.told, 0);
}

// A change walks down only as far as the watches below go: every watch is told once, wherever it
// sits among unwatched siblings and however its subtree moved there.
TEST_F(TransformWatchTest, EveryWatchBelowAChangeIsToldOnce) {
    Transform& root = CreateObject("root").transform();
    Transform& first = CreateObject("first", &root).transform();
    Transform& deep = CreateObject("deep", &first).transform();
    CreateObject("unwatched", &root);
    Transform& last = CreateObject("last", &root).transform();
    CreateObject("after", &root);
    CountingWatch third;
    deep.AddWatch(watch);
    first.AddWatch(other);
    last.AddWatch(third);
    // Moves root by one unit from where it stands, so every call is a real change, and returns the
    // counts in the order deep, first, last.
    const auto told = [&] {
        watch.told = other.told = third.told = 0;
        root.SetLocalPosition(root.localPosition() + Vector3(1.0f, 0.0f, 0.0f));
        return std::vector<int>{watch.told, other.told, third.told};
    };
    EXPECT_EQ(told(), (std::vector<int>{1, 1, 1}));
    // Now three watches are nested, first over deep over last, and the lowest must not be told
    // once per watched ancestor.
    last.SetParent(&deep);
    EXPECT_EQ(told(), (std::vector<int>{1, 1, 1})) << "moved under another watched one";
    last.SetParent(&root);
    // With first unwatched, the change still has to pass through it to reach deep.
    first.RemoveWatch(other);
    EXPECT_EQ(told(), (std::vector<int>{1, 0, 1})) << "back, and one removed";
    // third is local to this test and unknown to TearDown, so it is detached before it goes out of
    // scope.
    last.RemoveWatch(third);
}

}  // namespace
