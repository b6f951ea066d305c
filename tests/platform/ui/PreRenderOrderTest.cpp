/*
 * Checks that a canvas rebuilds its meshes before the camera's post-render hooks run, even when
 * the camera was created first. The mesh callback and the camera hook append to one shared list,
 * so its order is the order in which they ran within a frame.
 */
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

// Starts without a canvas, so the test itself decides whether the camera or the canvas comes
// first.
class PreRenderOrderTest : public engine::testing::WorldTest {
protected:
    // A canvas with one custom graphic that notes each rebuild of its mesh.
    MeshGraphic& AddCanvas() {
        GameObject& canvasObject = CreateObject("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        GameObject& child = CreateObject("Custom", &canvasObject.transform());
        child.AddComponent<RectTransform>().SetSizeDelta({100, 100});
        MeshGraphic& mesh = child.AddComponent<MeshGraphic>();
        mesh.SetPopulate([this](MeshGraphic&, VertexHelper&) { order.push_back("rebuild"); });
        return mesh;
    }

    std::vector<std::string> order;
};

// A camera usually exists before the first canvas; its hooks still come after the rebuild.
TEST_F(PreRenderOrderTest, CanvasesRebuildBeforeTheRenderStatePassWhicheverCameFirst) {
    GameObject& cameraObject = CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<render::Camera>();
    // Held in a local, so the hook stays subscribed across both stepped frames.
    Subscription heard = camera.onPostRender().Subscribe([this](render::Camera&) { order.push_back("post-render"); });
    // The premise of the test: if the render system did not exist yet, the order of creation would
    // prove nothing.
    ASSERT_NE(world().FindService<render::RenderSystem>(), nullptr) << "the camera made the render system first";
    MeshGraphic& mesh = AddCanvas();
    StepFrames(1);
    EXPECT_THAT(order, ElementsAre("rebuild", "post-render"));
    order.clear();
    // Gives the second frame something to rebuild, to show that the order holds beyond the first
    // build.
    mesh.SetColor(Color(1, 0, 0, 1));
    StepFrames(1);
    EXPECT_THAT(order, ElementsAre("rebuild", "post-render"));
}

}  // namespace
