/*
 * Checks how objects are made from registered templates and by duplicating live objects. A
 * template's builder function assembles a tree under a given root, while a duplicate copies each
 * component and redirects references that point inside the copied tree. In both cases the hooks
 * run only once the tree is complete, and a Recorder component writes them to the shared Journal,
 * whose exact content the tests compare. A tree with a part that cannot be copied is refused as a
 * whole, before anything is built.
 */
#include "Recorder.h"

#include "platform/runtime/testing/WorldTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using runtime_tests::Journal;
using runtime_tests::LifecycleEntries;
using runtime_tests::Recorder;
using ::testing::ElementsAre;

namespace {

// Holds one of each kind of state a duplicate has to handle: plain values, references to an object
// and to a component, and references inside a vector.
class Linked : public Component {
public:
    int value = 0;
    std::string label;
    Ref<GameObject> target;
    Ref<Linked> peer;
    std::vector<Ref<Transform>> list;
};

class Unique : public Component {
public:
    std::unique_ptr<int> owned;  // not copyable
};

// Copyable, but says its objects must not be duplicated.
class OptedOut : public Component {
public:
    static constexpr bool Duplicable = false;
};

// Not copyable, but copies itself.
class CopiesItself : public Component {
public:
    std::unique_ptr<int> owned = std::make_unique<int>(7);
    // Gives the copy an int of its own and carries over only the value, so the two components
    // never share ownership. Both pointers must be set, which the member initializer sees to.
    std::unique_ptr<Component> CloneComponent() const override {
        auto copy = std::make_unique<CopiesItself>();
        *copy->owned = *owned;
        return copy;
    }
};

class Templates : public engine::testing::WorldTest {
protected:
    // The tests match the whole Journal, so an entry left from an earlier test would break them.
    void SetUp() override { Journal().clear(); }
};

TEST_F(Templates, InstantiateBuildsTheTreeThenRunsHooksInsideTheCall) {
    // The builder receives a root that already exists and only fills it in. Hooks are held back
    // until it returns, so a component added early can rely on the whole tree when it wakes.
    const Template t = RegisterTemplate("Enemy", [](GameObject& root) {
        root.AddComponent<Recorder>();
        GameObject& child = GameObject::Create("Gun", root);
        child.AddComponent<Recorder>();
        // Nothing has woken yet while the tree is being built.
        EXPECT_TRUE(Journal().empty());
    });
    GameObject* copy = Object::Instantiate(t);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Enemy(Clone)");
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name(), "Gun");
    EXPECT_EQ(copy->scene(), world().activeScene());
    // No frame was stepped, so these entries come from the Instantiate call itself. The root gets
    // both of its hooks before the child gets any, and only the root's name takes "(Clone)".
    EXPECT_THAT(Journal(), ElementsAre("Enemy(Clone).Awake", "Enemy(Clone).OnEnable", "Gun.Awake", "Gun.OnEnable"));
    EXPECT_EQ(TemplateRegistry::Current().Find("Enemy"), t);
    EXPECT_EQ(TemplateRegistry::Current().Load("Enemy"), t);
    EXPECT_FALSE(TemplateRegistry::Current().Find("Missing"));
}

TEST_F(Templates, ParentAndPose) {
    const Template t = RegisterTemplate("Thing", [](GameObject&) {});
    GameObject& parent = CreateObject("parent");
    parent.transform().SetPosition({5, 0, 0});
    // With a parent and no pose the copy keeps a zero local position, which here places it at (5,
    // 0, 0) in the world.
    GameObject* local = Object::Instantiate(t, &parent.transform());
    EXPECT_EQ(local->transform().parent(), &parent.transform());
    EXPECT_EQ(local->transform().localPosition(), Vector3(0.0f));
    EXPECT_EQ(local->transform().localRotation(), Quat::identity);
    // Position and rotation are in world space even with a parent: under the parent at x = 5, a
    // world x of 1 means a local x of -4.
    GameObject* posed = Object::Instantiate(t, Vector3(1, 2, 3), Quat::Euler(0, 90, 0), &parent.transform());
    EXPECT_EQ(posed->transform().position(), Vector3(1, 2, 3));
    EXPECT_NEAR(posed->transform().eulerAngles().y, 90.0f, 1e-3f);
    // An empty template gives null and a logged error, not an exception, so a caller has to test
    // the result.
    EXPECT_EQ(Object::Instantiate(Template()), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "The template to instantiate is empty."));
    EXPECT_NE(Object::Instantiate<Transform>(t), nullptr);
}

TEST_F(Templates, AnInactiveTemplateRootWaitsForActivation) {
    const Template t = RegisterTemplate("Sleeper", [](GameObject& root) {
        root.AddComponent<Recorder>();
        // Switched off while the tree is still being built, so the hooks due at the end of
        // Instantiate are not run for this root.
        root.SetActive(false);
    });
    GameObject* copy = Object::Instantiate(t);
    StepFrames(1);
    EXPECT_TRUE(Journal().empty());
    // Activation runs the delayed Awake and OnEnable inside this call, with no frame needed in
    // between.
    copy->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Sleeper(Clone).Awake", "Sleeper(Clone).OnEnable"));
}

