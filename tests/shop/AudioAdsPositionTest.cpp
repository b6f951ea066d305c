/*
 * Checks that the audio ad logo's area is hidden when the record is off and that the logo
 * otherwise takes the record's anchor and offset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shop/AudioAdsPositionController.h"
#include "tests/ui/MenuFixture.h"

namespace {

class AudioAdsPositionTest : public ui_test::MenuTest {
protected:
    // Stores the record before the controller is added and steps no frames, so the caller steps
    // them before reading the layout.
    engine::ui::RectTransform& Logo(const AudioAdsConfig& record) {
        configuration->AudioAdsConfig.Initialize(std::make_shared<AudioAdsConfig>(record));
        area = &Trevant::UISystem::Building::UiObject("AudioAdArea", root);
        engine::GameObject& logo = Trevant::UISystem::Building::UiObject("AudioAdLogo", area);
        logo.AddComponent<AudioAdsPositionController>();
        return *logo.GetComponent<engine::ui::RectTransform>();
    }
    engine::GameObject* area = nullptr;
};

TEST_F(AudioAdsPositionTest, SwitchedOffHidesTheArea) {
    Logo(AudioAdsConfig{});
    StepFrames(2);
    EXPECT_FALSE(area->activeSelf());
}

TEST_F(AudioAdsPositionTest, PlacedAtTheRecordsAnchorAndOffsetAfterAFrame) {
    AudioAdsConfig record;
    record.IsEnabled = true;
    record.AudioAdPositionAnchor = engine::kit::AudioAdPosition::BottomCenter;
    record.AudioAdsLogoOffsetX = 20;
    record.AudioAdsLogoOffsetY = 150;
    engine::ui::RectTransform& logo = Logo(record);
    StepFrames(3);
    EXPECT_TRUE(area->activeSelf());
    // BottomCenter is x 0.5, y 0; with both anchors on that point, the record's offset becomes the
    // anchored position unchanged.
    EXPECT_EQ(logo.anchorMin(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(logo.anchorMax(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(logo.anchoredPosition(), engine::Vector2(20.0f, 150.0f));
}

}  // namespace
