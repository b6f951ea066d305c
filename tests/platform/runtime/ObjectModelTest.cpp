/*
 * Exercises objects, components and transforms inside a world fixture: typed lookups, searches,
 * hierarchy order, pose changes and the hooks that reparenting runs. The component classes
 * declared first give the lookups different inheritance shapes, with interfaces that are not
 * components themselves. Tests build a small tree, change it and read it back; where destruction
 * matters they step one frame before checking. The journal, the table of learnt casts and the flag
 * set by a destructor live outside the fixture, so tests that depend on them must mind what an
 * earlier one left behind.
 */
#include "Recorder.h"

#include "platform/runtime/LayerMask.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using runtime_tests::Journal;
using runtime_tests::Recorder;
using ::testing::ElementsAre;

namespace {

// It does not derive from Component, so finding it on an object takes a cast across the class and
// not just up or down one chain.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

class Body : public Component {};
// The IDamageable part lies apart from the Component part, so a lookup must adjust the pointer and
// not just reinterpret it.
class Crate : public Body, public IDamageable {
public:
    int Health() const override { return 7; }
};

// A part that sits at a different offset in each class holding it.
struct IPowered {
    virtual ~IPowered() = default;
    int watts = 0;
};
class Lamp : public Component, public IPowered {};
// IPowered comes here after two other bases, while in Lamp it directly follows Component. A learnt
// offset therefore has to be kept per concrete class, not per interface.
class Fan : public Body, public IDamageable, public IPowered {
public:
    int Health() const override { return 3; }
};

// Asks, while its base part is torn down, whether it is still a Probe (it no longer is).
class Watcher : public Component {
public:
    // Defined after Probe because the cast in its body needs that class to be complete.
    ~Watcher() override;
    // Starts true, so reading false proves both that the destructor ran and that its cast gave
    // null. It is static so that it can be read once the object is gone.
    static inline bool stillProbe = true;
};
class Probe : public Watcher {};
// When this body runs the Probe part is already destroyed and the dynamic type is Watcher. A yes
// learnt earlier for Probe must not be reused here.
Watcher::~Watcher() { stillProbe = ComponentAs<Probe>(*this) != nullptr; }

// Keeps the order of the input, so that ElementsAre can check ordering by name.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (const GameObject* go : objects) out.push_back(go->name());
    return out;
}

std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
    std::vector<std::string> out;
    for (const Transform* t : transforms) out.push_back(t->gameObject().name());
    return out;
}

void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Reads its object while being constructed.
class EarlyReader : public Component {
public:
    // The name is read in a member initialiser, so the Component base must already know its object
    // by then. This fails if AddComponent ties the two together only after construction.
    EarlyReader() : seenName(gameObject().name()) {}
    std::string seenName;
};

class ObjectModel : public engine::testing::WorldTest {};

TEST_F(ObjectModel, ObjectBasics) {
    GameObject& a = CreateObject("a");
    GameObject& b = CreateObject("b");
    EXPECT_LT(a.GetInstanceID(), b.GetInstanceID());
    // Ids grow in creation order, and an object takes its own before its transform does.
    EXPECT_LT(a.GetInstanceID(), a.transform().GetInstanceID());
    EXPECT_EQ(a.tag(), "Untagged");
    a.SetTag("Player");
    EXPECT_TRUE(a.CompareTag("Player"));
    a.SetName("renamed");
    // A component has no separate name here: the transform reports the object's new one.
    EXPECT_EQ(a.transform().name(), "renamed");
    EXPECT_EQ(a.scene(), world().activeScene());
    EXPECT_EQ(GameObject::Create().name(), "New Game Object");
    EXPECT_EQ(a.AddComponent<EarlyReader>().seenName, "renamed");
}

