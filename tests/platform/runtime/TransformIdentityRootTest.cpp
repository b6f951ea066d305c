#include "platform/runtime/testing/WorldTest.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Poses under unmoved ancestors skip composing with their identity poses; every bit must still be what
// the full composition gives, signed zeros and non-finite parts included.
class TransformIdentityRoot : public engine::testing::WorldTest {};

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(TransformIdentityRoot, PosesMatchTheFullCompositionBitForBit) {
    Transform& root = CreateObject("root").transform();
    Transform& child = CreateObject("child", &root).transform();
    Transform& grandchild = CreateObject("grandchild", &child).transform();
    grandchild.SetLocalPosition({0.5f, -0.0f, 2.0f});
    grandchild.SetLocalRotation(Quat::Euler(0, 40, 0));
    struct Case {
        const char* name;
        Vector3 position;
        Quaternion rotation;
    };
    const Quaternion turned = Quat::Euler(10, 20, 30);
    const Case cases[] = {
        {"every part nonzero", {1.5f, -2.25f, 3.0f}, turned},
        {"zero parts", {0.0f, -2.0f, 0.0f}, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)},
        {"negative zero parts", {-0.0f, 4.0f, -0.0f}, Quaternion(-0.0f, 0.6f, -0.0f, 0.8f)},
        {"infinite part", {kInf, 1.0f, 2.0f}, turned},
        {"tiny parts", {1e-30f, 1e-30f, 1e-30f}, Quaternion(1e-12f, 1.0f, 1e-12f, 1e-12f)},
    };
    for (const Case& c : cases) {
        child.SetPositionAndRotation(c.position, c.rotation);
        // What composing with the root's identity pose gives.
        const Quaternion undo = glm::inverse(Quat::identity);
        const Vector3 local = undo * (c.position - Vec::zero) / Vec::one;
        const Quaternion localRotation = Quat::Normalize(undo * c.rotation);
        EXPECT_TRUE(SameBits(child.localPosition(), local)) << c.name;
        EXPECT_TRUE(SameBits(child.localRotation(), localRotation)) << c.name;
        const auto toWorld = [](const Transform& t, const Vector3& p) {
            return t.localPosition() + t.localRotation() * (t.localScale() * p);
        };
        EXPECT_TRUE(SameBits(child.position(), toWorld(root, child.localPosition()))) << c.name;
        EXPECT_TRUE(SameBits(child.rotation(), Quat::Normalize(Quat::identity * child.localRotation()))) << c.name;
        EXPECT_TRUE(SameBits(grandchild.position(), toWorld(root, toWorld(child, grandchild.localPosition()))))
            << c.name;
    }
}

}  // namespace

// Values whose parts are zeros of either sign, nonzero or infinite: the skip must give what the
// full composition gives for each.
std::vector<Vector3> PartCombinations(const std::vector<float>& parts) {
    std::vector<Vector3> out;
    for (float x : parts)
        for (float y : parts)
            for (float z : parts) out.emplace_back(x, y, z);
    return out;
}

// Under a chain of unmoved objects (a root and a holder, as a racer's parts sit under its root and
// the bots' holder) every ancestor is skipped, bit for bit.
TEST_F(TransformIdentityRoot, ChainsOfUnmovedAncestorsMatchTheFullComposition) {
    Transform& root = CreateObject("root").transform();
    Transform& holder = CreateObject("holder", &root).transform();
    Transform& child = CreateObject("child", &holder).transform();
    const auto toWorld = [](const Transform& t, const Vector3& p) {
        return t.localPosition() + t.localRotation() * (t.localScale() * p);
    };
    const auto fromWorld = [](const Transform& t, const Vector3& p) {
        return glm::inverse(t.localRotation()) * (p - t.localPosition()) / t.localScale();
    };
    const std::vector<Vector3> points = PartCombinations({0.0f, -0.0f, 1.5f, -2.25f, kInf});
    std::vector<Quaternion> rotations;
    for (const Vector3& v : PartCombinations({0.0f, -0.0f, 0.6f, -0.8f}))
        for (float w : {0.0f, -0.0f, 0.8f, -0.6f, kInf}) rotations.emplace_back(w, v.x, v.y, v.z);
    for (const Vector3& p : points) {
        EXPECT_TRUE(SameBits(holder.TransformPoint(p), toWorld(root, toWorld(holder, p))));
        EXPECT_TRUE(SameBits(holder.InverseTransformPoint(p), fromWorld(holder, fromWorld(root, p))));
        for (const Quaternion& q : rotations) {
            // From another pose: a pose equal but for the signs of zeros is not stored again.
            child.SetLocalPositionAndRotation(Vector3(7.0f), Quat::Euler(10, 20, 30));
            child.SetPositionAndRotation(p, q);
            const Quaternion holderRotation = Quat::Normalize(Quat::identity * Quat::identity);
            ASSERT_TRUE(SameBits(child.localPosition(), fromWorld(holder, fromWorld(root, p))));
            ASSERT_TRUE(SameBits(child.localRotation(), Quat::Normalize(glm::inverse(holderRotation) * q)));
            ASSERT_TRUE(SameBits(child.position(), toWorld(root, toWorld(holder, child.localPosition()))));
            ASSERT_TRUE(SameBits(child.rotation(), Quat::Normalize(holderRotation * child.localRotation())));
            child.SetLocalRotation(Quat::Euler(10, 20, 30));
            child.SetRotation(q);
            ASSERT_TRUE(SameBits(child.localRotation(), Quat::Normalize(glm::inverse(holderRotation) * q)));
        }
    }
}

