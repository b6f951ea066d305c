/*
 * Exercises small core components: reading a vector from text or floats, pausing the time scale,
 * choosing a language, a two-state settings toggle and a turning object. The vector cases call
 * static functions and need no world, while the others run in a WorldTest world that supplies the
 * time scale, frame stepping and log they check. Localization is reached through static calls and
 * so outlasts a single object, which is why the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/components/LanguageManager.h"
#include "core/components/Rotate.h"
#include "core/components/SettingsToggle.h"
#include "core/components/TimeScaleManager.h"
#include "core/components/Vector3Utils.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using engine::Vector3;
using Trevant::Common::Utils::Vector3Utils;

TEST(Vector3Utils, ParsesThreeCommaSeparatedNumbers) {
    EXPECT_EQ(Vector3Utils::TryParse(" 1, 2 ,3 "), Vector3(1, 2, 3));
    // Too few numbers give the zero vector, but one unreadable number costs only its own
    // component: "1,b,3" keeps the 1 and the 3.
    EXPECT_EQ(Vector3Utils::TryParse("1,2"), Vector3(0));
    EXPECT_EQ(Vector3Utils::TryParse("1,b,3"), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Utils::TryParse(""), Vector3(0));
    EXPECT_EQ(Vector3Utils::TryParse(std::vector<float>{4, 5, 6}), Vector3(4, 5, 6));
    EXPECT_EQ(Vector3Utils::TryParse(std::vector<float>{4, 5}), Vector3(0));
}

class SmallComponentsTest : public engine::testing::WorldTest {
protected:
    void TearDown() override { engine::i18n::Localization::Clear(); }
};

TEST_F(SmallComponentsTest, PauseKeepsTheFirstSavedScale) {
    SetTimeScale(0.5f);
    Marquel::TimeScaleManager::Pause();
    // The scale moves to 2 while a pause is held. If the second Pause saved again, Resume would
    // give back 2 instead of 0.5.
    SetTimeScale(2.0f);
    Marquel::TimeScaleManager::Pause();
    EXPECT_EQ(engine::Time::timeScale(), 2.0f) << "a second pause does nothing";
    Marquel::TimeScaleManager::Resume();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    Marquel::TimeScaleManager::Resume();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "resume without a pause does nothing";
    SetTimeScale(1.0f);
}

TEST_F(SmallComponentsTest, DeviceLanguageMapsToASupportedOne) {
    using Language = LanguageManager::SupportedLanguage;
    EXPECT_EQ(LanguageManager::FromSystemLanguage("Portuguese (Brazil)"), Language::Portuguese);
    EXPECT_EQ(LanguageManager::FromSystemLanguage("Japanese"), Language::English);
    // A bare number names no language, so it falls back to English just as an unsupported language
    // does.
    EXPECT_EQ(LanguageManager::FromSystemLanguage("5"), Language::English);

    // Both languages and the system language are set before the manager gets its first frame,
    // because it has chosen by the end of that frame.
    engine::i18n::Localization::AddLanguage({"English", "en", true});
    engine::i18n::Localization::AddLanguage({"German", "de", true});
    engine::i18n::Localization::SetSystemLanguage("German");
    LanguageManager& manager = CreateObject("Language").AddComponent<LanguageManager>();
    StepFrames(1);
    EXPECT_EQ(engine::i18n::Localization::CurrentLanguage(), "German");
    manager.SetLanguage("Klingon");
    EXPECT_TRUE(log().Contains("Language 'Klingon' was not found in localization data"));
    EXPECT_EQ(engine::i18n::Localization::CurrentLanguage(), "German");
}

TEST_F(SmallComponentsTest, ToggleCallbackSeesTheFlippedState) {
    engine::GameObject& root = CreateObject("Toggle");
    engine::GameObject& on = CreateObject("On", &root.transform());
    engine::GameObject& off = CreateObject("Off", &root.transform());
    Game::SettingsToggle& toggle = root.AddComponent<Game::SettingsToggle>();
    toggle.on = &on;
    toggle.off = &off;
    bool seen = false;
    // The callback asks the toggle itself, so seen turns true only if the state flips before the
    // callback runs.
    toggle.Init(false, [&] { seen = toggle.IsOn(); });
    EXPECT_FALSE(on.activeSelf());
    toggle.Toggle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
}

TEST_F(SmallComponentsTest, RotateTurnsWhileEnabled) {
    SetFrameTime(0.05f);
    engine::GameObject& object = CreateObject("Spinner");
    Marquel::Rotate& rotate = object.AddComponent<Marquel::Rotate>();
    StepSeconds(0.5);
    // A quarter turn in half a second (the tween takes its first step a frame later).
    const float turned = engine::Quat::Angle(object.transform().localRotation(), engine::Quat::identity);
    // At 0.05 s a frame, half a second is ten frames of about 9 degrees. Losing the first leaves
    // about 81, and the bounds admit that as well as the full 90.
    EXPECT_GT(turned, 75.0f);
    EXPECT_LT(turned, 90.5f);
    rotate.SetEnabled(false);
    const engine::Quaternion stopped = object.transform().localRotation();
    StepSeconds(0.5);
    EXPECT_NEAR(engine::Quat::Angle(object.transform().localRotation(), stopped), 0.0f, 1e-3f);
}

}  // namespace