TEST_F(Templates, DuplicateCopiesStateAndPointsInnerRefsAtTheCopies) {
    GameObject& outside = CreateObject("outside");
    GameObject& original = CreateObject("original");
    original.SetTag("Enemy");
    original.SetLayer(4);
    original.transform().SetLocalPosition({1, 2, 3});
    GameObject& child = CreateObject("child", &original.transform());
    Linked& a = original.AddComponent<Linked>();
    Linked& b = child.AddComponent<Linked>();
    b.SetEnabled(false);
    a.value = 42;
    a.label = "root";
    a.target = Ref<GameObject>(child);
    a.peer = Ref<Linked>(b);
    // Mixes one target inside the tree with one outside, so each element has to be decided on its
    // own.
    a.list = {Ref<Transform>(child.transform()), Ref<Transform>(outside.transform())};
    b.target = Ref<GameObject>(outside);
    // Closes a cycle with a.peer: whichever component is copied first refers to one whose copy
    // does not exist yet, so references can be redirected only when both copies are known.
    b.peer = Ref<Linked>(a);

    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "original(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 4);
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& childCopy = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(childCopy.name(), "child");
    Linked* ca = copy->GetComponent<Linked>();
    Linked* cb = childCopy.GetComponent<Linked>();
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(cb, nullptr);
    // A copied component reaches its own object's transform, not the original's.
    EXPECT_EQ(&ca->transform(), &copy->transform());
    EXPECT_EQ(&cb->transform(), &childCopy.transform());
    EXPECT_EQ(ca->value, 42);
    EXPECT_EQ(ca->label, "root");
    EXPECT_FALSE(cb->enabled());
    EXPECT_EQ(ca->target.get(), &childCopy);        // inside the tree: the copy
    EXPECT_EQ(ca->peer.get(), cb);
    EXPECT_EQ(ca->list[0].get(), &childCopy.transform());
    EXPECT_EQ(ca->list[1].get(), &outside.transform());  // outside: unchanged
    EXPECT_EQ(cb->target.get(), &outside);
    EXPECT_EQ(cb->peer.get(), ca);
    // The original is untouched.
    EXPECT_EQ(a.peer.get(), &b);
    EXPECT_EQ(b.peer.get(), &a);
    // Typed duplicate of a component gives the copy's component.
    Linked* again = Object::Instantiate(a);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, &a);
    EXPECT_EQ(again->value, 42);
    EXPECT_EQ(again->gameObject().name(), "original(Clone)");
}

TEST_F(Templates, DuplicateRunsHooksLikeInstantiation) {
    GameObject& original = CreateObject("o");
    original.AddComponent<Recorder>();
    original.AddComponent<CopiesItself>();
    // Lets the original go through its own hooks first. They are then cleared, so that the entries
    // below belong to the copy alone.
    StepFrames(1);
    Journal().clear();
    GameObject* copy = Object::Instantiate(original, Vector3(0, 5, 0), Quat::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_THAT(Journal(), ElementsAre("o(Clone).Awake", "o(Clone).OnEnable"));
    EXPECT_EQ(copy->transform().position(), Vector3(0, 5, 0));
    ASSERT_NE(copy->GetComponent<CopiesItself>(), nullptr);
    EXPECT_EQ(*copy->GetComponent<CopiesItself>()->owned, 7);
    // Start is not part of the Instantiate call: it is missing from the first check and appears
    // only after this frame.
    StepFrames(1);
    EXPECT_THAT(LifecycleEntries(), ElementsAre("o(Clone).Awake", "o(Clone).OnEnable", "o(Clone).Start"));
}

// A pool duplicating a live prototype would otherwise get copies that silently lack a part.
TEST_F(Templates, DuplicatingAnObjectWithAComponentThatCannotBeCopiedIsRefused) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each one adds
        // the offending component to the prototype it is given.
        void (*add)(GameObject&);
        const char* error;
    };
    const Case cases[] = {
        {"not copyable", [](GameObject& go) { go.AddComponent<Unique>(); },
         "'prototype' cannot be duplicated: Unique on 'prototype' cannot be copied."},
        {"opted out", [](GameObject& go) { go.AddComponent<OptedOut>(); },
         "'prototype' cannot be duplicated: OptedOut on 'prototype' cannot be copied."},
        {"on a child", [](GameObject& go) { go.transform().GetChild(0)->gameObject().AddComponent<Unique>(); },
         "'prototype' cannot be duplicated: Unique on 'part' cannot be copied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case builds objects with the same names, so each starts in a fresh world, where
        // the object count and the log concern that case alone.
        ResetWorld();
        Journal().clear();
        GameObject& prototype = CreateObject("prototype");
        prototype.AddComponent<Recorder>();
        // Has to exist before add runs, since the "on a child" case reaches for child 0.
        CreateObject("part", &prototype.transform()).AddComponent<Linked>();
        c.add(prototype);
        const std::size_t objects = world().objectCount();
        // Building the prototype woke its Recorder, so the Journal is emptied again. Entries after
        // this point could come only from a copy.
        Journal().clear();
        EXPECT_EQ(Object::Instantiate(prototype), nullptr);
        // Recorder itself can be copied, but the request covers its whole object, so the other
        // component still causes the refusal.
        EXPECT_EQ(Object::Instantiate(*prototype.GetComponent<Recorder>()), nullptr);
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
        EXPECT_EQ(world().objectCount(), objects) << "nothing was built";
        EXPECT_TRUE(Journal().empty());
        EXPECT_EQ(prototype.transform().childCount(), 1);
    }
}

TEST_F(Templates, DuplicatingAnInactiveObjectGivesAnInactiveCopyWithoutHooks) {
    GameObject& original = CreateObject("o");
    original.SetActive(false);
    // Added after the object was switched off, so the original's own hooks do not run and the
    // Journal stays empty unless the copy wakes.
    original.AddComponent<Recorder>();
    GameObject* copy = Object::Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
