/*
 * Drives a WebView through its URL filter and its two callbacks, with one host on the WebClient
 * allow list. The fixture turns the callbacks into lists of strings, so a test loads addresses,
 * steps frames and compares what arrived. The filter tests ask WebClient::IsWebViewUrlAllowed and
 * WebUrl::Parse directly, but still call MakeView() first, because that call puts the host on the
 * list.
 */
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/testing/Mutator.h"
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
        // Registered in mixed case while the tests load lower-case addresses, so the allow list
        // has to match hosts without regard to case.
        world().Service<WebClient>().AllowWebViewHost("Survey.Example.com");
        view_ = &CreateObject("WebView").AddComponent<WebView>();
        // Both callbacks capture the fixture and write to its vectors: the first takes refusals,
        // the second finished pages.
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
    // Without an argument the event carries the address loaded last, here the eu one, which
    // replaced the first. Load() itself raises nothing, so the list ends with exactly two entries.
    view.EmitPageLoaded();
    view.EmitPageLoaded("https://survey.example.com/done");
    EXPECT_EQ(loaded, (std::vector<std::string>{"https://eu.survey.example.com/form", "https://survey.example.com/done"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebViewTest, RefusedUrlsRaiseTheErrorCallbackLater) {
    WebView& view = MakeView();
    // Two addresses fail by scheme, one by its host, and one holds the allowed name in the middle
    // of a longer host, which a plain substring search would accept. The last has no host at all.
    for (const char* url : {"http://survey.example.com/", "file:///sdcard/page.html", "https://evil.example/",
                            "https://notsurvey.example.com.evil/", "javascript:alert(1)"}) {
        EXPECT_FALSE(view.Load(url)) << url;
    }
    EXPECT_TRUE(errors.empty()) << "the error comes on the main thread afterwards";
    EXPECT_TRUE(view.CurrentUrl().empty());
    StepFrames(1);
    // One error for each refused load, in the order of the loads, all delivered within a single
    // frame.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "URL refused: http://survey.example.com/");
}

TEST_F(WebViewTest, UrlsWhoseRealHostIsNotAllowListedAreRefused) {
    MakeView();
    const WebClient& client = world().Service<WebClient>();
    // A browser reads a backslash as a slash in web URLs: the real host here is evil.example.
    for (const char* url : {"https://evil.example\\.survey.example.com/", "https://evil.example\\@survey.example.com/",
                            "https://survey.example.com\\@evil.example/"}) {
        // The parser has to refuse these too, so that no caller gets a host that differs from the
        // one a browser would open.
        EXPECT_FALSE(client.IsWebViewUrlAllowed(url)) << url;
        EXPECT_FALSE(WebUrl::Parse(url).has_value()) << url;
    }
    // The slash after the host has already ended it, so a later backslash cannot move the host's
    // end.
    EXPECT_TRUE(client.IsWebViewUrlAllowed("https://survey.example.com/a\\b")) << "a backslash in the path is harmless";
}

TEST_F(WebViewTest, HostsNoBrowserWouldTakeAreRefused) {
    MakeView();
    const WebClient& client = world().Service<WebClient>();
    // Brackets belong to IP literals, labels may not be empty, and percent escapes, quotes and
    // non-ASCII bytes are not host characters. Several of these end in the allowed name, so a
    // suffix test alone would let them in.
    for (const char* url : {"https://[survey.example.com]/", "https://.survey.example.com/", "https://survey..example.com/",
                            "https://survey.example.com%2f.evil/", "https://eu%2Esurvey.example.com/",
                            "https://\"survey.example.com\"/", "https://'survey.example.com'/",
                            "https://\xc3\xa9.survey.example.com/", "https://[::1%25eth0]/", "https://[]/", "https://./"}) {
        EXPECT_FALSE(client.IsWebViewUrlAllowed(url)) << url;
        EXPECT_FALSE(WebUrl::Parse(url).has_value()) << url;
    }
    // The counterpart of the list above: unusual but valid hosts must still parse. Parsing says
    // nothing about the allow list, so just the parser is asked here.
    for (const char* url : {"https://[::1]:8443/", "https://127.0.0.1/", "https://my_host.example/", "https://example.com./",
                            "https://[::ffff:10.0.0.1]/"}) {
        EXPECT_TRUE(WebUrl::Parse(url).has_value()) << url;
    }
    EXPECT_TRUE(client.IsWebViewUrlAllowed("https://eu-1.survey.example.com/"));
}

// Damaged and hostile addresses: the allow list takes only https pages of the allowed host and
// its subdomains, and whatever parses is a plain address that parses again to the same parts.
TEST_F(WebViewTest, MutatedUrlsNeverSlipPastTheAllowList) {
    MakeView();
    const WebClient& client = world().Service<WebClient>();
    // The first list mixes accepted and refused addresses; the second holds the delimiters and
    // words that decide where a host begins and ends.
    engine::testing::Mutator mutator(
        17,
        {"https://survey.example.com/form?id=3", "https://eu.survey.example.com:8443/a#b", "https://[survey.example.com]/",
         "https://.survey.example.com/", "https://survey.example.com%2f.evil/", "https://\"survey.example.com\"/",
         "https://\xc3\xa9.survey.example.com/", "https://evil.example\\.survey.example.com/",
         "https://user@survey.example.com/", "https://[::1]:443/", "http://survey.example.com/"},
        {"survey.example.com", ".", "@", "\\", "/", "?", "#", ":", "[", "]", "%2e", "://", "https", "evil"});
    const auto isHostByte = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    const int rounds = engine::testing::Mutator::Rounds(800, 2000);
    for (int i = 0; i < rounds; ++i) {
        const std::string url = mutator.Next();
        SCOPED_TRACE(url);
        const auto parsed = WebUrl::Parse(url);
        if (client.IsWebViewUrlAllowed(url)) {
            // An assertion that stops the test, since the next lines dereference the result.
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->scheme, "https");
            const std::string host = parsed->HostName();
            // The leading dot matters: "notsurvey.example.com" ends with the allowed name but is
            // no subdomain of it.
            EXPECT_TRUE(host == "survey.example.com" || host.ends_with(".survey.example.com")) << host;
        }
        // From here on the checks cover whatever parses, including http addresses and hosts off
        // the list.
        if (!parsed) continue;
        // An IP literal keeps its brackets and colons, which isHostByte would reject.
        if (parsed->host.front() != '[') {
            for (const char c : parsed->host) EXPECT_TRUE(isHostByte(c)) << parsed->host;
        }
        EXPECT_GE(parsed->port, 1);
        EXPECT_LE(parsed->port, 65535);
        ASSERT_FALSE(parsed->path.empty());
        EXPECT_EQ(parsed->path.front(), '/');
        // Rebuilding from the parts and parsing again shows that no part holds a delimiter that
        // would shift the boundaries the second time.
        const auto again = WebUrl::Parse(parsed->Origin() + parsed->path);
        ASSERT_TRUE(again.has_value()) << parsed->Origin() + parsed->path;
        EXPECT_EQ(again->host, parsed->host);
        EXPECT_EQ(again->port, parsed->port);
        EXPECT_EQ(again->path, parsed->path);
    }
}

TEST_F(WebViewTest, ADestroyedViewHearsNothing) {
    WebView& view = MakeView();
    // The refusal is queued for a later frame, so the view is destroyed while its error is still
    // pending; the two frames would deliver it otherwise.
    view.Load("https://evil.example/");
    view.DestroyView();
    StepFrames(2);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine::web