TEST_F(ObjectModel, LayersTableAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(8, "Racer");
    EXPECT_EQ(LayerMask::LayerToName(8), "Racer");
    // An unknown name adds no bit, so the mask is 1 + 256 = 257. NameToLayer gives -1 for such a
    // name, which must not be used as a shift count.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Racer", "Nope"}), (1 << 0) | (1 << 8));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Racer"})).Contains(8));
    GameObject& root = CreateObject("root");
    GameObject& child = CreateObject("child", &root.transform());
    root.SetLayer(3);
    // SetLayer changes this object alone; the recursive call below is what reaches the child.
    EXPECT_EQ(child.layer(), 0);
    root.SetLayerRecursively(8);
    EXPECT_EQ(child.layer(), 8);
    // A layer outside the range is refused: the old value 8 stays and one error is logged.
    root.SetLayer(40);
    EXPECT_EQ(root.layer(), 8);
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(ObjectModel, ComponentLookupsGoThroughTheTypeSystem) {
    GameObject& go = CreateObject("a");
    Crate& crate = go.AddComponent<Crate>();
    go.AddComponent<Body>();
    EXPECT_EQ(go.GetComponent<Crate>(), &crate);
    EXPECT_EQ(go.GetComponent<Body>(), &crate);  // first in the order added
    IDamageable* damageable = go.GetComponent<IDamageable>();
    ASSERT_NE(damageable, nullptr);
    EXPECT_EQ(damageable->Health(), 7);
    // Asking for a base class also returns derived components, so the Crate counts as a Body.
    EXPECT_EQ(go.GetComponents<Body>().size(), 2u);
    EXPECT_EQ(go.GetComponent<Transform>(), &go.transform());
    EXPECT_EQ(&crate.transform(), &go.transform());
    EXPECT_EQ(&go.transform().transform(), &go.transform());
    EXPECT_FALSE(go.HasComponent<Recorder>());
    Recorder* none = nullptr;
    EXPECT_FALSE(crate.TryGetComponent(none));
    EXPECT_EQ(crate.TypeName(), "Crate");
    // The reference is made from an interface pointer, yet it still has to notice when the object
    // behind it is destroyed.
    Ref<IDamageable> ref(damageable);
    EXPECT_TRUE(ref);
    Object::Destroy(go);
    StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, LearntCastsAnswerPerClassAsTheCastDoes) {
    GameObject& go = CreateObject("a");
    // A braced list is evaluated from left to right, so the components are added in this order.
    // The checks below rely on index 3 being the Lamp and 4 the Fan.
    const std::vector<Component*> parts = {&go.transform(), &go.AddComponent<Body>(), &go.AddComponent<Crate>(),
                                           &go.AddComponent<Lamp>(), &go.AddComponent<Fan>()};
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
        // dynamic_cast serves as the reference answer. Misses count as much as hits: Transform and
        // Body are not IPowered, so null must come back in both rounds.
        for (Component* c : parts) {
            SCOPED_TRACE(c->TypeName());
            EXPECT_EQ(ComponentAs<IPowered>(*c), dynamic_cast<IPowered*>(c));
            EXPECT_EQ(ComponentAs<IDamageable>(*c), dynamic_cast<IDamageable*>(c));
            EXPECT_EQ(ComponentAs<Body>(*c), dynamic_cast<Body*>(c));
            EXPECT_EQ(ComponentAs<const Crate>(*c), dynamic_cast<const Crate*>(c));
        }
    }
    EXPECT_THAT(go.GetComponents<IPowered>(),
                ElementsAre(dynamic_cast<IPowered*>(parts[3]), dynamic_cast<IPowered*>(parts[4])));
    EXPECT_EQ(go.GetComponent<IDamageable>()->Health(), 7);

    // A class's answer is its own while a base of it is torn down.
    Probe& probe = CreateObject("p").AddComponent<Probe>();
    // Asking while the object is whole gives the table a chance to learn a yes for Probe, which is
    // the answer that must not leak into the teardown.
    ASSERT_NE(ComponentAs<Probe>(probe), nullptr);
    Object::Destroy(probe.gameObject());
    StepFrames(1);
    EXPECT_FALSE(Watcher::stillProbe);
}