// One moved ancestor anywhere up the chain, and the full composition runs.
TEST_F(TransformIdentityRoot, AMovedAncestorIsComposed) {
    Transform& root = CreateObject("root").transform();
    Transform& holder = CreateObject("holder", &root).transform();
    Transform& child = CreateObject("child", &holder).transform();
    const Quaternion turned = Quat::Euler(10, 20, 30);
    const Vector3 p(1.5f, -2.25f, 3.0f);
    struct Case {
        const char* name;
        Vector3 rootPosition;
        Quaternion rootRotation;
    };
    const Case cases[] = {
        {"turned root", Vec::zero, turned},
        {"moved root", {0.0f, 5.0f, 0.0f}, Quat::identity},
        {"root at a negative zero", {-0.0f, 0.0f, 0.0f}, Quat::identity},
    };
    for (const Case& c : cases) {
        root.SetLocalPositionAndRotation(Vector3(7.0f), Quat::Euler(40, 0, 0));
        root.SetPositionAndRotation(c.rootPosition, c.rootRotation);
        child.SetLocalPositionAndRotation(Vector3(7.0f), Quat::Euler(40, 0, 0));
        child.SetPositionAndRotation(p, turned);
        const Quaternion holderRotation = Quat::Normalize(root.localRotation() * holder.localRotation());
        const Vector3 inRoot = glm::inverse(root.localRotation()) * (p - root.localPosition()) / root.localScale();
        EXPECT_TRUE(SameBits(child.localPosition(), glm::inverse(Quat::identity) * (inRoot - Vec::zero) / Vec::one))
            << c.name;
        EXPECT_TRUE(SameBits(child.localRotation(), Quat::Normalize(glm::inverse(holderRotation) * turned))) << c.name;
        EXPECT_TRUE(SameBits(child.rotation(), Quat::Normalize(holderRotation * child.localRotation()))) << c.name;
        const Vector3 inHolder = holder.localPosition() + holder.localRotation() * (holder.localScale() * child.localPosition());
        EXPECT_TRUE(SameBits(child.position(),
                             root.localPosition() + root.localRotation() * (root.localScale() * inHolder)))
            << c.name;
    }
}

