/*
 * Drives a ShowcaseCharacter through its Initialize calls, the event bus and stepped frames, and
 * checks where the shown objects, their shadows and the stage end up. Flags in `configuration`
 * select the menu under test and are set before Showcase() activates the object, so that they
 * already hold during its start-up. Removal and the pop-in take time, which is why the checks on
 * them come after a step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/ShowcaseCharacter.h"
#include "core/EventBus.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using engine::Vector3;

class ShowcaseCharacterTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        // The manager shares this object with the fixture, so a flag that a test changes later
        // still reaches the code under test.
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        configuration->SkinShop.Config().IsEnabled = false;
    }

    // Activates the component only after both shadow templates are assigned. The templates build
    // empty objects, which is enough because the tests read only their active state and transform.
    ShowcaseCharacter& Showcase() {
        engine::GameObject& object = CreateObject("Showcase");
        object.SetActive(false);
        auto& showcase = object.AddComponent<ShowcaseCharacter>();
        showcase.showcaseCharacterShadowTemplate = RegisterTemplate("CharacterShadow", [](engine::GameObject&) {});
        showcase.showcaseGliderShadowTemplate = RegisterTemplate("GliderShadow", [](engine::GameObject&) {});
        object.SetActive(true);
        return showcase;
    }

    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

TEST_F(ShowcaseCharacterTest, TheSkinIsCopiedOntoTheStageAndTheCountdownClearsIt) {
    ShowcaseCharacter& showcase = Showcase();
    engine::GameObject& skin = CreateObject("Skin");
    // With false there is no pop-in: the scale checked below is final without a frame being
    // stepped.
    showcase.InitializeCharacter(&skin, false);
    engine::GameObject* shown = showcase.currentCharacter.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &skin) << "the racer keeps its own model";
    EXPECT_EQ(shown->transform().parent(), &showcase.transform());
    // A local scale, relative to a stage that is itself scaled by 2.
    ExpectNear(shown->transform().localScale(), Vector3(ShowcaseCharacter::CharacterScale));
    ExpectNear(showcase.transform().position(), Vector3(5.0f, 0.1f, -3.7f));
    ExpectNear(showcase.transform().localScale(), Vector3(2.0f));
    ASSERT_TRUE(showcase.showcaseCharacterShadow);
    EXPECT_TRUE(showcase.showcaseCharacterShadow->activeSelf());

    EventBus::OnCountDownStart->Raise();
    EXPECT_FALSE(showcase._isActive);
    EXPECT_FALSE(showcase.showcaseCharacterShadow->activeSelf());
    // The flag and the shadow change during Raise itself, but the character is gone only after a
    // frame has passed.
    StepFrames(1);
    EXPECT_FALSE(showcase.currentCharacter);
}

TEST_F(ShowcaseCharacterTest, ANewGliderReplacesTheOldOneWithAPopIn) {
    ShowcaseCharacter& showcase = Showcase();
    engine::GameObject& first = CreateObject("Glider1");
    // Unlike the skin, a glider is not copied: the object handed over is itself scaled and shown,
    // and it gets no parent.
    showcase.InitializeGlider(&first, false);
    EXPECT_EQ(first.transform().parent(), nullptr);
    ExpectNear(first.transform().localScale(), Vector3(1.75f));
    EXPECT_FALSE(showcase.showcaseGliderShadow) << "the normal menu has no glider shadow";

    // A Ref turns false once its object is destroyed, so it can still be asked after the step,
    // when `first` must no longer be used.
    const engine::Ref<engine::GameObject> old(&first);
    engine::GameObject& second = CreateObject("Glider2");
    showcase.InitializeGlider(&second, true);
    StepFrames(1);
    EXPECT_FALSE(old) << "the old glider is gone";
    EXPECT_LT(second.transform().localScale().x, 1.75f) << "it pops in from 0.15 of its scale";
    // The scale grows from 0.15 * 1.75 = 0.2625 to 1.75, and has arrived after these 0.4 seconds.
    StepSeconds(0.4);
    ExpectNear(second.transform().localScale(), Vector3(1.75f));

    // No floatie selected: nothing is put in its place.
    showcase.InitializeFloatie(nullptr, true);
    EXPECT_FALSE(showcase.currentFloatie);
}

TEST_F(ShowcaseCharacterTest, TheNeutralMenuHidesTheCharacterShadowAndPulsesTheGliders) {
    // The neutral menu swaps the shadows of the normal one: the character's exists but is
    // inactive, and the glider's is created and shown. The stage also stands at another position.
    configuration->CupRoulette.Config().UseNeutralMainMenu = true;
    ShowcaseCharacter& showcase = Showcase();
    engine::GameObject& skin = CreateObject("Skin");
    showcase.InitializeCharacter(&skin, false);
    EXPECT_FALSE(showcase.showcaseCharacterShadow->activeSelf());
    ExpectNear(showcase.transform().position(), Vector3(5.28f, 0.1f, -4.52f));
    engine::GameObject& glider = CreateObject("Glider");
    showcase.InitializeGlider(&glider, false);
    ASSERT_TRUE(showcase.showcaseGliderShadow);
    EXPECT_TRUE(showcase.showcaseGliderShadow->activeSelf());
    ExpectNear(showcase.showcaseGliderShadow->transform().position(), Vector3(2.886f, 0.1f, -3.189f));
    StepSeconds(2.0);
    // The pulse depends on the time stepped so far, hence a tolerance of 0.01 instead of the 1e-4
    // used for fixed values.
    EXPECT_NEAR(showcase.showcaseGliderShadow->transform().localScale().x, 0.225f, 0.01f);
}

TEST_F(ShowcaseCharacterTest, WithTheSkinShopTheMenuEventsLeaveTheShowcaseAlone) {
    configuration->SkinShop.Config().IsEnabled = true;
    ShowcaseCharacter& showcase = Showcase();
    engine::GameObject& skin = CreateObject("Skin");
    showcase.InitializeCharacter(&skin, false);
    EventBus::OnCountDownStart->Raise();
    EXPECT_TRUE(showcase._isActive);
    // Without this step the last check would prove little, since a cleared character disappears
    // only with the next frame.
    StepFrames(1);
    EXPECT_TRUE(showcase.currentCharacter);
}

}  // namespace