TEST_F(ObjectModel, ACrowdedCastRunStillLearns) {
    Fan& fan = CreateObject("a").AddComponent<Fan>();
    auto& slots = detail::t_castSlots;
    // The home slot depends on the concrete class and the wanted type together.
    const std::size_t home = detail::CastSlotIndex(&typeid(Fan), &typeid(IPowered));
    // The mask wraps the run past the end of the table and works only for a power-of-two size.
    // With 8 slots and home 7, probe 1 gives 8 & 7 = 0.
    const auto run = [&](int probe) -> detail::CastSlot& { return slots[(home + probe) & (slots.size() - 1)]; };
    // Fills the whole run with a pair that never matches, so the lookup finds neither its answer
    // nor an empty slot. An entry an earlier test left in the run for this pair is overwritten
    // too.
    for (int probe = 0; probe < detail::kCastProbes; ++probe) run(probe) = {&typeid(int), &typeid(long), 0};
    for (int ask = 0; ask < 2; ++ask) {  // learnt on the first ask, answered from the table on the second
        EXPECT_EQ(ComponentAs<IPowered>(fan), dynamic_cast<IPowered*>(&fan));
        // With no slot free, the new answer must take over the first one of the run.
        EXPECT_EQ(run(0).from, &typeid(Fan));
        EXPECT_EQ(run(0).to, &typeid(IPowered));
    }
    // The table outlives this test, so the made-up entries are cleared from it.
    for (int probe = 0; probe < detail::kCastProbes; ++probe) run(probe) = {};
}

TEST_F(ObjectModel, InChildrenAndInParent) {
    GameObject& root = CreateObject("root");
    GameObject& a = CreateObject("a", &root.transform());
    GameObject& a1 = CreateObject("a1", &a.transform());
    GameObject& b = CreateObject("b", &root.transform());
    Body& onA1 = a1.AddComponent<Body>();
    Body& onB = b.AddComponent<Body>();
    Body& onRoot = root.AddComponent<Body>();
    EXPECT_EQ(root.GetComponentInChildren<Body>(), &onRoot);  // self first
    EXPECT_EQ(a.GetComponentInChildren<Body>(), &onA1);
    a.SetActive(false);
    // The search starts on an inactive object, so by default it finds nothing, although a1 itself
    // was never switched off.
    EXPECT_EQ(a.GetComponentInChildren<Body>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Body>(true), &onA1);
    EXPECT_THAT(root.GetComponentsInChildren<Body>(), ElementsAre(&onRoot, &onB));
    // The order is depth first: root, then a's branch down to a1, then b.
    EXPECT_THAT(root.GetComponentsInChildren<Body>(true), ElementsAre(&onRoot, &onA1, &onB));
    EXPECT_EQ(a1.GetComponentInParent<Body>(true), &onA1);
    a1.GetComponent<Body>()->SetEnabled(false);
    EXPECT_EQ(b.GetComponentInParent<Body>(), &onB);
    // The climb starts at x, finds nothing there and stops at a1. That Body was disabled above, so
    // the enabled flag does not hide a component from lookups, while true admits objects under the
    // inactive a.
    EXPECT_EQ(CreateObject("x", &a1.transform()).GetComponentInParent<Body>(true), &onA1);
    // A plain Body further up does not satisfy a request for the derived Crate.
    EXPECT_EQ(CreateObject("y", &b.transform()).GetComponentInParent<Crate>(), nullptr);
}

TEST_F(ObjectModel, SceneSearchesWalkScenesThenTheKeptSceneRootsAndTreesInOrder) {
    // The callback only registers how to fill the scene; its object appears when the scene is
    // loaded below.
    world().RegisterScene("Extra", [](Scene) { GameObject::Create("inExtra").AddComponent<Body>(); });
    GameObject& kept = CreateObject("kept");
    Body& keptBody = kept.AddComponent<Body>();
    // Moves the object out of the active scene, which is why it is found last although it was
    // created first.
    Object::DontDestroyOnLoad(kept);
    GameObject& first = CreateObject("first");
    GameObject& child = CreateObject("child", &first.transform());
    Body& childBody = child.AddComponent<Body>();
    world().LoadScene("Extra", LoadSceneMode::Additive);
    // Created after the additive load, yet it lands in the first scene, because that one is still
    // active.
    GameObject& hidden = CreateObject("hidden");
    hidden.SetActive(false);
    Body& hiddenBody = hidden.AddComponent<Body>();

    auto all = Object::FindObjectsOfType<Body>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &childBody);
    EXPECT_EQ(all[1]->gameObject().name(), "inExtra");
    EXPECT_EQ(all[2], &keptBody);
    EXPECT_EQ(Object::FindObjectOfType<Body>(), &childBody);
    EXPECT_EQ(Object::FindObjectsOfType<Body>(true).size(), 4u);
    EXPECT_EQ(Object::FindObjectsOfType<Body>(true)[1], &hiddenBody);  // active scene, after "first"
    EXPECT_EQ(Object::FindObjectOfType<Crate>(), nullptr);
}

