/*
 * Drives a page console with a sample page that records what its own actions did. AddPage
 * registers a page, Show has it fill a screen with widgets, and the tests then press, type, toggle
 * or pick by full path or bare name. The page's callbacks append to its vectors, so effects and
 * their order can be compared as lists. Text functions are read again on Refresh and on Show, and
 * a page that asks for it is built anew when shown again.
 */
#include "platform/console/PageConsole.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::console {
namespace {

// A page shaped like the game's cheat pages: sections, a live label, inputs, checkboxes, radios.
class SamplePage : public DebugPage {
public:
    SamplePage(std::string title, int order, bool rebuild = false) : title_(std::move(title)), order_(order), rebuild_(rebuild) {}

    // False keeps the widgets of the first build across Hide and Show; true makes a later Show
    // call SetupScreen again.
    bool ReSetupScreenOnShown() const override { return rebuild_; }
    std::string GetTitle() const override { return title_; }
    int GetOrderIndex() const override { return order_; }
    void SetupScreen(Screen& screen) override {
        ++setups;
        SetIcon("cheat_icon");
        screen.OpenFoldout("Levels");
        // The function captures the page and runs again after the build, so the page has to
        // outlive its widgets. Its result is also the name the label is found by.
        screen.Label([this] { return "Level " + std::to_string(level); });
        screen.Label("Build", "42");
        screen.ButtonWithInput("Complete Race", "1", [this](const std::string& text) { inputs.push_back(text); });
        screen.Button("Reset", [this] { log.push_back("reset"); });
        screen.Button("Explode", [] { throw std::runtime_error("boom"); });
        screen.OpenFoldout("Performance");
        screen.Toggle("Enable Test Ads", true, [this](bool on) { log.push_back(on ? "ads on" : "ads off"); });
        fps = screen.CheckboxButton("Show FPS Counter", [this](bool on) { log.push_back(on ? "fps on" : "fps off"); });
        // Runs the checkbox action at once, so each setup leaves "fps off" in the log. Tests that
        // compare the whole log later clear it first.
        fps.SetValue(false);
        screen.OpenFoldout("UI");
        // The buttons added before CloseRadioGroup share one selection: picking one switches the
        // other off and calls both actions.
        screen.CreateRadioGroup();
        screen.RadioButton("All Visible", [this](bool on) { log.push_back(std::string(on ? "+" : "-") + "visible"); });
        screen.RadioButton("All Hidden", [this](bool on) { log.push_back(std::string(on ? "+" : "-") + "hidden"); });
        screen.CloseRadioGroup();
    }

    int setups = 0;
    int level = 1;
    std::vector<std::string> inputs;
    std::vector<std::string> log;
    // Overwritten by each setup, so it refers to the checkbox of the latest build.
    CheckboxHandle fps;

private:
    std::string title_;
    int order_;
    bool rebuild_;
};

struct ConsoleCase : ::testing::Test {
    PageConsole console;
    std::shared_ptr<SamplePage> page = std::make_shared<SamplePage>("Cheats", 0);
    LogCapture capture;
};

TEST_F(ConsoleCase, BuildsThePageOnceInOrderWithSectionsAndIcon) {
    console.AddPage(page);
    console.AddPage(page);  // registering twice keeps one entry
    Widget* root = console.Show("Cheats");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(page->Icon(), "cheat_icon");
    ASSERT_EQ(root->Children().size(), 3u);
    EXPECT_EQ(root->Children()[0]->Kind(), WidgetKind::Foldout);
    EXPECT_FALSE(root->Children()[0]->IsOn()) << "foldouts start closed";
    const Widget* build = console.Find("Levels/Build");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->Value(), "42");
    EXPECT_EQ(console.Find("Levels/Complete Race")->Placeholder(), "1");
    // The toggle created as on adds no "ads on" here: an initial value does not run the action,
    // while SetValue does.
    EXPECT_EQ(page->log, (std::vector<std::string>{"fps off"})) << "SetValue while building runs the action";

    console.Hide();
    console.Show("Cheats");
    EXPECT_EQ(page->setups, 1) << "a page without the rebuild flag is built once";
    EXPECT_EQ(console.Show("Missing"), nullptr);
}

