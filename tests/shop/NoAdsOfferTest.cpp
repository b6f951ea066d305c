/*
 * Drives the no-ads offer from its button to the popup and on through the kit's store, checking
 * what is visible at each stage. SetUp wires the popup's fields by hand and reports the store
 * ready once the button exists, so each test starts with the offer on display. Time moves only
 * where a test steps frames or seconds, which lets the close button's delay and fade be sampled at
 * chosen moments.
 */
#include <gtest/gtest.h>

#include "core/kit/KelmorTarvo.h"
#include "shop/NoAdsOfferButton.h"
#include "shop/NoAdsOfferPopup.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Trevant::UISystem::Building::UiObject;

// The no-ads offer on, its popup and the button that opens it, with the kit's ads on.
class NoAdsOfferTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        FeatureManager::Initialize([] { return 1; });
        configuration->NoAdsOffer.Config().IsEnabled = true;
        popup = &AddView<NoAdsOfferPopup>("NoAdsOfferPopup", false);
        engine::GameObject& close = UiObject("Close", &popup->gameObject());
        popup->_closeButton = &close.AddComponent<engine::ui::Button>();
        popup->_closeButtonCanvasGroup = &close.AddComponent<engine::ui::CanvasGroup>();
        popup->_noAdsButton = &UiObject("Buy", &popup->gameObject()).AddComponent<engine::ui::Button>();
        engine::GameObject& object = UiObject("NoAdsOfferButton", root);
        button = &object.AddComponent<NoAdsOfferButton>();
        KelmorTarvo::Kit().GetStore().ReportReady();
        StepFrames(1);
    }

    bool CloseShown() const { return popup->_closeButton->gameObject().activeSelf(); }

    NoAdsOfferPopup* popup = nullptr;
    NoAdsOfferButton* button = nullptr;
};

TEST_F(NoAdsOfferTest, TheCloseButtonFadesInAfterTheRecordsDelay) {
    // The delayed rows sit on either side of the 2 s delay: at 1.9 s plus one frame the button is
    // still hidden, at 2.1 s it is shown. A delay of 0 needs just the single frame.
    const struct {
        float delay;
        float at;
        bool shown;
    } cases[] = {{0.0f, 0.0f, true}, {2.0f, 1.9f, false}, {2.0f, 2.1f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        configuration->NoAdsOffer.Config().CloseButtonDelay = c.delay;
        ui->OpenPopup<NoAdsOfferPopup>();
        StepSeconds(c.at);
        StepFrames(1);
        EXPECT_EQ(CloseShown(), c.shown);
        ui->ClosePopup(popup);
        // The same popup is reopened by the next row, so closing gets a second to finish first.
        StepSeconds(1.0f);
    }
    configuration->NoAdsOffer.Config().CloseButtonDelay = 2.0f;
    ui->OpenPopup<NoAdsOfferPopup>();
    // 0.35 s past the 2 s delay is halfway through the fade. The wide bounds accept different
    // easing curves but not a jump straight to full alpha.
    StepSeconds(2.35f);
    EXPECT_GT(popup->_closeButtonCanvasGroup->alpha(), 0.1f);
    EXPECT_LT(popup->_closeButtonCanvasGroup->alpha(), 0.9f) << "fading in over 0.7 s";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(popup->_closeButtonCanvasGroup->alpha(), 1.0f);
    ui->ClosePopup(popup);
    StepSeconds(0.5f);
    ui->OpenPopup<NoAdsOfferPopup>();
    ui->ClosePopup(popup);
    // 2.5 s outlasts the 2 s delay, so a timer left running by the closed popup would have shown
    // the button by now.
    StepSeconds(2.5f);
    EXPECT_FALSE(CloseShown()) << "closed before its delay: nothing at the delay";
}

TEST_F(NoAdsOfferTest, BuyingThroughTheKitsButtonClosesThePopupAndHidesTheOffer) {
    EXPECT_TRUE(button->gameObject().activeSelf());
    button->OnClick();
    StepFrames(1);
    ASSERT_EQ(ui->CurrentPopup(), popup);
    popup->_noAdsButton->onClick.Raise();
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CompletePendingPurchase());
    StepSeconds(1.0f);
    EXPECT_TRUE(KelmorTarvo::Kit().GetAds().AreAdsOff());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(NoAdsOfferTest, PurchasesSwitchedOffHideTheButton) {
    KelmorTarvo::Kit().Settings().purchasesEnabled = false;
    // The button was already started with the earlier settings, so the changed ones are assigned
    // to it before the check is called directly.
    button->_settings = KelmorTarvo::Kit().Settings();
    button->CheckOfferAvailability();
    // EXPECT rather than ASSERT: after a failure the test still runs on to the line that switches
    // purchases back on.
    EXPECT_FALSE(button->gameObject().activeSelf());
    KelmorTarvo::Kit().Settings().purchasesEnabled = true;
}

}  // namespace
