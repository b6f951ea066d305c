/*
 * Checks how a camera maps points between world, viewport and screen, which camera counts as the
 * main one, and what a render pass leaves behind in visibility flags, hooks and pixels. The
 * fixture builds cameras and boxes in the test's own world, and StepFrames runs the passes, so
 * visibility and pixel results are read only after a step. The screen size belongs to the world's
 * InputSystem service, which a camera without a target or an aspect of its own reads.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using namespace engine::render;

void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public engine::testing::WorldTest {
protected:
    // With `main` false the camera works like the others but has no tag, so Camera::main() passes
    // over it.
    Camera& MakeCamera(std::string_view name = "cam", bool main = true) {
        GameObject& go = CreateObject(name);
        if (main) go.SetTag("MainCamera");
        return go.AddComponent<Camera>();
    }
    // Two opposite corners are enough here: bounds come from the vertices, so the box reaches 0.5
    // to each side of `at`.
    MeshRenderer& MakeBox(const Vector3& at, int layer = 0) {
        GameObject& go = CreateObject("box");
        go.transform().SetPosition(at);
        go.SetLayer(layer);
        auto mesh = Mesh::Create("cube");
        mesh->SetVertices({Vector3(-0.5f), Vector3(0.5f)});
        go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        return go.AddComponent<MeshRenderer>();
    }
};

TEST_F(CameraTest, AspectComesFromTheScreenOrTheTarget) {
    Camera& cam = MakeCamera();
    // Aspect is width over height; the default screen is upright, 1080 by 1920, which gives
    // 0.5625.
    EXPECT_NEAR(cam.aspect(), 1080.0f / 1920.0f, 1e-6f);
    World::Current()->Service<input::InputSystem>().SetScreenSize(800, 400);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    // A target replaces the screen as the source of both the aspect and the pixel size.
    cam.SetTargetTexture(RenderTexture::Create(256, 256));
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    EXPECT_EQ(cam.pixelWidth(), 256);
    // An aspect set by hand wins over the target, which is still attached.
    cam.SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.5f);
}

TEST_F(CameraTest, WorldViewportAndScreenPoints) {
    World::Current()->Service<input::InputSystem>().SetScreenSize(1000, 500);
    Camera& cam = MakeCamera();
    cam.SetFieldOfView(90.0f);  // tan(45) = 1: at depth d the view is 2d high and 4d wide
    cam.transform().SetPosition(Vector3(0, 0, -10));

    // The third component is the distance ahead of the camera, not world z: from z -10 to 0 is 10.
    ExpectVec(cam.WorldToViewportPoint(Vector3(0, 0, 0)), Vector3(0.5f, 0.5f, 10));
    ExpectVec(cam.WorldToViewportPoint(Vector3(20, 10, 0)), Vector3(1.0f, 1.0f, 10));
    // At depth 10 the view reaches 20 to each side and 10 up and down, so (-10, -5) lies a quarter
    // of the way across and up: 250 of 1000 and 125 of 500.
    ExpectVec(cam.WorldToScreenPoint(Vector3(-10, -5, 0)), Vector3(250, 125, 10));
    ExpectVec(cam.ScreenToWorldPoint(Vector3(250, 125, 10)), Vector3(-10, -5, 0));
    ExpectVec(cam.ViewportToWorldPoint(Vector3(1, 0.5f, 5)), Vector3(10, 0, -5));

    const Ray ray = cam.ScreenPointToRay(Vector3(500, 250, 0));
    ExpectVec(ray.direction, Vector3(0, 0, 1));
    // The ray starts on the near plane, not at the camera's position.
    EXPECT_NEAR(ray.origin.z, -10.0f + cam.nearClipPlane(), 1e-4f);

    // Turned to look along +X.
    cam.transform().SetRotation(Quat::Euler(0, 90, 0));
    ExpectVec(cam.WorldToViewportPoint(Vector3(5, 0, -10)), Vector3(0.5f, 0.5f, 5));
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTagged) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = MakeCamera("plain", false);
    Camera& first = MakeCamera("first");
    Camera& second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Disabled cameras and those on inactive objects drop out of this list too, while the untagged
    // one stays.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&plain});

    // Of two that qualify, the one the scene walk meets first: a camera made last under the first
    // root comes before one made earlier under a later root.
    second.gameObject().SetActive(true);
    Camera& nested = MakeCamera("nested");
    nested.transform().SetParent(&plain.transform());
    EXPECT_EQ(Camera::main(), &nested);
    nested.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraTest, VisibilityIsWorkedOutInTheRenderPass) {
    Camera& cam = MakeCamera();
    // Clears bit 8 and leaves the other layers on, so only the box on layer 8 is masked out.
    cam.SetCullingMask(~(1 << 8));
    MeshRenderer& ahead = MakeBox(Vector3(0, 0, 10));
    MeshRenderer& behind = MakeBox(Vector3(0, 0, -10));
    MeshRenderer& beyondFar = MakeBox(Vector3(0, 0, 2000));
    MeshRenderer& hiddenLayer = MakeBox(Vector3(0, 0, 10), 8);
    MeshRenderer& disabled = MakeBox(Vector3(0, 0, 10));
    // At depth 10 the half height is 10 * tan(30) = 5.77. The box spans 5.4 to 6.4, so its centre
    // is outside the view while its lower part is inside; a test of centres alone would lose it.
    MeshRenderer& edge = MakeBox(Vector3(0, 5.9f, 10));  // straddles the top of a 60 degree view
    disabled.SetEnabled(false);
    EXPECT_FALSE(ahead.isVisible());
    StepFrames(1);
    EXPECT_TRUE(ahead.isVisible());
    EXPECT_FALSE(behind.isVisible());
    EXPECT_FALSE(beyondFar.isVisible());
    EXPECT_FALSE(hiddenLayer.isVisible());
    EXPECT_FALSE(disabled.isVisible());
    EXPECT_TRUE(edge.isVisible());
    // Only `ahead` and `edge` are counted.
    EXPECT_EQ(RenderSystem::Current().lastFrameVisibleRenderers(), 2);

    cam.SetEnabled(false);
    StepFrames(1);
    // With no enabled camera left the flag is cleared, not kept from the last pass that saw the
    // box.
    EXPECT_FALSE(ahead.isVisible());
}

TEST_F(CameraTest, RenderingRunsPostRenderHooksAndFillsTheTarget) {
    Camera& cam = MakeCamera();
    cam.SetBackgroundColor(Color(1, 0, 0, 1));
    cam.SetClearFlags(CameraClearFlags::SolidColor);
    int heard = 0;
    auto sub = cam.onPostRender().Subscribe([&](Camera& c) {
        EXPECT_EQ(&c, &cam);
        ++heard;
    });
    StepFrames(2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(cam.renderCount(), 2);
    const auto pixels = cam.CapturePixels(0, 0, 2, 1);
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_EQ(pixels[0], Color32(255, 0, 0, 255));

    auto target = RenderTexture::Create(4, 4);
    cam.SetTargetTexture(target);
    // A colour other than the earlier red shows that the pixels come from this pass.
    cam.SetBackgroundColor(Color(0, 0, 1, 1));
    StepFrames(1);
    EXPECT_EQ(target->PixelAt(3, 3), Color32(0, 0, 255, 255));
}

}  // namespace