// A chain once read as unmoved is read again after any change on it: a moved ancestor, or a new
// parent that is moved, is composed from then on.
TEST_F(TransformIdentityRoot, AChainReadAsUnmovedIsReadAgainWhenItChanges) {
    const Quaternion turned = Quat::Euler(10, 20, 30);
    const Vector3 p(1.5f, -2.25f, 3.0f);
    struct Case {
        const char* name;
        void (*change)(Transform& holder, Transform& elsewhere);
    };
    const Case cases[] = {
        {"holder moved", [](Transform& h, Transform&) { h.SetLocalPosition({0.0f, 5.0f, 0.0f}); }},
        {"holder turned", [](Transform& h, Transform&) { h.SetLocalRotation(Quat::Euler(0, 90, 0)); }},
        {"holder scaled", [](Transform& h, Transform&) { h.SetLocalScale({2.0f, 1.0f, 1.0f}); }},
        {"holder posed", [](Transform& h, Transform&) { h.SetPositionAndRotation({1.0f, 0.0f, 0.0f}, Quat::Euler(0, 0, 45)); }},
        {"holder under a moved parent", [](Transform& h, Transform& e) { h.SetParent(&e, false); }},
        {"holder kept in place under a moved parent", [](Transform& h, Transform& e) { h.SetParent(&e, true); }},
    };
    const auto compose = [](const Transform* t, Vector3 point) {
        for (; t; t = t->parent()) point = t->localPosition() + t->localRotation() * (t->localScale() * point);
        return point;
    };
    const auto rotationUp = [](const Transform* t) {
        Quaternion q = Quat::identity;
        for (; t; t = t->parent()) q = t->localRotation() * q;
        return q;
    };
    for (const Case& c : cases) {
        Transform& root = CreateObject("root").transform();
        Transform& holder = CreateObject("holder", &root).transform();
        Transform& child = CreateObject("child", &holder).transform();
        Transform& grandchild = CreateObject("grandchild", &child).transform();
        Transform& elsewhere = CreateObject("elsewhere").transform();
        elsewhere.SetPositionAndRotation({0.0f, -3.0f, 4.0f}, turned);
        grandchild.SetLocalPosition(p);
        // Read through the unmoved chain first.
        EXPECT_TRUE(SameBits(grandchild.position(), p + Vec::zero)) << c.name;
        EXPECT_TRUE(SameBits(child.rotation(), Quat::identity)) << c.name;
        c.change(holder, elsewhere);
        EXPECT_TRUE(SameBits(grandchild.position(), compose(&grandchild, Vec::zero))) << c.name;
        EXPECT_TRUE(SameBits(child.TransformPoint(p), compose(&child, p))) << c.name;
        EXPECT_NEAR(std::fabs(Quat::Dot(child.rotation(), rotationUp(&child))), 1.0f, 1e-5f) << c.name;
        // Posed in the world, the child undoes the moved chain.
        child.SetPositionAndRotation({3.0f, 2.0f, 1.0f}, turned);
        EXPECT_NEAR(Vec::Distance(compose(&child, Vec::zero), Vector3(3.0f, 2.0f, 1.0f)), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(std::fabs(Quat::Dot(rotationUp(&child), turned)), 1.0f, 1e-5f) << c.name;
        child.SetRotation(Quat::identity);
        EXPECT_NEAR(std::fabs(Quat::Dot(rotationUp(&child), Quat::identity)), 1.0f, 1e-5f) << c.name;
    }
}

// A part at its parent's origin (a racer's visual on its body) is placed at the parent's position
// without turning the zero point: every bit must still be the full composition's, whatever the
// parent's rotation, scale and position (signed zeros and non-finite parts included) and the
// signs of the part's zeros.
TEST_F(TransformIdentityRoot, APartAtItsParentsOriginMatchesTheFullComposition) {
    Transform& root = CreateObject("root").transform();
    Transform& parent = CreateObject("parent", &root).transform();
    Transform& part = CreateObject("part", &parent).transform();
    const auto compose = [](const Transform* t, Vector3 point) {
        for (; t; t = t->parent()) point = t->localPosition() + t->localRotation() * (t->localScale() * point);
        return point;
    };
    // The same bits, but any NaN for a NaN: the full composition's NaNs come out with either sign.
    const auto sameParts = [](const Vector3& a, const Vector3& b) {
        for (int i = 0; i < 3; ++i)
            if (!(std::isnan(a[i]) && std::isnan(b[i])) && !SameBits(a[i], b[i])) return false;
        return true;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quaternion rotations[] = {Quat::identity,
                                    Quat::Euler(10, 20, 30),
                                    Quaternion(-0.0f, 0.6f, -0.0f, 0.8f),
                                    Quaternion(kInf, 0.0f, 0.0f, 0.0f),
                                    Quaternion(0.0f, nan, 0.0f, 1.0f),
                                    Quaternion(1e-30f, 1.0f, -1e-30f, 0.0f)};
    const Vector3 scales[] = {Vec::one, {-1.0f, 1.0f, 1.0f}, {2.0f, 0.5f, 1.0f}, {1.0f, kInf, 1.0f}};
    const std::vector<Vector3> positions = PartCombinations({0.0f, -0.0f, 2.5f});
    const std::vector<Vector3> origins = PartCombinations({0.0f, -0.0f});
    for (const Vector3& s : scales)
        for (const Quaternion& q : rotations)
            for (const Vector3& p : positions) {
                parent.SetLocalScale(s);
                parent.SetLocalPositionAndRotation(p, q);
                for (const Vector3& o : origins) {
                    part.SetLocalPosition(Vector3(1.0f));
                    part.SetLocalPosition(o);
                    ASSERT_TRUE(sameParts(part.position(), compose(&parent, part.localPosition())));
                    ASSERT_TRUE(sameParts(parent.TransformPoint(o), compose(&parent, o)));
                }
            }
}
