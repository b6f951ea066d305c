/*
 * Pins down when the engine calls a component's hooks: Awake and OnEnable inside the call that
 * adds or activates it, Start in the next first-frame pass, the update hooks per frame or physics
 * step, and OnDisable and OnDestroy when it goes away. Recorder components write entries such as
 * "a.Awake" to a shared Journal, which the tests compare after stepping frames by hand.
 * LifecycleEntries is used where the per-frame hooks would only clutter the expected list. An
 * onHook function lets a test act, or throw, from inside a hook.
 */
#include "Recorder.h"

#include "platform/runtime/testing/WorldTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using runtime_tests::Journal;
using runtime_tests::LifecycleEntries;
using runtime_tests::Recorder;
using ::testing::ElementsAre;

namespace {

class Lifecycle : public engine::testing::WorldTest {
protected:
    // The Journal is shared between tests, so entries left by an earlier one would break the exact
    // lists compared here.
    void SetUp() override { Journal().clear(); }
};

TEST_F(Lifecycle, AddComponentRunsAwakeAndEnableInsideTheCallAndStartAtTheNextFrame) {
    GameObject& go = CreateObject("a");
    go.AddComponent<Recorder>();
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
    StepFrames(1);
    // One frame of 1/60 s is shorter than a physics step of 0.02 s, so no FixedUpdate appears in
    // the first frame.
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnEndOfFrame"));
}

TEST_F(Lifecycle, UpdateRunsOncePerFrameAndFixedUpdateFollowsTheAccumulator) {
    auto& r = CreateObject("a").AddComponent<Recorder>();
    StepFrames(60);  // one second at 1/60 s: 50 physics steps of 0.02 s
    EXPECT_EQ(r.updates, 60);
    EXPECT_EQ(r.lateUpdates, 60);
    EXPECT_EQ(r.fixedUpdates, 50);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
}

TEST_F(Lifecycle, RefReadsAbsentOnlyAfterTheEndOfTheFrame) {
    GameObject& go = CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    Ref<GameObject> object(go);
    Ref<Recorder> component(r);
    // Destroy only schedules the removal. Both refs stay valid until a frame has been stepped, so
    // code later in the same frame can still use the object.
    Object::Destroy(go);
    EXPECT_TRUE(object);
    EXPECT_TRUE(component);
    StepFrames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // A ref whose target is gone compares equal to one that never had a target.
    EXPECT_EQ(object, Ref<GameObject>());
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndTheLoopGoesOn) {
    auto& thrower = CreateObject("bad").AddComponent<Recorder>();
    thrower.onHook = [](Recorder&, const std::string& hook) {
        if (hook == "Update") throw std::runtime_error("boom");
    };
    auto& after = CreateObject("good").AddComponent<Recorder>();
    StepFrames(2);
    // An exception ends only the hook that threw. The object behind the thrower is still updated,
    // and the thrower itself still gets LateUpdate in both frames.
    EXPECT_EQ(after.updates, 2);
    EXPECT_EQ(thrower.lateUpdates, 2);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Recorder.Update: boom"));
}

}  // namespace