TEST_F(ConsoleCase, PressTypeToggleAndPickDriveTheActions) {
    console.AddPage(page);
    console.Show("Cheats");
    // Drops the "fps off" written during the build, so the list compared below holds only what
    // this test causes.
    page->log.clear();

    // The "1" is only a placeholder: pressing without typing passes "" to the action. Submit types
    // and presses in one call, which gives "3".
    EXPECT_TRUE(console.Press("Levels/Complete Race"));
    EXPECT_TRUE(console.Submit("Complete Race", "3"));
    EXPECT_EQ(page->inputs, (std::vector<std::string>{"", "3"})) << "an untouched field hands over the empty text";

    EXPECT_TRUE(console.Press("Reset"));
    EXPECT_TRUE(console.SetToggle("Enable Test Ads", true)) << "already on: no change, no action";
    EXPECT_TRUE(console.Press("Enable Test Ads"));
    EXPECT_FALSE(console.Find("Enable Test Ads")->IsOn());

    // Nothing is selected at first, so this pick logs only "+visible". The next one logs
    // "-visible" before "+hidden", the old button going off first, and the third logs nothing.
    EXPECT_TRUE(console.Pick("UI/All Visible"));
    EXPECT_TRUE(console.Pick("All Hidden"));
    EXPECT_TRUE(console.Pick("All Hidden")) << "picking the selected button changes nothing";
    EXPECT_EQ(page->log, (std::vector<std::string>{"reset", "ads off", "+visible", "-visible", "+hidden"}));
    EXPECT_FALSE(console.Find("All Visible")->IsOn());
    EXPECT_TRUE(console.Find("All Hidden")->IsOn());

    EXPECT_FALSE(console.Press("Build")) << "a label takes no press";
    EXPECT_FALSE(console.Press("Nowhere"));
    EXPECT_FALSE(console.Type("Reset", "x")) << "a plain button has no field";
}

TEST_F(ConsoleCase, TextFunctionsAreReadAgainOnRefreshAndOnShow) {
    console.AddPage(page);
    console.Show("Cheats");
    EXPECT_NE(console.Find("Level 1"), nullptr);
    page->level = 7;
    EXPECT_NE(console.Find("Level 1"), nullptr) << "no refresh yet";
    console.Refresh();
    EXPECT_EQ(console.Find("Level 1"), nullptr);
    EXPECT_NE(console.Find("Levels/Level 7"), nullptr);
    page->level = 8;
    console.Show("Cheats");
    EXPECT_NE(console.Find("Level 8"), nullptr);
}

TEST_F(ConsoleCase, ThrowingActionIsLoggedAndTheConsoleGoesOn) {
    console.AddPage(page);
    console.Show("Cheats");
    // True tells that the widget took the press, not that its action succeeded; the exception ends
    // up in the log.
    EXPECT_TRUE(console.Press("Explode"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Console action \"Explode\" failed: boom"));
    EXPECT_TRUE(console.Press("Reset"));
    EXPECT_EQ(page->log.back(), "reset");
}

TEST_F(ConsoleCase, RebuiltPageGetsAFreshScreenAndOldHandlesGoDead) {
    auto rebuilding = std::make_shared<SamplePage>("Ads", 1, true);
    console.AddPage(rebuilding);
    console.Show("Ads");
    // A copy is needed because the next Show runs setup again and replaces the page's own handle.
    CheckboxHandle old = rebuilding->fps;
    ASSERT_TRUE(old);
    console.Show("Ads");
    EXPECT_EQ(rebuilding->setups, 2);
    console.Show("Ads");  // the retired tree of the first build is gone now
    // Removes the "fps off" entries of the three builds, so an empty log proves that the dead
    // handle ran no action.
    rebuilding->log.clear();
    EXPECT_FALSE(old);
    old.SetValue(true);
    EXPECT_TRUE(rebuilding->log.empty());
    rebuilding->fps.SetValue(true);
    EXPECT_EQ(rebuilding->log, (std::vector<std::string>{"fps on"}));
    EXPECT_TRUE(console.Find("Show FPS Counter")->IsOn());
}

TEST_F(ConsoleCase, PagesAreListedByOrderIndexThenRegistration) {
    auto second = std::make_shared<SamplePage>("UA Customization", 1);
    auto alsoFirst = std::make_shared<SamplePage>("Other", 0);
    console.AddPage(second);
    console.AddPage(page);
    console.AddPage(alsoFirst);
    std::vector<std::string> titles;
    for (DebugPage* p : console.Pages()) titles.push_back(p->GetTitle());
    // Cheats and Other share index 0 and keep the order in which they were added. UA Customization
    // has index 1 and comes last although it was added first.
    EXPECT_EQ(titles, (std::vector<std::string>{"Cheats", "Other", "UA Customization"}));
    console.Show("Other");
    console.RemovePage(*page);
    EXPECT_EQ(console.ShownPage(), alsoFirst.get()) << "removing another page keeps the shown one";
}

}  // namespace
}  // namespace engine::console
