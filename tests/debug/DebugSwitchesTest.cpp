#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/ColorManager.h"
#include "course/Environment3DOptimizer.h"
#include "course/WaterAnimation.h"
#include "debug/CheatsMenu.h"
#include "debug/UACustomizationManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "race/BotManager.h"

namespace {

using engine::render::Material;

// The switches as the options console shows them, over the managers they reach.
class DebugSwitchesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        colors = &CreateObject("ColorManager").AddComponent<ColorManager>();
        colors->TubeMaterials.clear();
        for (int i = 0; i < 3; ++i) colors->TubeMaterials.push_back(Material::Create("Standard"));
        colors->WaterMaterial = Material::Create("Water");
        colors->WaterAnimatedMaterial = Material::Create("AnimatedWater");
        bots = &CreateObject("BotManager").AddComponent<BotManager>();
        optimizer = &CreateObject("Optimizer").AddComponent<Environment3DOptimizer>();
        engine::GameObject& debug = CreateObject("CheatsMenu");
        ua = &debug.AddComponent<UACustomizationManager>();
        cheats = &debug.AddComponent<CheatsMenu>();
    }

    engine::console::OptionsConsole& Console() { return cheats->Options(); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    ColorManager* colors = nullptr;
    BotManager* bots = nullptr;
    Environment3DOptimizer* optimizer = nullptr;
    UACustomizationManager* ua = nullptr;
    CheatsMenu* cheats = nullptr;
};

TEST_F(DebugSwitchesTest, TheConsoleListsTheSwitchesAndChangesNothingUntilOneIsSet) {
    EXPECT_EQ(Console().Categories(), (std::vector<std::string>{"Bots", "Levels", "Performance Tests"}));
    EXPECT_EQ(Console().Entries("Performance Tests"), (std::vector<std::string>{"RuntimeBatching", "WaterShader"}));
    EXPECT_FALSE(*CheatsMenu::IWaterShaderEnabled);
    EXPECT_FALSE(optimizer->_isCheatEnabled);
    EXPECT_EQ(ColorManager::Instance()->ColorIndexOverride(), -1);
    EXPECT_EQ(Console().GetValue("BotsCount"), "-1");

    configuration->PerformanceConfig.Config().IsEnabled = true;
    configuration->PerformanceConfig.Config().IsRuntimeBatchingEnabled = true;
    EXPECT_EQ(Console().GetValue("RuntimeBatching"), "True") << "the remote record decides until the switch is set";
    ASSERT_TRUE(Console().SetValue("RuntimeBatching", "false"));
    EXPECT_FALSE(optimizer->IsEnabled());
    ASSERT_TRUE(Console().SetValue("RuntimeBatching", "true"));
    configuration->PerformanceConfig.Config().IsEnabled = false;
    EXPECT_TRUE(optimizer->IsEnabled());
}

TEST_F(DebugSwitchesTest, TheWaterShaderSwitchGivesEverySurfaceTheAnimatedMaterialAndStopsItsScroll) {
    engine::GameObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    std::vector<engine::render::MeshRenderer*> surfaces;
    for (engine::Transform* parent : {static_cast<engine::Transform*>(nullptr), &hidden.transform()}) {
        engine::GameObject& object = CreateObject("Water", parent);
        surfaces.push_back(&object.AddComponent<engine::render::MeshRenderer>());
        object.AddComponent<WaterAnimation>();
    }
    EXPECT_EQ(surfaces[0]->sharedMaterial(), colors->WaterMaterial);
    ASSERT_TRUE(Console().SetValue("WaterShader", "true"));
    EXPECT_TRUE(*CheatsMenu::IWaterShaderEnabled);
    for (auto* surface : surfaces) EXPECT_EQ(surface->sharedMaterial(), colors->WaterAnimatedMaterial);
    const engine::Vector2 offset = colors->WaterAnimatedMaterial->mainTextureOffset();
    StepFrames(10);
    EXPECT_EQ(colors->WaterAnimatedMaterial->mainTextureOffset(), offset) << "the animated material moves by itself";

    ASSERT_TRUE(Console().SetValue("WaterShader", "false"));
    for (auto* surface : surfaces) EXPECT_EQ(surface->sharedMaterial(), colors->WaterMaterial);
}

TEST_F(DebugSwitchesTest, BotCountOverrideReachesTheRosterAndResets) {
    ASSERT_TRUE(Console().SetValue("BotsCount", "100"));
    EXPECT_EQ(ua->BotsCountOverride(), 64) << "clamped to the console's range";
    ASSERT_TRUE(Console().SetValue("BotsCount", "4"));
    EXPECT_EQ(Console().GetValue("BotsCount"), "4");
    ASSERT_TRUE(Console().Invoke("ResetBotsCount"));
    EXPECT_EQ(ua->BotsCountOverride(), -1);
}

// Stepping the tube colour wraps around the palette both ways; from no override the next step
// takes the first colour and the previous step the last.
TEST_F(DebugSwitchesTest, TubeColourStepsWrapAroundThePalette) {
    struct Step {
        const char* operation;
        int expected;
    };
    const Step steps[] = {{"SetNextTubeColor", 0},     {"SetNextTubeColor", 1},  {"SetNextTubeColor", 2},
                          {"SetNextTubeColor", 0},     {"SetPreviousTubeColor", 2}, {"ResetTubeColor", -1},
                          {"SetPreviousTubeColor", 2}, {"SetPreviousTubeColor", 1}, {"ResetTubeColor", -1}};
    for (const Step& step : steps) {
        ASSERT_TRUE(Console().Invoke(step.operation)) << step.operation;
        EXPECT_EQ(colors->ColorIndexOverride(), step.expected) << step.operation;
    }
}

}  // namespace
