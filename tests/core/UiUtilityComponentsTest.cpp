/*
 * Tests UI helpers that grey out a panel, fit a height to the canvas, safe area or banner, and run
 * a rewarded-video button. Objects are built under the menu fixture's root, and some stay inactive
 * until their component's fields are filled, so that the component starts with them in place.
 * Changes to the canvas or a newly loaded video are checked after stepping frames. The button
 * tests extend the first fixture with a ready-made button and helpers that read its icon and grey
 * state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/components/AdjustRectTransformHeight.h"
#include "core/components/Grayscale.h"
#include "core/components/PremiumHeightSetter.h"
#include "core/components/RVButton.h"
#include "core/currency/TransactionPlacement.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "platform/device/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/ui/ShineEffect.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Trevant::Common::Utils::AdjustRectTransformHeight;
using Trevant::Common::Utils::Grayscale;
using Trevant::Common::Utils::PremiumHeightSetter;
using Trevant::Common::Utils::RVButton;
using Trevant::UISystem::Building::NamedSprite;
using Trevant::UISystem::Building::UiObject;

class UiUtilityComponentsTest : public ui_test::MenuTest {
protected:
    engine::ui::RectTransform& Rect(const char* name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        auto& rect = *UiObject(name, parent ? parent : root).GetComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(UiUtilityComponentsTest, GrayscaleGreysTheRootsReversiblyAndRevertMakesEverythingInteractable) {
    engine::GameObject& panel = UiObject("Panel", root);
    auto& image = UiObject("Icon", &panel).AddComponent<engine::ui::Image>();
    auto& shine = image.gameObject().AddComponent<engine::ui::ShineEffect>();
    engine::GameObject& buttonObject = UiObject("Buy", &panel);
    buttonObject.AddComponent<engine::ui::Image>();
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    // Off from the start, so the test can tell that Revert switches the button on instead of
    // restoring its earlier state.
    button.SetInteractable(false);
    auto& text = UiObject("Price", &buttonObject).AddComponent<engine::ui::TextLabel>();
    text.SetColor(engine::Color::green());
    text.gameObject().SetActive(false);  // hidden ones are greyed too
    // Lies under the greyed panel but is listed as an exception below, so it must not get the grey
    // material.
    auto& kept = UiObject("Badge", &panel).AddComponent<engine::ui::Image>();
    engine::GameObject& lock = UiObject("Lock", root);
    lock.SetActive(false);
    engine::GameObject& price = UiObject("Tag", root);

    Grayscale& grey = CreateObject("Grey").AddComponent<Grayscale>();
    grey.material = engine::render::Material::Create("UI/Grayscale");
    grey.roots = {engine::Ref(panel.GetComponent<engine::ui::RectTransform>())};
    grey.exceptions = {engine::Ref<engine::ui::Graphic>(&kept)};
    grey.objectsToEnable = {engine::Ref(&lock)};
    grey.objectsToDisable = {engine::Ref(&price)};

    grey.Apply(true);
    EXPECT_TRUE(grey.IsApplied());
    EXPECT_EQ(text.color(), grey.TextColor);
    EXPECT_EQ(image.material(), grey.material);
    EXPECT_FALSE(kept.hasCustomMaterial());
    EXPECT_FALSE(shine.enabled());
    EXPECT_FALSE(button.interactable());  // kept as it was
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_FALSE(price.activeSelf());
    // If the second Apply did its work again, this blue would turn grey. Revert must then bring
    // back green, the colour from before the first Apply, and not the blue set in between.
    text.SetColor(engine::Color::blue());
    grey.Apply(false);  // already applied: nothing
    EXPECT_EQ(text.color(), engine::Color::blue());

    grey.Revert();
    EXPECT_FALSE(grey.IsApplied());
    EXPECT_EQ(text.color(), engine::Color::green());
    EXPECT_FALSE(image.hasCustomMaterial());
    EXPECT_TRUE(shine.enabled());
    EXPECT_TRUE(button.interactable());
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_TRUE(price.activeSelf());
    // A second Revert with nothing applied leaves the objects as they are.
    grey.Revert();
    EXPECT_TRUE(price.activeSelf());

    // Apply works again after a revert. The button is interactable this time, so the check shows
    // that greying itself blocks it, which the first Apply could not.
    grey.Apply(false);
    EXPECT_FALSE(button.interactable());
}

TEST_F(UiUtilityComponentsTest, HeightFollowsTheCanvasAndTheSafeAreaAndTheGridTakesCardUpgradeCells) {
    configuration->SkinShop.Config().IsEnabled = true;
    configuration->SkinShop.Config().UseCardUpgrade = true;
    auto& canvas = Rect("Canvas", {1080.0f, 2400.0f});
    auto& safe = Rect("Safe", {1080.0f, 2300.0f});
    struct Case {
        bool withSafeArea;
        float height;
    };
    // The base height of 300 grows with the canvas measured against 1920: 300 * 2400 / 1920 = 375.
    // With a safe area 100 shorter than the canvas, 50 comes off, leaving 325.
    for (const Case c : {Case{false, 375.0f}, Case{true, 325.0f}}) {
        engine::GameObject& object = UiObject("List", root);
        // Kept inactive while the fields are filled, because the height is already adjusted when
        // the object becomes active, before a frame is stepped.
        object.SetActive(false);
        object.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({500.0f, 300.0f});
        auto& grid = object.AddComponent<engine::ui::GridLayoutGroup>();
        auto& adjust = object.AddComponent<AdjustRectTransformHeight>();
        adjust.canvasRectTransform = engine::Ref(&canvas);
        if (c.withSafeArea) adjust.safeAreaRectTransform = engine::Ref(&safe);
        adjust.gridLayoutGroup = engine::Ref(&grid);
        object.SetActive(true);
        const auto* rect = object.GetComponent<engine::ui::RectTransform>();
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.height) << c.withSafeArea;
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, 500.0f);
        // The cell height is the same in both cases: the safe area changes the list's height but
        // not its cells.
        EXPECT_FLOAT_EQ(grid.cellSize().y, 505.0f);
        // Both cases share the canvas, so only the last one goes on to grow it; growing it earlier
        // would spoil the expected 325.
        if (!c.withSafeArea) continue;
        // The canvas grows: adjusted on the next frame.
        canvas.SetSizeDelta({1080.0f, 3000.0f});
        safe.SetSizeDelta({1080.0f, 2900.0f});
        StepFrames(1);
        // The result is 468.75 - 50 = 418.75. The scale applies to the original 300, since scaling
        // the already adjusted 325 would compound the change at each resize.
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, 300.0f * 3000.0f / 1920.0f - 50.0f);
    }
}

TEST_F(UiUtilityComponentsTest, PremiumHeightLowersTheBottomWhenTheBannerShowsOnlyInRaces) {
    struct Case {
        bool bannerInRacesOnly;
        bool notch;
        float bottom;
    };
    // With the banner limited to races, the notch lowers the bottom from 280 to 270. Without that
    // limit, the notched case sits at 430.
    for (const Case c : {Case{false, true, 430.0f}, Case{true, false, 280.0f}, Case{true, true, 270.0f}}) {
        ResetWorld();
        // The menu set-up is repeated by hand after the reset, as root and configuration are used
        // again below and must belong to the new world.
        SetUp();
        world().Service<engine::device::Application>().SetPlatform(engine::device::RuntimePlatform::Android);
        if (c.notch) world().Service<engine::input::InputSystem>().SetSafeArea({0, 0, 1080, 1850});
        configuration->BannerGamePlayOnly.Config().IsEnabled = c.bannerInRacesOnly;
        auto& rect = Rect("Content", {100.0f, 100.0f});
        // The 12 is there to show that the component sets only y and leaves x alone.
        rect.SetOffsetMin({12.0f, 0.0f});
        rect.gameObject().AddComponent<PremiumHeightSetter>();
        StepFrames(1);
        EXPECT_FLOAT_EQ(rect.offsetMin().y, c.bottom) << c.bannerInRacesOnly << c.notch;
        EXPECT_FLOAT_EQ(rect.offsetMin().x, 12.0f);
    }
}

class RVButtonTest : public UiUtilityComponentsTest {
protected:
    // Fills the component's fields while the object is inactive, then activates it and steps a
    // frame so that it shows its first state. Ads and wallet should be arranged before the call.
    // It also sets icon, which the helpers below dereference, so they can be used only afterwards.
    RVButton& MakeButton() {
        engine::GameObject& object = UiObject("RV", root);
        object.SetActive(false);
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        icon = &UiObject("Icon", &object).AddComponent<engine::ui::Image>();
        // A resting tilt of 10 degrees lets a test see that the icon's own angle comes back after
        // spinning, and not zero.
        icon->transform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
        RVButton& button = object.AddComponent<RVButton>();
        button._rvImage = engine::Ref(icon);
        button._rvIcon = NamedSprite("rv");
        button._skipItIcon = NamedSprite("skipit");
        button._loadingIcon = NamedSprite("loading");
        button._placementId = "double_coins";
        object.SetActive(true);
        StepFrames(1);
        return button;
    }
    std::string Icon() const { return icon->sprite() ? icon->sprite()->name() : ""; }
    float IconAngle() const { return icon->transform().localEulerAngles().z; }
    // Needs all three signs at once: the button blocked and both its image and its icon at half
    // alpha. The exact comparison works because 0.5 has an exact float value.
    bool Greyed(const RVButton& button) const {
        return !button.GetComponent<engine::ui::Button>()->interactable() &&
               button.GetComponent<engine::ui::Image>()->alpha() == 0.5f && icon->alpha() == 0.5f;
    }

    // Not owned: it points to a component in the test world.
    engine::ui::Image* icon = nullptr;
};

TEST_F(RVButtonTest, WaitingForAVideoGreysTheButtonAndTicksTheLoadingIcon) {
    kit().GetAds().SetRewardedAvailable(false);
    RVButton& button = MakeButton();
    EXPECT_FALSE(button.IsAvailable());
    EXPECT_TRUE(Greyed(button));
    EXPECT_EQ(Icon(), "loading");
    StepSeconds(0.51);
    EXPECT_NEAR(IconAngle(), 180.0f, 1e-3f);  // -180, read back in [0, 360)
    // The spin counts from 0, not from the resting 10. Another 150 degrees the same way takes it
    // from -180 to -330, which reads as -330 + 360 = 30.
    StepSeconds(0.47);
    EXPECT_NEAR(IconAngle(), 30.0f, 1e-3f);  // -330

    kit().GetAds().RaiseRewardedVideoLoaded(true);
    StepFrames(2);
    EXPECT_TRUE(button.IsAvailable());
    EXPECT_FALSE(Greyed(button));
    EXPECT_EQ(Icon(), "rv");
    EXPECT_NEAR(IconAngle(), 10.0f, 1e-3f);
    // Long enough to show a spinner still at work, since one covered 150 degrees in 0.47 s above.
    StepSeconds(0.3);
    EXPECT_NEAR(IconAngle(), 10.0f, 1e-3f);  // the spinner ended
}

TEST_F(RVButtonTest, HeldSkipItsStandInForAVideoUntilTheyAreSpent) {
    kit().GetAds().SetRewardedAvailable(false);
    FeatureManager::Initialize([] { return 1; });  // the first race: flow level 0
    auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
    // Skip-its open at flow level 0, the level set up above, so the button may offer them from the
    // first race.
    flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
    CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    CurrencyManager& wallet = AddWallet();
    // Two are added so that spending one can show the button staying available while one is left.
    wallet.AddBalance(CurrencyType::SkipIts, 2, Tracking::TransactionPlacement::skipit);
    RVButton& button = MakeButton();
    EXPECT_TRUE(button.IsAvailable());
    EXPECT_EQ(Icon(), "skipit");
    wallet.RemoveBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::skipit);
    EXPECT_TRUE(button.IsAvailable());
    // No frame is stepped after either removal, so the button has to follow the balance at once.
    // The last one spent turns it back to waiting for a video.
    wallet.RemoveBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::skipit);
    EXPECT_FALSE(button.IsAvailable());
    EXPECT_TRUE(Greyed(button));
    EXPECT_EQ(Icon(), "loading");
    // A loaded video brings it back with the video icon.
    kit().GetAds().RaiseRewardedVideoLoaded(true);
    // The balance is 0 by now, so the button's return rests on the video alone.
    StepFrames(2);
    EXPECT_TRUE(button.IsAvailable());
    EXPECT_EQ(Icon(), "rv");
}

}  // namespace
