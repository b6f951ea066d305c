/*
 * Checks when the floating gem bubble appears, what watching its video pays and how it moves. The
 * controller decides from the stored race record, the flow's unlock and the availability of a
 * video, while the bubble handles the video's result and its own drift. SetUp satisfies the unlock
 * and the video, which leaves the race number as the condition most tests vary through
 * ShowsAtRace. The drift test works on the bubble alone once it is showing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/data/DataManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "shop/FloatingRewardBubble.h"
#include "shop/RewardBubbleController.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Trevant::UISystem::Building::UiObject;
using Feature = Trevant::Features::FTUE::Feature;

// The bubble unlocked by the flow, in bounds of 400 x 300 around the origin, with a video ready.
class RewardBubbleTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Feature::RewardBubble}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        wallet = &AddWallet();
        KelmorTarvo::Kit().GetAds().SetReady(true);
        KelmorTarvo::Kit().GetAds().SetRewardedAvailable(true);
        engine::GameObject& area = UiObject("Bounds", root);
        area.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(engine::Vector2(400.0f, 300.0f));
        engine::GameObject& object = UiObject("Bubble", root);
        bubble = &object.AddComponent<FloatingRewardBubble>();
        // A radius of 50 makes the bubble small beside the 400 x 300 bounds, which leaves it room
        // to drift both ways.
        bubble->radius = 50.0f;
        bubble->rectTransform = object.GetComponent<engine::ui::RectTransform>();
        bubble->bounds = area.GetComponent<engine::ui::RectTransform>();
        bubble->valueText = &UiObject("Value", &object).AddComponent<engine::ui::TextLabel>();
        engine::GameObject& controllerObject = CreateObject("Controller");
        // Held inactive until it has its bubble, because the controller hides the bubble as soon
        // as it comes to life.
        controllerObject.SetActive(false);
        controller = &controllerObject.AddComponent<RewardBubbleController>();
        controller->floatingRewardBubble = bubble;
        controllerObject.SetActive(true);
        StepFrames(1);
    }

    // Stores the race and asks the controller directly, with no event or frame between. The record
    // holds one less than the race's number, so race 8 is saved as RaceNum 7.
    bool ShowsAtRace(int race) {
        RaceSettings record = DataManager::GetRaceSettings();
        record.RaceNum = race - 1;
        DataManager::SetRaceSettings(record);
        controller->TryShow();
        return bubble->IsShowing();
    }

    CurrencyManager* wallet = nullptr;
    FloatingRewardBubble* bubble = nullptr;
    RewardBubbleController* controller = nullptr;
};

TEST_F(RewardBubbleTest, ShowsFromTheFirstRaceThenWaitsMoreThanTheIntervalAfterAPop) {
    EXPECT_FALSE(bubble->gameObject().activeSelf()) << "hidden when the controller is created";
    EXPECT_FALSE(ShowsAtRace(7));
    // Asked after a refused attempt: a race that is too early must not store the activation
    // either.
    EXPECT_FALSE(RewardBubbleController::IsActive());
    EXPECT_TRUE(ShowsAtRace(8));
    EXPECT_TRUE(RewardBubbleController::IsActive());
    EXPECT_EQ(bubble->valueText->text(), "+10");
    bubble->OnRvWatched(true);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 10);
    EXPECT_EQ(RewardBubbleController::LastAppearLevel(), 8);
    // Gaps are counted from the pop at race 8: races 9 and 10 are 1 and 2 away and stay empty,
    // race 11 is 3 away and shows. At 12 the bubble from 11 has not been popped, so it still
    // shows.
    const struct {
        int race;
        bool shown;
    } after[] = {{9, false}, {10, false}, {11, true}, {12, true}};
    for (const auto& a : after) EXPECT_EQ(ShowsAtRace(a.race), a.shown) << a.race;
}

TEST_F(RewardBubbleTest, NoVideoOrAFailedOneLeavesNoGrant) {
    KelmorTarvo::Kit().GetAds().SetRewardedAvailable(false);
    EXPECT_FALSE(ShowsAtRace(8));
    EXPECT_TRUE(RewardBubbleController::IsActive()) << "the activation is stored all the same";
    // With a video back, the same race 8 succeeds; the refused attempt did not use up the
    // appearance.
    KelmorTarvo::Kit().GetAds().SetRewardedAvailable(true);
    ASSERT_TRUE(ShowsAtRace(8));
    bubble->OnRvWatched(false);
    // A failed video leaves the bubble up, so the player can try again.
    EXPECT_TRUE(bubble->IsShowing());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    // Hiding works without a pop and pays nothing.
    controller->Hide();
    EXPECT_FALSE(bubble->gameObject().activeSelf());
}

TEST_F(RewardBubbleTest, ADriftingBubbleStaysInItsBoundsAndHeadsBackWhenPushedOut) {
    ASSERT_TRUE(ShowsAtRace(8));
    // 600 frames give the bubble time to travel and turn. The limits are half the size of the
    // bounds, 200 and 150, as these are centred on the origin. ASSERT stops at the first frame
    // outside rather than reporting hundreds.
    for (int i = 0; i < 600; ++i) {
        StepFrames(1);
        ASSERT_LE(std::abs(bubble->rectTransform->anchoredPosition().x), 200.0f);
        ASSERT_LE(std::abs(bubble->rectTransform->anchoredPosition().y), 150.0f);
    }
    // 900 is far beyond the edge at 200, so one frame cannot bring the bubble back inside. It must
    // already point straight back along x and have begun to move.
    bubble->rectTransform->SetAnchoredPosition(engine::Vector2(900.0f, 0.0f));
    StepFrames(1);
    EXPECT_FALSE(bubble->IsInsideBounds());
    EXPECT_FLOAT_EQ(bubble->direction.x, -1.0f);
    EXPECT_LT(bubble->rectTransform->anchoredPosition().x, 900.0f);
}

}  // namespace
