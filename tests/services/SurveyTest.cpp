/*
 * Exercises the main menu's survey button with its web popup, and the way the rating prompt takes
 * its minimum from the flow. Build fills the survey record, assembles popup and button and steps
 * two frames, after which the button's active state tells whether the survey is offered. The
 * survey tests then click the button, raise page loads or errors on the web view by hand, and read
 * the outcome from the popup, the button and the stored survey key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/features/FeatureManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "platform/kit/RatingPrompt.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebView.h"
#include "services/AppRaterManager.h"
#include "services/SimpleWebView.h"
#include "services/SurveyMainMenuButton.h"
#include "services/SurveyPopup.h"
#include "services/records/SurveyRemoteConfig.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Trevant::Features::Survey::SurveyRemoteConfig;
using Store = engine::storage::KeyValueStore;

// The main menu's survey button and popup, with the survey settings allowing one host.
class SurveyTest : public ui_test::MenuTest {
protected:
    // Call it once, before popup or View is used. References are assigned after AddComponent, so
    // they must be set before the two frames at the end run code that reads them.
    SurveyMainMenuButton& Build(const std::string& url, const std::string& closePattern = "thanks",
                                bool allowHost = true) {
        FeatureManager::Initialize([] { return 1; });
        auto record = std::make_shared<SurveyRemoteConfig>();
        record->IsEnabled = true;
        record->FirstTimeAppearance = 0;
        record->SurveyUrl = url;
        record->CloseURLPattern = closePattern;
        configuration->Survey.Initialize(record);
        if (allowHost) world().Service<engine::web::WebClient>().AllowWebViewHost("survey.example.com");
        RegisterTemplate(SurveyPopup::WebViewTemplate, [](engine::GameObject& root) {
            auto& view = root.AddComponent<SimpleWebView>();
            view._messageText = &Trevant::UISystem::Building::UiObject("Message", &root).AddComponent<engine::ui::TextLabel>();
            root.SetActive(false);
        });
        popup = &AddView<SurveyPopup>("SurveyPopup", false);
        popup->_webViewContainer = &Trevant::UISystem::Building::UiObject("Container", &popup->gameObject());
        engine::GameObject& object = Trevant::UISystem::Building::UiObject("SurveyButton", root);
        auto& button = object.AddComponent<SurveyMainMenuButton>();
        button.button = &object.AddComponent<engine::ui::Button>();
        StepFrames(2);
        return button;
    }

    // Gives null when the popup holds no web view or that has no page view, so tests check it with
    // ASSERT before following it.
    engine::web::WebView* View() {
        SimpleWebView* web = popup->WebView();
        return web ? web->View() : nullptr;
    }

    SurveyPopup* popup = nullptr;
};

struct UrlCase {
    const char* name;
    const char* url;
    bool allowHost;
    const char* lastCompleted;
    bool shown;
};

class SurveyUrlTest : public SurveyTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(SurveyUrlTest, ShowsOnlyANewSurveyOnAnAllowedHttpsPage) {
    const UrlCase& c = GetParam();
    // Stored before Build because the button's state is read straight after it; a key written
    // later would come too late for the decision.
    Store::SetString(SurveyMainMenuButton::SurveyKey, c.lastCompleted);
    SurveyMainMenuButton& button = Build(c.url, "thanks", c.allowHost);
    EXPECT_EQ(button.gameObject().activeSelf(), c.shown);
}

// The host must match at a label boundary: eu.survey.example.com passes as a subdomain, while
// evilsurvey.example.com merely ends in the allowed text and fails. Completion is compared by
// whole address, so a stored /s/1 hides /s/1 but not /s/2. The names become test name suffixes,
// which googletest wants unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurveyUrlTest,
    ::testing::Values(UrlCase{"allowed_https", "https://survey.example.com/s/1", true, "", true},
                      UrlCase{"subdomain", "https://eu.survey.example.com/s/1", true, "", true},
                      UrlCase{"plain_http", "http://survey.example.com/s/1", true, "", false},
                      UrlCase{"file_scheme", "file:///data/survey.html", true, "", false},
                      UrlCase{"other_host", "https://survey.example.org/s/1", true, "", false},
                      UrlCase{"look_alike_host", "https://evilsurvey.example.com/s/1", true, "", false},
                      UrlCase{"no_hosts_allowed", "https://survey.example.com/s/1", false, "", false},
                      UrlCase{"no_address", "", true, "", false},
                      UrlCase{"already_completed", "https://survey.example.com/s/1", true,
                              "https://survey.example.com/s/1", false},
                      UrlCase{"another_survey", "https://survey.example.com/s/2", true,
                              "https://survey.example.com/s/1", true}),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return info.param.name; });

TEST_F(SurveyTest, ReachingTheClosePageCompletesTheSurvey) {
    SurveyMainMenuButton& button = Build("https://survey.example.com/s/1");
    button.button->onClick();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(ui->CurrentPopup(), popup);
    EXPECT_EQ(View()->CurrentUrl(), "https://survey.example.com/s/1");
    EXPECT_EQ(View()->Margins().top, 100);
    EXPECT_TRUE(View()->IsVisible());
    EXPECT_EQ(Store::GetString(SurveyMainMenuButton::SurveyKey), "") << "cleared while the survey is open";

    // The address is matched against the pattern "thanks": /s/1/page2 does not hold it and the
    // view stays, /s/1/thanks does and the survey counts as completed.
    View()->EmitPageLoaded("https://survey.example.com/s/1/page2");
    EXPECT_NE(popup->WebView(), nullptr) << "not the close page yet";
    View()->EmitPageLoaded("https://survey.example.com/s/1/thanks");
    StepFrames(1);
    EXPECT_EQ(popup->WebView(), nullptr);
    EXPECT_NE(ui->CurrentPopup(), popup);
    EXPECT_FALSE(button.gameObject().activeSelf());
    // What is stored is the survey's own address, not the close page's, because the next start
    // compares it with the configured address, as in the already_completed case.
    EXPECT_EQ(Store::GetString(SurveyMainMenuButton::SurveyKey), "https://survey.example.com/s/1");
}

TEST_F(SurveyTest, ALoadErrorClosesThePopupAndKeepsTheButton) {
    SurveyMainMenuButton& button = Build("https://survey.example.com/s/1");
    button.button->onClick();
    ASSERT_NE(View(), nullptr);
    View()->EmitError("timed out");
    StepFrames(1);
    EXPECT_EQ(popup->WebView(), nullptr);
    EXPECT_NE(ui->CurrentPopup(), popup);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(Store::GetString(SurveyMainMenuButton::SurveyKey), "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "WebView ERR: timed out"));
}

// The /thanks page that completes the survey with the default pattern must change nothing here; a
// plain substring search would find an empty pattern in every address and finish the survey on its
// first page.
TEST_F(SurveyTest, AnEmptyClosePatternNeverCompletes) {
    SurveyMainMenuButton& button = Build("https://survey.example.com/s/1", "");
    button.button->onClick();
    ASSERT_NE(View(), nullptr);
    View()->EmitPageLoaded();
    View()->EmitPageLoaded("https://survey.example.com/s/1/thanks");
    StepFrames(1);
    EXPECT_NE(popup->WebView(), nullptr);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(Store::GetString(SurveyMainMenuButton::SurveyKey), "");
}

class AppRaterTest : public ui_test::MenuTest {};

TEST_F(AppRaterTest, TheRatingPromptWaitsForTheFlowsRatingStep) {
    FeatureManager::Initialize([] { return 1; });
    auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
    // Each entry pairs a number with a feature. The number of the AppRating entry becomes the
    // prompt's minimum, so {2, AppRating} gives 2 games.
    flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts},
                        {1, Trevant::Features::FTUE::Feature::SkipIts},
                        {2, Trevant::Features::FTUE::Feature::AppRating}};
    auto& controller = CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>();
    controller.SetFlowConfiguration(flow);
    auto& prompt = CreateObject("Rater").AddComponent<engine::kit::RatingPrompt>();
    auto& rater = prompt.gameObject().AddComponent<AppRaterManager>();
    StepFrames(1);
    EXPECT_EQ(prompt.MinimumGamesPlayed(), 2);
    EXPECT_TRUE(log().Contains("Changed \"_minimumGamesPlayed\" in class RatingPrompt"));

    // Changes the record the controller already holds through the shared pointer; the controller
    // reads it anew at the next call, so no second SetFlowConfiguration is needed.
    flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
    rater.SetAppRater(controller.GetAppRaterFirstTimeAppearance());
    EXPECT_EQ(prompt.MinimumGamesPlayed(), 0) << "no flow entry holds the rating step";
}

}  // namespace
