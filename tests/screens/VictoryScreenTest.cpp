/*
 * Plays the victory screen's coin breakdown on simulated time and checks which place banner is
 * lit. Gold goes into the manager, an event on the bus starts the show, and the tests read the
 * outcome from the canvas's labels and buttons. The fixture builds manager and canvas separately
 * and never links them; the first test expects the manager to hold the canvas by the time the gold
 * has been added.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "screens/VictoryScreenReworkCanvasSetup.h"
#include "screens/VictoryScreenReworkManager.h"

namespace {

class VictoryScreenTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        manager = &CreateObject("VictoryScreenReworkManager").AddComponent<VictoryScreenReworkManager>();
        engine::GameObject& root = CreateObject("Victory");
        root.AddComponent<engine::ui::RectTransform>();
        canvas = &root.AddComponent<VictoryScreenReworkCanvasSetup>();
        canvas->totalCoin = &Label(root, "Total");
        canvas->infoText = &Label(root, "Info");
        canvas->infoTextCoinAmount = &Label(root, "InfoAmount");
        canvas->_MultipliedMoney = &Label(root, "Doubled");
        canvas->_ButtonDoubleCoin = &CreateObject("Double", &root.transform());
        canvas->_ButtonContiune = &CreateObject("Continue", &root.transform());
        canvas->animatedCoins = &CreateObject("AnimatedCoins", &root.transform());
        canvas->_waitBetweenTwoInfo = 1.0f;  // each total tween ends before the next item's target
        for (int i = 0; i < 4; ++i) canvas->_banners.emplace_back(&CreateObject("Banner", &root.transform()));
        // Of the four banners the last alone carries a label, which the banner test reads.
        Label(*canvas->_banners.back().get(), "BannerText");
    }

    engine::ui::TextLabel& Label(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object.AddComponent<engine::ui::TextLabel>();
    }

    // Steps until the condition holds; the simulated time it took.
    float TimeUntil(const std::function<bool()>& condition) {
        const float start = engine::Time::time();
        StepUntil(condition, 2000);
        return engine::Time::time() - start;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    VictoryScreenReworkManager* manager = nullptr;
    VictoryScreenReworkCanvasSetup* canvas = nullptr;
};

TEST_F(VictoryScreenTest, TheBreakdownAddsEachSourceToTheTotalThenOffersTheButtons) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "with a video" : "without a video");
        KelmorTarvo::Kit().GetAds().SetRewardedAvailable(video);
        EventBus::OnCountDownStart->Raise();
        // Both passes use the same manager and canvas. The total is put back to 0 here, and the
        // second pass expects the same sums as the first, so no gold may carry over from one race
        // to the next.
        canvas->totalCoinAmount = 0;
        manager->AddPositionGold(50);
        manager->AddKillGold(15);
        manager->AddGlideGold(10);
        EXPECT_EQ(manager->VSRCanvas.get(), canvas);

        EventBus::OnVictoryScreenShow->Raise();
        EXPECT_FALSE(canvas->_ButtonContiune->activeSelf());
        // When the kill item comes up, the total has reached the position gold alone; its 15 is
        // counted by the next item, 50 + 15 = 65. The doubled label already shows the end result:
        // 50 + 15 + 10 = 75, times 2 is 150.
        EXPECT_EQ(TimeUntil([&] { return canvas->infoText->text() == "Kill Reward"; }) > 0.7f, true);
        EXPECT_EQ(canvas->totalCoin->text(), "50");
        EXPECT_EQ(canvas->infoTextCoinAmount->text(), "+15");
        EXPECT_EQ(canvas->_MultipliedMoney->text(), "150");
        StepUntil([&] { return canvas->infoText->text() == "Landing Bonus"; }, 2000);
        EXPECT_EQ(canvas->totalCoin->text(), "65");
        // Timed from the moment the landing item appears. With a wait of 1 s that gives 1 + 1 = 2
        // s without a video and 1 + 2.2 = 3.2 s with one.
        const float buttons = TimeUntil([&] { return canvas->_ButtonContiune->activeSelf(); });
        EXPECT_EQ(canvas->totalCoin->text(), "75");
        // The glide item's own wait, no perfect landing, then the continue button 1 s later; with a
        // video the double-coin button 1.2 s after the wait and the continue button 1 s after that.
        EXPECT_NEAR(buttons, canvas->_waitBetweenTwoInfo + (video ? 2.2f : 1.0f), 0.05f);
        EXPECT_EQ(canvas->_ButtonDoubleCoin->activeSelf(), video);

        EventBus::OnHideCollectButton->Raise();
        EXPECT_FALSE(canvas->_ButtonContiune->activeSelf());
        // Called in both passes, so the button must end up hidden whether or not it was on show
        // before.
        canvas->CheckRV(true);
        EXPECT_FALSE(canvas->_ButtonDoubleCoin->activeSelf());
    }
}

TEST_F(VictoryScreenTest, BannersShowThePlaceOrFinished) {
    const struct {
        int position;
        // Positions 0 and 2 light the banner with the same index; 7 lies beyond the four and falls
        // back to the last, index 3.
        int banner;
    } cases[] = {{0, 0}, {2, 2}, {7, 3}};
    for (const auto& c : cases) {
        // The canvas isn't reset between cases, so a call also has to turn off the banner lit by
        // the one before.
        canvas->EnableBanners(c.position);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(canvas->_banners[static_cast<std::size_t>(i)]->activeSelf(), i == c.banner) << c.position;
    }
    EXPECT_EQ(canvas->_banners.back()->GetComponentInChildren<engine::ui::TextLabel>()->text(), "Finished");
}

}  // namespace
