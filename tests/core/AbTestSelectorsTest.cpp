/*
 * Runs three components that pick scene objects by a feature's switch through one table of cases.
 * Each row sets up a feature record, then the test wires the components to that record's type,
 * switches their host on and compares the result with the row's expected outcome: the enabled set,
 * the disabled set, or nothing when the type is not registered. The record has to be in the
 * configuration before the host is switched on, because the activator looks it up by itself.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/abtest/AbTestObjectActivator.h"
#include "core/abtest/AbTestObjectSelector.h"
#include "core/abtest/AbTestObjectsSelector.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/testing/WorldTest.h"

using Trevant::Features::FeatureConfiguration;

namespace {

// Registers a record of the slot's type, as start-up does for the four selector records.
template <class T>
engine::TypeKey Registered(FeatureConfiguration& configuration, Feature<T> FeatureConfiguration::*slot, bool enabled,
                           int firstTimeAppearance) {
    // T is deduced from the slot pointer, so a row names only the slot and the matching record
    // type and key follow from it.
    auto record = std::make_shared<T>();
    record->IsEnabled = enabled;
    record->FirstTimeAppearance = firstTimeAppearance;
    configuration.InitializeConfig(configuration.*slot, record);
    return engine::TypeKey::Of<T>();
}

// A feature slot whose record start-up fills but does not register by type.
engine::TypeKey SlotOnly(FeatureConfiguration& configuration, bool enabled, int) {
    // The switch is on, yet a look-up by type must still find nothing. The unnamed int keeps the
    // signature the same as the other rows' record function.
    configuration.WideTube.Config().IsEnabled = enabled;
    return engine::TypeKey::Of<WideTubeRemoteConfig>();
}

struct SelectorRow {
    const char* name;
    // Puts the record in place and returns the type key to look up. std::function gives all rows
    // one type although each lambda uses a different instance of Registered.
    std::function<engine::TypeKey(FeatureConfiguration&, bool, int)> record;
    bool isEnabled;
    int firstTimeAppearance;
    enum { Enabled, Disabled, Nothing } expected;
};

const SelectorRow kRows[] = {
    {"EmojiOn", [](auto& c, bool e, int f) { return Registered(c, &FeatureConfiguration::EmojiConfig, e, f); }, true,
     0, SelectorRow::Enabled},
    // The first appearance is not consulted: a feature still ahead of the player picks its variant.
    {"EmojiOnAheadOfTheLevel",
     [](auto& c, bool e, int f) { return Registered(c, &FeatureConfiguration::EmojiConfig, e, f); }, true, 50,
     SelectorRow::Enabled},
    {"ClashChestsOff",
     [](auto& c, bool e, int f) { return Registered(c, &FeatureConfiguration::ClashChestsConfig, e, f); }, false, 0,
     SelectorRow::Disabled},
    {"LandingObjectivesOn",
     [](auto& c, bool e, int f) { return Registered(c, &FeatureConfiguration::LandingObjectivesConfig, e, f); }, true,
     3, SelectorRow::Enabled},
    {"PlayAgainModeOff",
     [](auto& c, bool e, int f) { return Registered(c, &FeatureConfiguration::PlayAgainModeConfig, e, f); }, false, 0,
     SelectorRow::Disabled},
    {"UnregisteredType", SlotOnly, true, 0, SelectorRow::Nothing},
};

class AbTestSelectors : public engine::testing::WorldTest, public ::testing::WithParamInterface<SelectorRow> {
protected:
    void SetUp() override {
        configuration = std::make_shared<FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        // Fixes the level at 1, which is what makes a first appearance of 50 lie ahead of the
        // player.
        FeatureManager::Initialize([] { return 1; });
    }
    std::shared_ptr<FeatureConfiguration> configuration;
};

TEST_P(AbTestSelectors, ChooseByTheRecordsSwitch) {
    const SelectorRow& row = GetParam();
    // Runs before any component exists, so the record is ready when the host wakes.
    const engine::TypeKey type = row.record(*configuration, row.isEnabled, row.firstTimeAppearance);
    const std::string error = "Didnt find config of type " + std::string(type.ShortName());

    engine::GameObject& on = CreateObject("On");
    engine::GameObject& alsoOn = CreateObject("AlsoOn");
    engine::GameObject& off = CreateObject("Off");
    off.SetActive(false);
    engine::GameObject& host = CreateObject("Selectors");
    host.SetActive(false);  // wired before the first frame, as a scene has it
    // The activator switches the objects itself, while the two selectors only answer when asked.
    // Sharing the same objects is harmless, since asking a selector changes no active flag.
    auto& activator = host.AddComponent<AbTestObjectActivator>();
    activator._config = type;
    activator._enabledObjects = {&on, &alsoOn};
    activator._disabledObjects = {&off};
    auto& selector = host.AddComponent<AbTestObjectSelector>();
    selector._config = type;
    selector._enabledObject = &on;
    selector.disabledObject = &off;
    auto& listSelector = host.AddComponent<AbTestObjectsSelector>();
    listSelector._config = type;
    listSelector._enabledObjects = {&on, &alsoOn};
    listSelector._disabledObjects = {&off};
    host.SetActive(true);
    StepFrames();

    switch (row.expected) {
        case SelectorRow::Enabled:
            EXPECT_TRUE(on.activeSelf() && alsoOn.activeSelf());
            EXPECT_FALSE(off.activeSelf());
            EXPECT_EQ(selector.GetObject(), &on);
            // Asserted, not expected, because the next line dereferences the pointer.
            ASSERT_NE(listSelector.GetObjects(), nullptr);
            EXPECT_EQ(listSelector.GetObjects()->size(), 2u);
            break;
        case SelectorRow::Disabled:
            // Both must be off: the disabled case has to hide the whole enabled list and show the
            // other, the reverse of how the objects were created.
            EXPECT_FALSE(on.activeSelf() || alsoOn.activeSelf());
            EXPECT_TRUE(off.activeSelf());
            EXPECT_EQ(selector.GetObject(), &off);
            ASSERT_NE(listSelector.GetObjects(), nullptr);
            // The address is compared, so the selector must return its own list and not a copy.
            EXPECT_EQ(listSelector.GetObjects(), &listSelector._disabledObjects);
            break;
        case SelectorRow::Nothing:
            EXPECT_TRUE(on.activeSelf() && alsoOn.activeSelf()) << "the objects stay as the scene has them";
            EXPECT_FALSE(off.activeSelf());
            EXPECT_EQ(selector.GetObject(), nullptr);
            EXPECT_EQ(listSelector.GetObjects(), nullptr);
            break;
    }
    // Each look-up that finds no record logs: the activator's, then the two asked here.
    const std::size_t errors = row.expected == SelectorRow::Nothing ? 3u : 0u;
    // Counted after the switch because the selectors log when asked. The Nothing branch asks each
    // of them once; another call there would raise the total above 3. Rows with a record must log
    // no error at all.
    EXPECT_EQ(log().ErrorCount(), errors);
    if (errors) {
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, error));
    }
}

// The row name becomes part of the test name, so it must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, AbTestSelectors, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