TEST_F(ObjectModel, FindByNamePathAndTag) {
    GameObject& root = CreateObject("root");
    GameObject& a = CreateObject("a", &root.transform());
    GameObject& b = CreateObject("b", &a.transform());
    GameObject& other = CreateObject("b");
    b.SetTag("Finish");
    other.SetTag("Finish");
    EXPECT_EQ(GameObject::Find("b"), &b);  // search order: "root"'s tree comes first
    EXPECT_EQ(GameObject::Find("root/a/b"), &b);
    EXPECT_EQ(GameObject::Find("/root/a"), &a);
    EXPECT_EQ(GameObject::Find("a/b"), nullptr);  // a path starts from a root
    EXPECT_EQ(GameObject::FindWithTag("Finish"), &b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 2u);
    a.SetActive(false);
    // Switching off a also hides the b beneath it, so the search moves on to the root of the same
    // name.
    EXPECT_EQ(GameObject::Find("b"), &other);
    EXPECT_EQ(GameObject::Find("root/a/b"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 1u);
    // Transform::Find sees inactive children.
    EXPECT_EQ(root.transform().Find("a/b"), &b.transform());
    EXPECT_EQ(root.transform().Find("a/x"), nullptr);
}

TEST_F(ObjectModel, HierarchyOrderSiblingsAndDescendants) {
    GameObject& root = CreateObject("root");
    for (const char* name : {"a", "b", "c"}) CreateObject(name, &root.transform());
    Transform& t = root.transform();
    CreateObject("a1", t.GetChild(0));
    EXPECT_EQ(t.childCount(), 3);
    EXPECT_EQ(t.GetChild(3), nullptr);
    t.GetChild(2)->SetAsFirstSibling();
    EXPECT_THAT(Names(t.children()), ElementsAre("c", "a", "b"));
    // The index counts places after the child is taken out: removing c leaves a, b, and inserting
    // at 1 gives a, c, b.
    t.GetChild(0)->SetSiblingIndex(1);
    EXPECT_THAT(Names(t.children()), ElementsAre("a", "c", "b"));
    t.GetChild(0)->SetAsLastSibling();
    EXPECT_THAT(Names(t.children()), ElementsAre("c", "b", "a"));
    EXPECT_EQ(t.GetChild(2)->GetSiblingIndex(), 2);
    t.GetChild(1)->gameObject().SetActive(false);
    // The inactive b is skipped, while a1 follows its parent a directly, since the walk is depth
    // first.
    EXPECT_THAT(Names(t.GetDescendants()), ElementsAre("c", "a", "a1"));
    EXPECT_THAT(Names(t.GetDescendants(true)), ElementsAre("c", "b", "a", "a1"));

    GameObject& second = CreateObject("second");
    // Roots have sibling positions as well, counted among the roots of their scene.
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    second.transform().SetAsFirstSibling();
    EXPECT_THAT(Names(world().activeScene().GetRootGameObjects()), ElementsAre("second", "root"));
}

TEST_F(ObjectModel, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    GameObject& parent = CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quat::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& kept = CreateObject("kept");
    kept.transform().SetPosition({10, 0, 5});
    kept.transform().SetParent(parent.transform());
    ExpectVec(kept.transform().position(), {10, 0, 5});
    // The world offset is (0, 0, 5). The parent's yaw of 90 turns its right axis to world -Z, so
    // this is 5 along local -X, and the scale of 2 halves it to -2.5.
    ExpectVec(kept.transform().localPosition(), {-2.5f, 0, 0});
    ExpectVec(kept.transform().lossyScale(), {1, 1, 1});
    EXPECT_NEAR(kept.transform().eulerAngles().y, 0.0f, 1e-3f);

    GameObject& local = CreateObject("local");
    local.transform().SetLocalPosition({0, 0, 1});
    // Passing false keeps the local values, so the object jumps in the world.
    local.transform().SetParent(&parent.transform(), false);
    ExpectVec(local.transform().localPosition(), {0, 0, 1});
    ExpectVec(local.transform().position(), {12, 0, 0});  // forward of the parent is +X, scaled by 2

    // Detaching goes to the root of the object's scene and keeps the pose.
    kept.transform().SetParent(nullptr);
    ExpectVec(kept.transform().position(), {10, 0, 5});
    // Only parent is still a root at this point, so the detached object comes second.
    EXPECT_EQ(kept.transform().GetSiblingIndex(), 1);

    // No cycles.
    parent.transform().SetParent(local.transform());
    // local is already a child of parent, so the request would close a loop. It is refused, the
    // hierarchy stays as it was and one error is logged.
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(ObjectModel, ReparentingUnderAnInactiveParentRunsTheRightHooks) {
    // The journal is shared between tests, so it is emptied before the hooks are recorded.
    Journal().clear();
    GameObject& inactive = CreateObject("inactive");
    inactive.SetActive(false);
    GameObject& go = CreateObject("a");
    go.AddComponent<Recorder>();
    // The object's own active flag does not change; the inactive parent alone triggers OnDisable.
    // Going back to the root enables it again without a second Awake.
    go.transform().SetParent(inactive.transform());
    go.transform().SetParent(nullptr);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
}

TEST_F(ObjectModel, TransformConversionsAndMotion) {
    GameObject& parent = CreateObject("parent");
    parent.transform().SetPositionAndRotation({1, 2, 3}, Quat::Euler(0, 90, 0));
    // The uneven scale makes the checks below tell apart the conversions that apply scale from
    // those that do not.
    parent.transform().SetLocalScale({2, 1, 1});
    GameObject& child = CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    const Vector3 p{0.3f, -4.0f, 2.5f};
    ExpectVec(parent.transform().InverseTransformPoint(parent.transform().TransformPoint(p)), p);
    ExpectVec(Mat::MultiplyPoint(parent.transform().localToWorldMatrix(), p), parent.transform().TransformPoint(p));
    ExpectVec(Mat::MultiplyPoint(parent.transform().worldToLocalMatrix(), parent.transform().TransformPoint(p)), p);
    ExpectVec(child.transform().position(), {1, 2, 1});  // local +X is world -Z, scaled by 2
    ExpectVec(parent.transform().TransformDirection(Vec::forward), Vec::right);
    // Unlike TransformDirection, this applies scale: right becomes (2, 0, 0) and then turns to -Z.
    ExpectVec(parent.transform().TransformVector(Vec::right), {0, 0, -2});
    ExpectVec(parent.transform().right(), {0, 0, -1});

    Transform& t = CreateObject("spin").transform();
    for (int i = 0; i < 5; ++i) t.Rotate(0, 100, 0);  // 500 degrees
    EXPECT_NEAR(t.eulerAngles().y, 140.0f, 1e-3f);
    t.SetRotation(Quat::identity);
    t.SetPosition({1, 0, 0});
    // Orbiting moves the object and turns it too: the position goes from +X to -Z and the heading
    // gains the same 90 degrees.
    t.RotateAround(Vec::zero, Vec::up, 90);
    ExpectVec(t.position(), {0, 0, -1});
    EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
    t.LookAt(Vector3(0, 0, 5));
    ExpectVec(t.forward(), Vec::forward);
    // The heading is the identity after LookAt, so local and world movement agree here: z goes
    // from -1 to 1.
    t.Translate({0, 0, 2});
    ExpectVec(t.position(), {0, 0, 1});
    t.Rotate(Vec::up, 90, Space::World);
    ExpectVec(t.forward(), Vec::right);
}

}  // namespace
