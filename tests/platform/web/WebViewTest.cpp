#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebUrl.h"
#include "platform/web/WebView.h"

#include <string>
#include <vector>

namespace engine::web {
namespace {

class WebViewTest : public engine::testing::WorldTest {
protected:
    WebView& MakeView() {
        world().Service<WebClient>().AllowWebViewHost("Survey.Example.com");
        view_ = &CreateObject("WebView").AddComponent<WebView>();
        view_->Init([this](const std::string& message) { errors.push_back(message); },
                    [this](const std::string& url) { loaded.push_back(url); });
        return *view_;
    }
    WebView* view_ = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> loaded;
};

TEST_F(WebViewTest, AllowListedHttpsPagesLoadAndTestsRaiseTheirEvents) {
    WebView& view = MakeView();
    view.SetMargins(0, 100, 0, 0);
    view.SetVisibility(true);
    EXPECT_TRUE(view.Load("https://survey.example.com/form?id=3"));
    EXPECT_TRUE(view.Load("https://eu.survey.example.com/form")) << "subdomains of an allowed host load";
    EXPECT_EQ(view.Margins().top, 100);
    EXPECT_TRUE(view.IsVisible());
    view.EmitPageLoaded();
    view.EmitPageLoaded("https://survey.example.com/done");
    EXPECT_EQ(loaded, (std::vector<std::string>{"https://eu.survey.example.com/form", "https://survey.example.com/done"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebViewTest, RefusedUrlsRaiseTheErrorCallbackLater) {
    WebView& view = MakeView();
    for (const char* url : {"http://survey.example.com/", "file:///sdcard/page.html", "https://evil.example/",
                            "https://notsurvey.example.com.evil/", "javascript:alert(1)"}) {
        EXPECT_FALSE(view.Load(url)) << url;
    }
    EXPECT_TRUE(errors.empty()) << "the error comes on the main thread afterwards";
    EXPECT_TRUE(view.CurrentUrl().empty());
    StepFrames(1);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "URL refused: http://survey.example.com/");
}

TEST_F(WebViewTest, UrlsWhoseRealHostIsNotAllowListedAreRefused) {
    MakeView();
    const WebClient& client = world().Service<WebClient>();
    // A browser reads a backslash as a slash in web URLs: the real host here is evil.example.
    for (const char* url : {"https://evil.example\\.survey.example.com/", "https://evil.example\\@survey.example.com/",
                            "https://survey.example.com\\@evil.example/"}) {
        EXPECT_FALSE(client.IsWebViewUrlAllowed(url)) << url;
        EXPECT_FALSE(WebUrl::Parse(url).has_value()) << url;
    }
    EXPECT_TRUE(client.IsWebViewUrlAllowed("https://survey.example.com/a\\b")) << "a backslash in the path is harmless";
}

TEST_F(WebViewTest, HostsNoBrowserWouldTakeAreRefused) {
    MakeView();
    const WebClient& client = world().Service<WebClient>();
    for (const char* url : {"https://[survey.example.com]/", "https://.survey.example.com/", "https://survey..example.com/",
                            "https://survey.example.com%2f.evil/", "https://eu%2Esurvey.example.com/",
                            "https://\"survey.example.com\"/", "https://'survey.example.com'/",
                            "https://\xc3\xa9.survey.example.com/", "https://[::1%25eth0]/", "https://[]/", "https://./"}) {
        EXPECT_FALSE(client.IsWebViewUrlAllowed(url)) << url;
        EXPECT_FALSE(WebUrl::Parse(url).has_value()) << url;
    }
    for (const char* url : {"https://[::1]:8443/", "https://127.0.0.1/", "https://my_host.example/", "https://example.com./",
                            "https://[::ffff:10.0.0.1]/"}) {
        EXPECT_TRUE(WebUrl::Parse(url).has_value()) << url;
    }
    EXPECT_TRUE(client.IsWebViewUrlAllowed("https://eu-1.survey.example.com/"));
}

TEST_F(WebViewTest, ADestroyedViewHearsNothing) {
    WebView& view = MakeView();
    view.Load("https://evil.example/");
    view.DestroyView();
    StepFrames(2);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine::web
