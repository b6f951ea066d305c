/*
 * Flips the debug switches on the two console pages and checks the managers behind them: batching,
 * the water material, the bot count and the tube colour. The fixture creates the managers and adds
 * the pages without showing either, because building a page can itself change a manager. Each test
 * therefore shows its page when it is ready and then works through operation paths. For the bot
 * count and the tube colour, -1 stands for no override.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/ColorManager.h"
#include "course/Environment3DOptimizer.h"
#include "course/WaterAnimation.h"
#include "debug/CheatsManager.h"
#include "debug/CheatsMenu.h"
#include "debug/DebugConsoleSettings.h"
#include "debug/UACustomizationManager.h"
#include "debug/UACustomizationMenu.h"
#include "platform/console/PageConsole.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "race/BotManager.h"

namespace {

using engine::render::Material;

// The switches as the two console pages show them, over the managers they reach.
class DebugSwitchesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        DebugConsoleSettings::SetEnabled(true);
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        colors = &CreateObject("ColorManager").AddComponent<ColorManager>();
        // The list is emptied and refilled with three materials so that the colour indexes run
        // from 0 to 2, which the stepping test counts on.
        colors->TubeMaterials.clear();
        for (int i = 0; i < 3; ++i) colors->TubeMaterials.push_back(Material::Create("Standard"));
        // Both water materials are distinct objects, so the tests can tell by pointer which one a
        // surface has.
        colors->WaterMaterial = Material::Create("Water");
        colors->WaterAnimatedMaterial = Material::Create("AnimatedWater");
        bots = &CreateObject("BotManager").AddComponent<BotManager>();
        optimizer = &CreateObject("Optimizer").AddComponent<Environment3DOptimizer>();
        engine::GameObject& debug = CreateObject("CheatsManager");
        debug.AddComponent<CheatsManager>();
        ua = &debug.AddComponent<UACustomizationManager>();
        console.AddPage(std::make_shared<CheatsMenu>());
        console.AddPage(std::make_shared<UACustomizationMenu>());
    }

    engine::console::PageConsole console;

    // The FeatureManager holds this same object, so a test can change the remote settings in place
    // after SetUp.
    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    ColorManager* colors = nullptr;
    BotManager* bots = nullptr;
    Environment3DOptimizer* optimizer = nullptr;
    UACustomizationManager* ua = nullptr;
};

TEST_F(DebugSwitchesTest, NothingChangesUntilThePageIsBuiltWhichForcesBatchingToItsRemoteValue) {
    // The pages have been added but not shown, so every switch must still be at its starting
    // value.
    EXPECT_FALSE(*CheatsMenu::IWaterShaderEnabled);
    EXPECT_FALSE(optimizer->_isCheatEnabled);
    EXPECT_EQ(ColorManager::Instance()->ColorIndexOverride(), -1);
    EXPECT_EQ(ua->BotsCountOverride(), -1);

    // The remote settings have to be in place before the page is shown, since building it copies
    // them into the batching toggle and forces the optimizer to match.
    configuration->PerformanceConfig.Config().IsEnabled = true;
    configuration->PerformanceConfig.Config().IsRuntimeBatchingEnabled = true;
    ASSERT_TRUE(console.Show("Cheats"));
    EXPECT_TRUE(console.Find("Performance Tests/Enable Runtime Batching")->IsOn()) << "set to the remote switch";
    EXPECT_TRUE(optimizer->_isCheatEnabled);
    EXPECT_FALSE(console.Find("Performance Tests/Enable Water Animation Shader")->IsOn());
    // The forced value has to win over the remote one in both directions. Here it is off while the
    // remote settings are on; below it is on while the remote feature is off.
    ASSERT_TRUE(console.SetToggle("Performance Tests/Enable Runtime Batching", false));
    EXPECT_FALSE(optimizer->IsEnabled());
    ASSERT_TRUE(console.SetToggle("Performance Tests/Enable Runtime Batching", true));
    configuration->PerformanceConfig.Config().IsEnabled = false;
    EXPECT_TRUE(optimizer->IsEnabled());
}

TEST_F(DebugSwitchesTest, TheWaterShaderSwitchGivesEverySurfaceTheAnimatedMaterialAndStopsItsScroll) {
    // One surface sits under an inactive parent, so a switch that looked only at active objects
    // would miss it.
    engine::GameObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    std::vector<engine::render::MeshRenderer*> surfaces;
    // The null parent puts the first surface at the top level; the second goes under the hidden
    // object. The null needs its cast so that both entries of the list have the same type.
    for (engine::Transform* parent : {static_cast<engine::Transform*>(nullptr), &hidden.transform()}) {
        engine::GameObject& object = CreateObject("Water", parent);
        surfaces.push_back(&object.AddComponent<engine::render::MeshRenderer>());
        object.AddComponent<WaterAnimation>();
    }
    // Only the active surface is checked before the switch is used. After the switch goes off
    // again, both must have the plain material.
    EXPECT_EQ(surfaces[0]->sharedMaterial(), colors->WaterMaterial);
    ASSERT_TRUE(console.Show("Cheats"));
    ASSERT_TRUE(console.SetToggle("Performance Tests/Enable Water Animation Shader", true));
    EXPECT_TRUE(*CheatsMenu::IWaterShaderEnabled);
    for (auto* surface : surfaces) EXPECT_EQ(surface->sharedMaterial(), colors->WaterAnimatedMaterial);
    // The offset is read after the switch, so the ten frames that follow would show any scrolling
    // WaterAnimation still did on the shared material.
    const engine::Vector2 offset = colors->WaterAnimatedMaterial->mainTextureOffset();
    StepFrames(10);
    EXPECT_EQ(colors->WaterAnimatedMaterial->mainTextureOffset(), offset) << "the animated material moves by itself";

    ASSERT_TRUE(console.SetToggle("Performance Tests/Enable Water Animation Shader", false));
    for (auto* surface : surfaces) EXPECT_EQ(surface->sharedMaterial(), colors->WaterMaterial);
}

TEST_F(DebugSwitchesTest, BotCountOverrideReachesTheRosterAndResets) {
    ASSERT_TRUE(console.Show("UA Customization"));
    struct Step {
        const char* path;
        const char* text;  // null: a press
        int expected;
    };
    // The steps build on each other. "four" is refused and leaves the 4 from the step before,
    // while 0 is a real override and not a reset. Blank text gives -1, and -2 is stored as it is.
    // The last step starts from -2, so the reset has something to change.
    const Step steps[] = {{"Levels/Set Bots Count", "100", 100}, {"Levels/Set Bots Count", "4", 4},
                          {"Levels/Set Bots Count", "four", 4},  {"Levels/Set Bots Count", "0", 0},
                          {"Levels/Set Bots Count", "", -1},     {"Levels/Set Bots Count", "-2", -2},
                          {"Levels/Reset Bots Count", nullptr, -1}};
    for (const Step& step : steps) {
        // A null text selects a press, as an empty string is itself a valid submission with its
        // own meaning.
        ASSERT_TRUE(step.text ? console.Submit(step.path, step.text) : console.Press(step.path)) << step.path;
        EXPECT_EQ(ua->BotsCountOverride(), step.expected) << step.path << " " << (step.text ? step.text : "");
    }
}

// Stepping the tube colour wraps around the palette both ways; from no override the next step
// takes the first colour and the previous step the last.
TEST_F(DebugSwitchesTest, TubeColourStepsWrapAroundThePalette) {
    struct Step {
        const char* operation;
        int expected;
    };
    // Each step starts from the index the one before it left. With three colours, Next goes from 2
    // to 0 and Previous from 0 to 2. Previous from -1 must also give 2, where plain modulo
    // arithmetic, (-1 - 1 + 3) % 3, would give 1.
    const Step steps[] = {{"Next Tube Color", 0},     {"Next Tube Color", 1},  {"Next Tube Color", 2},
                          {"Next Tube Color", 0},     {"Previous Tube Color", 2}, {"Reset Tube Color", -1},
                          {"Previous Tube Color", 2}, {"Previous Tube Color", 1}, {"Reset Tube Color", -1}};
    ASSERT_TRUE(console.Show("UA Customization"));
    for (const Step& step : steps) {
        ASSERT_TRUE(console.Press(std::string("Levels/") + step.operation)) << step.operation;
        EXPECT_EQ(colors->ColorIndexOverride(), step.expected) << step.operation;
    }
}

}  // namespace