namespace {

TEST_F(Lifecycle, InactiveObjectsRunNoHookUntilFirstActivation) {
    GameObject& go = CreateObject("a");
    go.SetActive(false);
    // Adding a component to an inactive object calls neither Awake nor OnEnable; both are held
    // back until the first SetActive(true) and then run inside that call.
    auto& r = go.AddComponent<Recorder>();
    StepFrames(2);
    EXPECT_TRUE(Journal().empty());
    go.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
    StepFrames(1);
    go.SetActive(false);
    go.SetActive(true);
    StepFrames(1);
    // Awake and Start happen once in a component's life, so the second activation adds only the
    // OnDisable and OnEnable pair.
    EXPECT_THAT(LifecycleEntries(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"));
    // The two frames stepped while the object was inactive do not count: one update comes after
    // the first activation and one after the second.
    EXPECT_EQ(r.updates, 2);
}

TEST_F(Lifecycle, ParentDeactivationDisablesTheWholeSubtree) {
    GameObject& parent = CreateObject("p");
    GameObject& child = CreateObject("c", &parent.transform());
    parent.AddComponent<Recorder>();
    auto& c = child.AddComponent<Recorder>();
    StepFrames(1);
    Journal().clear();
    parent.SetActive(false);
    // Deactivating the parent leaves the child's own flag set. Only the state derived from the
    // chain of parents changes, and that is what decides whether hooks run.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(c.isActiveAndEnabled());
    StepFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("p.OnDisable", "c.OnDisable"));
    // Activating the child alone changes nothing while its parent is inactive.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("p.OnDisable", "c.OnDisable"));
}

TEST_F(Lifecycle, EnableFlagRules) {
    GameObject& go = CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    r.SetEnabled(false);  // before the first-frame pass: Start waits
    StepFrames(2);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    r.SetEnabled(false);  // same value: nothing
    r.SetEnabled(true);
    StepFrames(1);
    // Start was still owed from the beginning, and comes in the first frame that finds the
    // component enabled, after the second OnEnable.
    EXPECT_THAT(LifecycleEntries(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"));
    EXPECT_EQ(r.updates, 1);
}

// Runs the recorder's Awake first so that the entry is still written, then switches itself off
// before AddComponent gets as far as OnEnable.
class SelfDisabling : public Recorder {
protected:
    void Awake() override {
        Recorder::Awake();
        SetEnabled(false);
    }
};

TEST_F(Lifecycle, ComponentDisablingItselfInAwakeGetsNoEnableAndNoStart) {
    CreateObject("a").AddComponent<SelfDisabling>();
    StepFrames(2);
    // As OnEnable never ran, switching off in Awake brings no OnDisable either: the two hooks come
    // in pairs.
    EXPECT_THAT(Journal(), ElementsAre("a.Awake"));
}

TEST_F(Lifecycle, OnDestroyOnlyWhenAwakeRan) {
    GameObject& never = CreateObject("never");
    never.SetActive(false);
    // The object is already inactive here, so this component never gets Awake, and its destruction
    // therefore leaves no entry at all.
    never.AddComponent<Recorder>();
    GameObject& once = CreateObject("once");
    once.AddComponent<Recorder>();
    Object::Destroy(never);
    Object::Destroy(once);
    StepFrames(1);
    // The pending destruction does not cut the frame short: "once" still gets its Start before the
    // disable and destroy hooks run at the end of the frame.
    EXPECT_THAT(LifecycleEntries(), ElementsAre("once.Awake", "once.OnEnable", "once.Start", "once.OnDisable", "once.OnDestroy"));
}

TEST_F(Lifecycle, DestroyRunsDisableHooksParentFirstThenDestroyHooksAtTheEndOfTheFrame) {
    GameObject& parent = CreateObject("p");
    parent.AddComponent<Recorder>();
    GameObject& child = CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>();
    GameObject& grandchild = CreateObject("g", &child.transform());
    grandchild.AddComponent<Recorder>();
    auto& watcher = CreateObject("w").AddComponent<Recorder>();
    // Starts at a value no child count can have, so a LateUpdate that never ran would not pass for
    // a count.
    int childCountSeenInLateUpdate = -1;
    watcher.onHook = [&](Recorder&, const std::string& hook) {
        if (hook == "Update") Object::Destroy(child);
        if (hook == "LateUpdate") childCountSeenInLateUpdate = parent.transform().childCount();
    };
    StepFrames(1);
    // The child was destroyed in Update of this frame but still hangs under its parent in
    // LateUpdate; it is detached only at the end of the frame.
    EXPECT_EQ(childCountSeenInLateUpdate, 1);
    EXPECT_EQ(parent.transform().childCount(), 0);
    // Only the last four entries matter here: OnDisable runs through the dying subtree from the
    // top down, and only then does OnDestroy follow in the same order.
    std::vector<std::string> tail(Journal().end() - 4, Journal().end());
    EXPECT_THAT(tail, ElementsAre("c.OnDisable", "g.OnDisable", "c.OnDestroy", "g.OnDestroy"));
}

TEST_F(Lifecycle, ObjectsJoiningADyingTreeInItsHooksGetTheirDisableAndDestroyHooks) {
    GameObject& parent = CreateObject("p");
    auto& r = parent.AddComponent<Recorder>();
    GameObject& outsider = CreateObject("o");
    outsider.AddComponent<Recorder>();
    r.onHook = [&](Recorder& self, const std::string& hook) {
        // Runs while the parent is already being destroyed, and puts two more objects under it: a
        // newly made one and one that was living elsewhere.
        if (hook == "OnDisable") {
            CreateObject("late", &self.transform()).AddComponent<Recorder>();
            outsider.transform().SetParent(&self.transform());
        }
    };
    Object::Destroy(parent);
    StepFrames(1);  // the hook goes with its component
    // The parent's own OnDestroy comes first, then the newcomers get a round of OnDisable and a
    // round of OnDestroy. "late" has no Start because it was made at the end of the only frame,
    // after the pass that calls it.
    EXPECT_THAT(LifecycleEntries(),
                ElementsAre("p.Awake", "p.OnEnable", "o.Awake", "o.OnEnable", "p.Start", "o.Start", "p.OnDisable",
                            "late.Awake", "late.OnEnable", "p.OnDestroy", "late.OnDisable", "o.OnDisable",
                            "late.OnDestroy", "o.OnDestroy"));
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForScaledTime) {
    Time::SetFixedDeltaTime(0.1f);
    GameObject& go = CreateObject("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);  // at 60 fps: gone at the end of frame 30
    // 29 frames of 1/60 s make about 0.483 s, still short of the delay; the thirtieth reaches 0.5
    // s.
    StepFrames(29);
    EXPECT_TRUE(ref);
    StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject& go = CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Object::Destroy(r);
    Object::Destroy(go.transform());  // refused
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    // The Transform counts as a component, and it is the one that remains.
    EXPECT_EQ(go.componentCount(), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "The Transform of 'a' cannot be destroyed on its own; destroy its object instead."));
}

TEST_F(Lifecycle, StartComesAtTheNextFirstFramePassNeverInsideTheCreatingCall) {
    auto& spawner = CreateObject("spawner").AddComponent<Recorder>();
    spawner.onHook = [&](Recorder&, const std::string& hook) {
        // The frame count is raised before the hooks run, so it already reads 2 inside the second
        // frame's Update.
        if (hook == "Update" && Time::frameCount() == 2) CreateObject("fromUpdate").AddComponent<Recorder>();
        // After frame 3, 0.05 s have passed and two steps of 0.02 s were run; frame 4 reaches
        // 0.0667 s and owes the third. This branch therefore runs exactly once.
        if (hook == "FixedUpdate" && Time::frameCount() == 4) CreateObject("fromFixed").AddComponent<Recorder>();
    };
    StepFrames(2);
    EXPECT_EQ(Journal().back(), "spawner.OnEndOfFrame");
    // The new object has no Update or LateUpdate in the frame that made it, since it has not
    // started yet.
    EXPECT_THAT(std::vector<std::string>(Journal().end() - 5, Journal().end()),
                ElementsAre("spawner.Update", "fromUpdate.Awake", "fromUpdate.OnEnable", "spawner.LateUpdate", "spawner.OnEndOfFrame"));
    Journal().clear();
    StepFrames(1);  // frame 3: the object made in Update starts before anything of this frame updates
    EXPECT_EQ(Journal().front(), "fromUpdate.Start");
    Journal().clear();
    StepFrames(1);  // frame 4 has one physics step; its new object starts before this frame's Update
    const auto& j = Journal();
    const auto start = std::find(j.begin(), j.end(), "fromFixed.Start");
    const auto update = std::find(j.begin(), j.end(), "fromFixed.Update");
    // Both entries must exist before they are compared: a missing Update would give the end
    // iterator, and Start would wrongly count as earlier.
    ASSERT_NE(start, j.end());
    ASSERT_NE(update, j.end());
    EXPECT_LT(start, update);
    EXPECT_EQ(std::find(j.begin(), j.end(), "fromFixed.FixedUpdate"), j.end());
}

TEST_F(Lifecycle, UpdatesFollowHierarchyOrderAndComponentsInTheOrderAdded) {
    GameObject& first = CreateObject("first");
    GameObject& second = CreateObject("second");
    CreateObject("child", &first.transform()).AddComponent<Recorder>();
    second.AddComponent<Recorder>();
    first.AddComponent<Recorder>();
    auto& late = CreateObject("first2", &first.transform()).AddComponent<Recorder>();
    (void)late;
    StepFrames(1);
    std::vector<std::string> updates;
    for (const auto& e : Journal())
        if (e.ends_with(".Update")) updates.push_back(e);
    // The components were added in the order child, second, first, first2. The updates instead
    // walk the hierarchy, a parent before its children and one root's whole tree before the next
    // root.
    EXPECT_THAT(updates, ElementsAre("first.Update", "child.Update", "first2.Update", "second.Update"));
}

TEST_F(Lifecycle, PauseAndQuit) {
    CreateObject("a").AddComponent<Recorder>();
    StepFrames(1);
    Journal().clear();
    world().SetApplicationPause(true);
    // Repeating the current pause state is no change, so it adds no second entry.
    world().SetApplicationPause(true);
    world().SetApplicationPause(false);
    // Quit runs the quit hook and then the disable and destroy hooks before it returns; no further
    // frame is needed.
    world().Quit();
    EXPECT_TRUE(world().hasQuit());
    EXPECT_THAT(Journal(), ElementsAre("a.Pause(true)", "a.Pause(false)", "a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"));
    StepFrames(3);
    // Frames stepped after quitting do nothing, so the count stays at the one frame run before it.
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(Lifecycle, HaltNoticesComeOnDisableDeactivationAndDestruction) {
    std::vector<std::string> halted;
    const auto id = world().OnComponentHalted([&](Component& c) { halted.push_back(c.gameObject().name()); });
    GameObject& a = CreateObject("a");
    auto& r = a.AddComponent<Recorder>();
    r.SetEnabled(false);
    r.SetEnabled(true);
    a.SetActive(false);
    a.SetActive(true);
    Object::Destroy(a);
    StepFrames(1);
    EXPECT_THAT(halted, ElementsAre("a", "a", "a", "a"));  // disable, deactivate, destroy: disable + removal
    // The callback refers to the local vector, so it must be removed before the test returns: the
    // world lives on and would report its next halt into a dead object.
    world().RemoveComponentHalted(id);
}

TEST_F(Lifecycle, ExceptionsInLifecycleHooksAreLoggedWithTheTypeAndTheObjectGoesOn) {
    GameObject& go = CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    r.onHook = [](Recorder&, const std::string& hook) {
        if (hook == "Start" || hook == "OnDestroy") throw std::logic_error(hook + " failed");
    };
    StepFrames(1);
    // A Start that throws still counts as done, and Update follows in the same frame.
    EXPECT_EQ(r.updates, 1);
    Object::Destroy(go);
    StepFrames(1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Recorder.Start: Start failed"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Recorder.OnDestroy: OnDestroy failed"));
    // The object is removed even though its OnDestroy threw.
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(Lifecycle, WorldTeardownRunsDisableAndDestroyHooks) {
    CreateObject("a").AddComponent<Recorder>();
    // Tears the world down without stepping a frame, which is why the list has no Start.
    ResetWorld();
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

}  // namespace

// The per-frame passes call only the hooks a class overrides; an override anywhere in the class's
// bases, of any access, counts, and copies keep it.
namespace frame_hooks {
struct Counts {
    int update = 0, fixed = 0, late = 0, end = 0;
};
class Base : public Component {
public:
    Counts counts;

protected:
    void Update() override { ++counts.update; }
    void FixedUpdate() override { ++counts.fixed; }
};
// Overrides nothing itself, so its hooks are found only if the search looks into its base class.
class Inherits : public Base {};
// The overrides are private here, which does not matter to a virtual call made through Component.
class Private : public Component {
public:
    Counts counts;

private:
    void LateUpdate() override { ++counts.late; }
    void OnEndOfFrame() override { ++counts.end; }
};
// Adds Update to the two hooks inherited from Private. All three write to the same inherited
// counts, so one object can show that its own and its base's overrides both ran.
class Public : public Private {
public:
    void Update() override { ++counts.update; }
};
}  // namespace frame_hooks

TEST_F(Lifecycle, FrameHooksRunWhereverTheClassOverridesThem) {
    using namespace frame_hooks;
    GameObject& go = CreateObject("a");
    go.AddComponent<Base>();
    go.AddComponent<Inherits>();
    go.AddComponent<Private>();
    go.AddComponent<Public>();
    // Copied before the first frame, so the original and the copy both count from zero and must
    // end with the same totals.
    GameObject* copy = Object::Instantiate(go);
    StepFrames(60);  // 50 physics steps
    for (GameObject* g : {&go, copy}) {
        SCOPED_TRACE(g->name());
        for (const Counts& c : {g->GetComponent<Base>()->counts, g->GetComponent<Inherits>()->counts}) {
            EXPECT_EQ(c.update, 60);
            EXPECT_EQ(c.fixed, 50);
        }
        // The search by base class finds two components, in the order added: p[0] is the plain
        // Private and p[1] is the Public, the only one with an Update count.
        const auto& p = g->GetComponents<Private>();
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0]->counts.late, 60);
        EXPECT_EQ(p[0]->counts.end, 60);
        EXPECT_EQ(p[1]->counts.update, 60);
        EXPECT_EQ(p[1]->counts.late, 60);
    }
}
