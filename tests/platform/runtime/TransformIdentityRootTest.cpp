#include "platform/runtime/testing/WorldTest.h"

#include <cstring>
#include <limits>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Poses under an unmoved root skip composing with its identity pose; every bit must still be what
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
