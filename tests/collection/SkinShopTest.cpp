/*
 * Checks the shop's preview of models and the skin shop screen. For the preview, the fixture wires
 * three spawn points, a camera and a shadow while the object is off; SetFocus then picks the kind,
 * which moves the camera and decides which spinner may turn and whether the glider bobs. Models
 * come in through the Initialize calls and leave on the countdown event. For the screen, a
 * catalogue is loaded first and the grid's contents are read back as names after tab changes. The
 * shop's switch must be set before either component is activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "collection/RotateWithMouse.h"
#include "platform/input/InputSystem.h"
#include "collection/ShopItemsPreviewManager.h"
#include "collection/SkinShopScreen.h"
#include "core/EventBus.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollGrid.h"
#include "tests/cards/CardsFixture.h"
#include "tests/core/SoundEffectsFixture.h"

namespace {

using cards_testing::CardData;
using cards_testing::CardsTest;
using engine::Vector3;

// The preview over three spawn points and a camera, with the skin shop on.
class ShopItemsPreviewTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // Set before the preview is activated: with the shop off it hides its container and
        // attaches no events, as the last preview test shows.
        features->SkinShop.Config().IsEnabled = true;
        auto config = std::make_shared<ShopItemsPreviewConfiguration>();
        // Each entry gives a kind's camera position, camera rotation and item scale. The scales
        // differ (1, 1.25, 1.5) so that a model sized by the wrong entry is noticed. Currency is
        // left out on purpose to reach the default pose.
        config->skinShopCameraSettings = {
            {CardType::Character, Vector3(0.0f, 1.0f, -4.0f), Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f)},
            {CardType::Floatie, Vector3(2.0f, 1.0f, -3.0f), Vector3(20.0f, 0.0f, 0.0f), Vector3(1.25f)},
            {CardType::Glider, Vector3(-2.0f, 2.0f, -3.0f), Vector3(15.0f, 0.0f, 0.0f), Vector3(1.5f)}};
        engine::GameObject& object = CreateObject("Preview");
        object.SetActive(false);
        preview = &object.AddComponent<ShopItemsPreviewManager>();
        preview->config = config;
        engine::GameObject& container = CreateObject("Container", &object.transform());
        preview->container = &container;
        preview->previewCam = &CreateObject("Camera", &container.transform()).AddComponent<engine::render::Camera>();
        // Puts a spinner on every spawn point. The fixture never assigns the preview's three
        // RotateWithMouse fields; the preview has to find them from these points by itself.
        auto spawn = [&](const char* name) {
            engine::GameObject& point = CreateObject(name, &container.transform());
            point.AddComponent<RotateWithMouse>();
            return &point.transform();
        };
        preview->characterSpawnTransform = spawn("Character");
        preview->floatieSpawnTransform = spawn("Floatie");
        preview->gliderSpawnTransform = spawn("Glider");
        engine::GameObject& shadow = CreateObject("GliderShadow", &container.transform());
        // A scale other than 1 shows that the bob shrinks the shadow relative to its own size.
        shadow.transform().SetLocalScale(Vector3(0.8f));
        preview->gliderShadowTransform = &shadow.transform();
        preview->shadows.emplace_back(&shadow.AddComponent<engine::render::SpriteRenderer>());
        // Activation comes after all wiring, and the frame that follows lets the preview finish
        // starting before a test touches it.
        object.SetActive(true);
        StepFrames(1);
    }

    // The child is there to show that the layer change reaches below the root of the model.
    engine::GameObject& Glider() {
        engine::GameObject& glider = CreateObject("GliderModel");
        CreateObject("Wing", &glider.transform());
        return glider;
    }

    ShopItemsPreviewManager* preview = nullptr;
};

TEST_F(ShopItemsPreviewTest, TheCameraGoesToEachKindsPoseAndOnlyThatKindSpins) {
    ASSERT_TRUE(preview->floatieRotateWithMouse);
    const engine::Transform& camera = preview->previewCam->transform();
    // Every pass changes the kind, so the camera really travels each time and has 0.6 s to arrive.
    for (const CardType type : {CardType::Floatie, CardType::Glider, CardType::Character}) {
        SCOPED_TRACE(static_cast<int>(type));
        preview->SetFocus(type);
        StepSeconds(0.6f);
        const SkinShopCameraSettings& pose = preview->config->GetSkinShopCameraSettings(type);
        EXPECT_NEAR(glm::distance(camera.localPosition(), pose.CameraPosition), 0.0f, 1e-3f);
        EXPECT_NEAR(camera.localEulerAngles().x, pose.CameraRotation.x, 1e-2f);
        EXPECT_EQ(preview->characterRotateWithMouse->IsEnabled(), type == CardType::Character);
        EXPECT_EQ(preview->floatieRotateWithMouse->IsEnabled(), type == CardType::Floatie);
        EXPECT_EQ(preview->gliderRotateWithMouse->IsEnabled(), type == CardType::Glider);
        // By the end of the move the shadow must be back at its configured alpha.
        EXPECT_FLOAT_EQ(preview->shadows[0]->color().a, preview->config->ShopPreviewShadowColor().a);
    }
    // A kind without an entry takes the default pose.
    EXPECT_EQ(&preview->config->GetSkinShopCameraSettings(CardType::Currency),
              &preview->config->defaultSkinShopCameraSettings);
}

TEST_F(ShopItemsPreviewTest, ModelsGoOnThePreviewLayerOnceAndAreDroppedByTheCountdown) {
    engine::GameObject& glider = Glider();
    engine::GameObject& floatie = CreateObject("FloatieModel");
    // Already on the target layer, so the preview has nothing to change and must not log. The
    // glider starts elsewhere and is logged once for each object, root and wing.
    floatie.SetLayer(preview->shopLayerMaskID);
    preview->InitializeGlider(&glider, false);
    preview->InitializeFloatie(&floatie, false);
    EXPECT_EQ(glider.layer(), 15);
    EXPECT_EQ(glider.transform().GetChild(0)->gameObject().layer(), 15);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Change layer for : GliderModel"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Change layer for : Wing"));
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "Change layer for : FloatieModel")) << "already on the layer";
    // The model is hung under its kind's spawn point, so it turns with the spinner there.
    EXPECT_EQ(glider.transform().parent(), preview->gliderSpawnTransform.get());
    // Both pop in from 0.15 of their item scale, whatever the flag.
    EXPECT_NEAR(floatie.transform().localScale().x, 1.25f * 0.15f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_NEAR(floatie.transform().localScale().x, 1.25f, 1e-4f);
    EXPECT_NEAR(glider.transform().localScale().x, 1.5f, 1e-4f);

    // The event drops both models; the frame after it lets the removal take effect before the
    // handles are tested.
    EventBus::OnCountDownStart->Raise();
    StepFrames(1);
    EXPECT_FALSE(preview->currentGlider);
    EXPECT_FALSE(preview->currentFloatie);
}

TEST_F(ShopItemsPreviewTest, TheGliderBobsOutsideItsTabButNotOnTheStepThatLeavesIt) {
    engine::GameObject& glider = Glider();
    preview->InitializeGlider(&glider, false);
    EXPECT_TRUE(engine::tween::IsTweening(glider.transform())) << "bobbing behind the main menu";
    preview->SetFocus(CardType::Glider);
    EXPECT_FALSE(engine::tween::IsTweening(glider.transform()));
    // Whether to bob is decided before the new tab is stored. Going from Glider to Character still
    // sees Glider as current and stays still; the next step, to Floatie, sees Character and starts
    // the bob.
    preview->SetFocus(CardType::Character);
    EXPECT_FALSE(engine::tween::IsTweening(glider.transform())) << "evaluated with the glider tab still current";
    preview->SetFocus(CardType::Floatie);
    EXPECT_TRUE(engine::tween::IsTweening(glider.transform()));
    // After 2 s the glider is at the top of its bob, 0.2 up, and the shadow at its smallest: 0.8 *
    // 0.65 = 0.52.
    StepSeconds(2.0f);
    EXPECT_NEAR(glider.transform().localPosition().y, 0.2f, 1e-3f);
    EXPECT_NEAR(preview->gliderShadowTransform->localScale().x, 0.8f * 0.65f, 1e-3f);
}

TEST_F(ShopItemsPreviewTest, TheCameraSoundPlaysOnlyWhenTheKindChanges) {
    auto& system = core_testing::AddSoundEffects(*this, "swoosh", preview->config->CameraMovementSFX());
    // The first focus counts as a change even though it asks for Character, the second moves to
    // Floatie, and the repeat is silent: two sounds for three calls.
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Floatie}) {
        preview->SetFocus(type);
        StepSeconds(1.0f);
    }
    EXPECT_EQ(system.playLog().size(), 2u);
}

TEST_F(ShopItemsPreviewTest, TheFirstShopViewInitialisesThePreviewAndLeavingItResetsTheSpinners) {
    EXPECT_FALSE(preview->IsInitialized()) << "nothing announces the menu to the preview";
    preview->SetShopView(true);
    EXPECT_TRUE(preview->IsInitialized());
    preview->SetFocus(CardType::Floatie);
    // The touch and the active spinner are both set up so that leaving the shop has something to
    // clear.
    preview->SetTouchingPreviewZone(true);
    preview->SetShopView(false);
    EXPECT_FALSE(preview->IsTouchingPreviewZone());
    EXPECT_FALSE(preview->floatieRotateWithMouse->IsEnabled());
}

TEST_F(ShopItemsPreviewTest, ACharacterPopsInOnlyForAChangedSelection) {
    engine::GameObject& skin = CreateObject("Skin");
    // The same skin is given twice and only the flag differs. Without it the copy stands at full
    // size at once; with it the copy starts at 0.15 of the character scale of 1. Nothing is
    // stepped in between, so the starting size is what gets measured.
    for (const bool showcase : {false, true}) {
        SCOPED_TRACE(showcase);
        preview->InitializeCharacter(&skin, showcase);
        ASSERT_TRUE(preview->CurrentCharacter());
        EXPECT_EQ(preview->CurrentCharacter()->transform().parent(), preview->characterSpawnTransform.get());
        EXPECT_NEAR(preview->CurrentCharacter()->transform().localScale().x, showcase ? 0.15f : 1.0f, 1e-4f);
    }
    EXPECT_EQ(skin.layer(), 0) << "the copy goes on the preview layer, not the given model";
}

TEST_F(ShopItemsPreviewTest, AFlickOnReleaseSpinsAgainstTheSwipe) {
    RotateWithMouse& spinner = *preview->characterRotateWithMouse;
    // A force of 40 over 1 s turns the item by -40 degrees, which reads back as 360 - 40 = 320.
    // The 1.1 s step runs past the end of the turn.
    spinner.RotateWithForce(40.0f, 1.0f);
    StepSeconds(1.1f);
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, 320.0f, 1e-2f);
    // No time is stepped after this call, so the rotation must be back at 0 immediately.
    spinner.ResetRotation(true);
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ShopItemsPreviewTest, ASwipeReleasedOnThePreviewZoneSpinsTheItemAgainstItAndEndsTheTouch) {
    preview->SetFocus(CardType::Character);
    StepSeconds(1.1f);
    auto& input = world().Service<engine::input::InputSystem>();
    // The zone flag must be up before the press, since only a swipe that belongs to the preview
    // may turn the item.
    preview->SetTouchingPreviewZone(true);
    input.PressMouse(0, engine::Vector2(100.0f, 500.0f));
    StepFrames(1);
    // 40 pixels to the right in the frame of the release: no drag step, the whole swipe is the flick.
    input.ReleaseMouse(0, engine::Vector2(140.0f, 500.0f));
    // Press at x = 100 and release at x = 140 give a swipe of 40, hence the same 320 degrees as a
    // direct flick of that force. The touch flag is cleared in the release frame, before the spin
    // has finished.
    StepFrames(1);
    EXPECT_FALSE(preview->IsTouchingPreviewZone());
    StepSeconds(1.1f);
    EXPECT_NEAR(preview->characterSpawnTransform->localEulerAngles().y, 320.0f, 1e-2f);
}

// Uses the plain card fixture, which leaves the shop off. Only the container is wired: the
// disabled path has to work without configuration, camera or spawn points.
TEST_F(CardsTest, WithTheSkinShopOffThePreviewStaysHiddenAndDeaf) {
    engine::GameObject& object = CreateObject("OffPreview");
    object.SetActive(false);
    auto& off = object.AddComponent<ShopItemsPreviewManager>();
    engine::GameObject& container = CreateObject("OffContainer", &object.transform());
    off.container = &container;
    object.SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(container.activeSelf());
    // With the shop on this event would matter to the preview; here raising it must change
    // nothing.
    EventBus::OnMainMenuShow->Raise();
    EXPECT_FALSE(off.IsInitialized()) << "no event is attached";
}

// ---- the skin shop screen ----

inline const char* const kSortCatalogue = R"({
  "_characters": [
    {"_name": "zed", "_id": "z", "_viewId": "Sunny", "_rarity": 3},
    {"_name": "Zed", "_id": "Z", "_viewId": "Sunny", "_rarity": 3},
    {"_name": "Coral", "_id": "b", "_viewId": "Coral", "_rarity": 2},
    {"_name": "Anchor", "_id": "a", "_viewId": "Coral", "_rarity": 2},
    {"_name": "Marlin", "_id": "c", "_viewId": "Coral", "_rarity": 2, "_defaultCardCount": 1},
    {"_name": "Sunny", "_id": "s", "_viewId": "Sunny", "_rarity": 1, "_defaultCardCount": 1}
  ],
  "_floaties": [{"_name": "Ring", "_id": "r", "_viewId": "Ring", "_rarity": 1, "_defaultCardCount": 1}],
  "_gliders": [{"_name": "Kite", "_id": "k", "_viewId": "Kite", "_rarity": 2, "_defaultCardCount": 1}]
})";

class SkinShopScreenTest : public CardsTest {
protected:
    // Names in grid order, which is what the sort tests compare. The cast is unchecked, so the
    // grid must hold nothing but CardData items.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& item : grid->items()) names.push_back(static_cast<const CardData&>(*item).Settings().name);
        return names;
    }

    // The order is fixed: the switch, then the catalogue, then the screen, which fills the grid
    // from the loaded cards when it starts. If the screen removes itself during the frame stepped
    // here, neither the returned reference nor the screen pointer may be used afterwards.
    SkinShopScreen& MakeScreen() {
        features->SkinShop.Config().IsEnabled = true;
        StartManager(Catalogue(kSortCatalogue));
        engine::GameObject& object = CreateObject("SkinShop");
        object.SetActive(false);
        screen = &object.AddComponent<SkinShopScreen>();
        grid = &CreateObject("Grid", &object.transform()).AddComponent<engine::ui::ScrollGrid>();
        screen->cardsScrollRect = grid;
        object.SetActive(true);
        StepFrames(1);
        return *screen;
    }

    SkinShopScreen* screen = nullptr;
    engine::ui::ScrollGrid* grid = nullptr;
};

TEST_F(SkinShopScreenTest, CardsSortUnlockedFirstThenByRarityThenOrdinalName) {
    MakeScreen();
    // Marlin and Sunny lead because a default card count of 1 unlocks them, Marlin first by its
    // higher rarity. Among the locked cards rarity 3 precedes 2, and equal ones go by character
    // code: 'Z' (90) comes before 'z' (122), then Anchor before Coral.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Marlin", "Sunny", "Zed", "zed", "Anchor", "Coral"}));
    screen->OnRarityTabActivated(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Marlin", "Anchor", "Coral"}));
    // Kite has rarity 2, so it shows whether or not the rarity filter set above is still in force.
    screen->OnItemTabActivated(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Kite"}));
}

TEST_F(SkinShopScreenTest, AGliderChosenElsewhereOpensTheGliderTabOnce) {
    MakeScreen();
    screen->OnRarityTabActivated(3);
    screen->OnCardSelected(Card("glider_1"));
    EXPECT_EQ(screen->lastSelectedType, 2);
    // Opening uses up the remembered kind and clears the rarity filter set to 3 above. The second
    // opening therefore falls back to tab 0.
    screen->Open(false, nullptr);
    EXPECT_EQ(screen->itemTabIndex, 2);
    EXPECT_EQ(screen->rarityTabIndex, 0) << "back to every rarity";
    screen->Close(false, nullptr);
    screen->Open(false, nullptr);
    EXPECT_EQ(screen->itemTabIndex, 0);
}

TEST_F(SkinShopScreenTest, BeforeItsFirstLevelTheScreenRemovesItselfWhileTheRecordStillAnswers) {
    // The player is at level 1 and the shop first appears at 5. Both values must be set before
    // MakeScreen, because the screen decides while starting.
    FeatureManager::Initialize([] { return 1; });
    auto& record = features->SkinShop.Config();
    record.FirstTimeAppearance = 5;
    record.UseCardUpgrade = true;
    MakeScreen();
    // Passing true includes inactive objects, so a null result means that the screen is gone and
    // not merely hidden.
    EXPECT_EQ(engine::Object::FindObjectOfType<SkinShopScreen>(true), nullptr);
    EXPECT_TRUE(record.IsUseCardUpgrade());
}

// The conversions are static and need no fixture. Valid kind indices end at 2, and Currency has no
// tab. ADD_FAILURE is reached only if nothing is thrown, and the message must be exactly the
// argument's name.
TEST(SkinShopIndices, OutOfRangeValuesNameTheirArgument) {
    EXPECT_EQ(SkinShopScreen::GetSelectedType(2), CardType::Glider);
    EXPECT_EQ(SkinShopScreen::GetSelectedRarity(3), CardRarity::Epic);
    EXPECT_EQ(SkinShopScreen::GetSelectedTypeInt(CardType::Floatie), 1);
    try {
        SkinShopScreen::GetSelectedType(3);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "index");
    }
    try {
        SkinShopScreen::GetSelectedTypeInt(CardType::Currency);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "cardType");
    }
}

}  // namespace
