/*
 * Checks how the game adapts to a device: margins are worked out from the screen size, and a
 * handler lowers the clip distance and quality on old Android levels.
 */
#include "platform/device/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/runtime/testing/WorldTest.h"
#include "ui/screen/DeviceScreenHandler.h"
#include "ui/screen/ScreenMargins.h"

class ScreenAdaptationTest : public engine::testing::WorldTest {};

TEST_F(ScreenAdaptationTest, MarginsAreFractionsOfTheScreen) {
    world().Service<engine::input::InputSystem>().SetScreenSize(1080, 1920);
    // The order is top, bottom, left, right. The first two scale with the height (0.1 * 1920 =
    // 192, 0.2 * 1920 = 384), the others with the width (0.05 * 1080 = 54).
    const ScreenMargins margins{0.1f, 0.2f, 0.05f, 0.05f};
    EXPECT_FLOAT_EQ(margins.Top(), 192.0f);
    EXPECT_FLOAT_EQ(margins.Bottom(), 384.0f);
    EXPECT_FLOAT_EQ(margins.Left(), 54.0f);
    EXPECT_FLOAT_EQ(margins.Right(), 54.0f);
}

TEST_F(ScreenAdaptationTest, OldAndroidGetsANearFarClipAndTheLowestQuality) {
    struct Case {
        int sdkLevel;
        bool lowered;
    };
    // The two levels sit on either side of the limit: 23 is lowered, 24 keeps its values.
    for (const Case c : {Case{23, true}, Case{24, false}}) {
        ResetWorld();
        engine::GameObject& cameraObject = CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        auto& camera = cameraObject.AddComponent<engine::render::Camera>();
        camera.SetFarClipPlane(1000.0f);
        engine::render::QualitySettings::SetQualityLevel(3);
        world().Service<engine::device::Application>().SetAndroidSdkLevel(c.sdkLevel);
        // Added last, because no frame is stepped before the checks: the tagged camera, the
        // quality and the SDK level must already be there.
        CreateObject("handler").AddComponent<DeviceScreenHandler>();
        EXPECT_EQ(camera.farClipPlane(), c.lowered ? 500.0f : 1000.0f) << c.sdkLevel;
        EXPECT_EQ(engine::render::QualitySettings::GetQualityLevel(), c.lowered ? 0 : 3) << c.sdkLevel;
    }
}
