/*
 * Checks web requests against real sockets on the loopback interface and against scripted answers
 * that need no network. A request is created, configured and sent, and then frames are stepped
 * until the world delivers its answer on the main thread; nothing completes inside Send(). One
 * local server gives real replies, while a second kind of port accepts connections and stays
 * silent, for the teardown test. The remaining tests cover URL rules, awaiting an answer in a
 * routine, and the browser launcher.
 */
#include "platform/runtime/Routine.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/web/Browser.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebRequest.h"
#include "platform/web/WebUrl.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::web {
namespace {

using namespace std::chrono_literals;

// A loopback server on a free port, run on its own thread for one test.
class LoopbackServer {
public:
    LoopbackServer() {
        // HEAD requests are served by the GET handler, without the body.
        server_.Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            res.set_content("body left out for HEAD", "text/plain");
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("token=" + req.get_header_value("X-Token"), "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Holds the answer back for up to two seconds (200 x 10 ms), but checks the flag on each
        // turn so that the server can shut down early.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 200 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        // Binding happens here, before the thread starts, so the port number is known when the
        // constructor returns. Listening blocks, which is why it needs a thread of its own.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // The flag comes first, to release a handler still waiting in "/slow". The join must come
        // last but cannot be left out: destroying a joinable std::thread ends the program.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }

private:
    httplib::Server server_;
    // Atomic because the destructor writes it while a handler on another thread may be reading it.
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

class WebTest : public engine::testing::WorldTest {
protected:
    WebClient& Client() { return world().Service<WebClient>(); }

    // Frames until the request is answered; the transfer itself runs on a worker thread.
    bool StepUntilDone(const WebRequest& request) {
        // Gives up after 5000 rounds, at least ten seconds given the sleep, which is longer than
        // the five-second timeouts used with it. The sleep leaves the worker time; the stepped
        // frame is what hands over the answer.
        for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
            StepFrames(1);
            if (!request.IsDone()) std::this_thread::sleep_for(2ms);
        }
        return request.IsDone();
    }
};

TEST_F(WebTest, HeadReadsTheDateHeaderOnTheMainThread) {
    LoopbackServer server;
    auto request = WebRequest::Head(server.Url("/time"));
    request->SetTimeout(5);
    int callbacks = 0;
    std::thread::id callbackThread;
    request->Send([&](WebRequest& done) {
        ++callbacks;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(&done, request.get());
    });
    // No frame has been stepped yet, so the callback cannot have run, however fast the server is.
    EXPECT_FALSE(request->IsDone()) << "never answered inside Send";
    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(callbacks, 1);
    // The transfer runs elsewhere, but the callback must come back on the thread that steps the
    // frames.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->GetResponseHeader("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(request->GetResponseHeader("date"), request->GetResponseHeader("DATE")) << "names ignore case";
    EXPECT_TRUE(request->Text().empty());
    EXPECT_EQ(Client().InFlight(), 0u);
}

TEST_F(WebTest, GetSendsHeadersAndSortsOutResultKinds) {
    LoopbackServer server;
    auto ok = WebRequest::Get(server.Url("/echo"));
    // The header is set before Send(), and the request log below shows it was part of what went
    // out.
    ok->SetRequestHeader("X-Token", "abc");
    auto missing = WebRequest::Get(server.Url("/missing"));
    // Both requests are under way together. The log keeps the order of sending, so entry 0 is the
    // one with the token.
    ok->Send();
    missing->Send();
    ASSERT_TRUE(StepUntilDone(*ok));
    ASSERT_TRUE(StepUntilDone(*missing));
    EXPECT_EQ(ok->Result(), WebResult::Success);
    EXPECT_EQ(ok->Text(), "token=abc");
    EXPECT_EQ(ok->GetResponseHeader("content-type"), "text/plain");
    // An error status still counts as an answer: the code and the body stay readable, unlike with
    // a connection error, where the code is 0.
    EXPECT_EQ(missing->Result(), WebResult::ProtocolError);
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(missing->Text(), "no such page");
    EXPECT_FALSE(missing->Error().empty());
    ASSERT_EQ(Client().RequestLog().size(), 2u);
    EXPECT_EQ(Client().RequestLog()[0].headers.Get("x-token"), "abc");
}

TEST_F(WebTest, ClosedPortAndTimeoutAreConnectionErrors) {
    int closedPort = 0;
    {
        // Borrows a port the system has just handed out and gives it up at the end of the block,
        // so that nothing listens there when the request goes out.
        LoopbackServer gone;
        closedPort = gone.Port();
    }
    auto refused = WebRequest::Head("http://127.0.0.1:" + std::to_string(closedPort) + "/time");
    refused->SetTimeout(5);
    refused->Send();
    ASSERT_TRUE(StepUntilDone(*refused));
    EXPECT_EQ(refused->Result(), WebResult::ConnectionError);
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_FALSE(refused->Error().empty());

    LoopbackServer server;
    auto slow = WebRequest::Get(server.Url("/slow"));
    // Far shorter than the two seconds the handler may wait, so the timeout is what ends this
    // request.
    slow->SetTimeout(0.1);
    slow->Send();
    ASSERT_TRUE(StepUntilDone(*slow));
    EXPECT_EQ(slow->Result(), WebResult::ConnectionError);
}

// A port whose connections the kernel completes but nobody answers: a request to it connects
// and then waits for headers until its timeout. Closing the socket resets them.
class SilentPort {
public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero initialisation leaves the port at 0, which asks the kernel to pick a free one;
        // getsockname() then reads back the choice.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        // The kernel reports the port in network byte order.
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    // The object owns its descriptor; a copy would close the same one twice.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(WebTest, TearingDownWithRequestsInFlightDoesNotWaitForTheServer) {
    SilentPort silent;
    auto head = WebRequest::Head(silent.Url("/time"));  // the game clock's check
    auto get = WebRequest::Get(silent.Url("/config"));
    for (const auto& request : {head, get}) {
        // Much longer than the five seconds allowed below, so a quick teardown cannot be explained
        // by the requests timing out.
        request->SetTimeout(20);
        request->Send();
    }
    StepFrames(2);
    std::this_thread::sleep_for(50ms);  // both are connected and waiting for headers now
    ASSERT_EQ(Client().InFlight(), 2u);
    const auto before = std::chrono::steady_clock::now();
    // The silent port is still open at this point, so the world has to abandon the transfers
    // itself. The test's own shared pointers keep the two requests readable afterwards.
    ResetWorld();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s) << "the teardown waited for the server";
    EXPECT_FALSE(head->IsDone());
    EXPECT_FALSE(get->IsDone());
}

TEST_F(WebTest, OnlyHttpAndHttpsUrlsAreFetched) {
    // In turn: two other schemes, no host, a port above 65535, and a space in the host.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "http://", "http://host:99999/", "http://a b/"}) {
        auto request = WebRequest::Get(url);
        request->Send();
        // Even a URL that is refused outright gets its result in the next frame, so callers see
        // the same order of events as with a real transfer.
        EXPECT_FALSE(request->IsDone());
        StepFrames(1);
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Result(), WebResult::ConnectionError) << url;
    }
    EXPECT_EQ(Client().InFlight(), 0u);
    const auto parsed = WebUrl::Parse("HTTPS://Example.com:8443/a?b=1#frag");
    ASSERT_TRUE(parsed.has_value());
    // Scheme and host come out in lower case. The path keeps its query but loses the fragment.
    EXPECT_EQ(parsed->scheme, "https");
    EXPECT_EQ(parsed->port, 8443);
    EXPECT_EQ(parsed->path, "/a?b=1");
    EXPECT_EQ(parsed->HostName(), "example.com");
    // A URL with a user name before the host is rejected as a whole.
    EXPECT_FALSE(WebUrl::Parse("http://user@evil.example/").has_value());
}

TEST_F(WebTest, ScriptedAnswersComeAfterTheirDelayWithoutTheNetwork) {
    Client().SetNetworkAccess(false);
    ScriptedResponse time;
    time.headers.Add("Date", "Mon, 01 Jan 2029 00:00:00 GMT");
    // Not answered after two frames, answered after the third.
    time.delayFrames = 3;
    Client().Script("https://time.example/", time);
    ScriptedResponse down;
    down.connectionError = true;
    Client().Script("https://down.example/", down);

    auto scripted = WebRequest::Head("https://time.example/");
    auto failing = WebRequest::Get("https://down.example/");
    auto unscripted = WebRequest::Get("https://other.example/");
    scripted->Send();
    failing->Send();
    unscripted->Send();
    StepFrames(2);
    EXPECT_FALSE(scripted->IsDone());
    // This script sets no delay, so two frames are enough.
    EXPECT_TRUE(failing->IsDone());
    EXPECT_EQ(failing->Result(), WebResult::ConnectionError);
    EXPECT_EQ(unscripted->Result(), WebResult::ConnectionError) << "network access is off";
    StepFrames(1);
    ASSERT_TRUE(scripted->IsDone());
    EXPECT_EQ(scripted->GetResponseHeader("date"), "Mon, 01 Jan 2029 00:00:00 GMT");
    ASSERT_EQ(Client().RequestLog().size(), 3u);
    EXPECT_TRUE(Client().RequestLog()[0].scripted);
    // A request that was turned down is logged as well, just not marked as scripted.
    EXPECT_FALSE(Client().RequestLog()[2].scripted);
}

class Fetcher : public Component {
public:
    static constexpr bool Duplicable = false;
    // The URL is taken by value so that the coroutine holds its own copy, whatever the caller does
    // with the original.
    Routine Fetch(std::string url) {
        request = WebRequest::Get(std::move(url));
        request->Send();
        // Suspends the routine here until the request is answered; the line after it runs in a
        // later frame.
        co_await request->Wait();
        finishedAtFrame = Time::frameCount();
    }
    // Kept as a member so that the test can read the answer after the routine has ended.
    std::shared_ptr<WebRequest> request;
    int finishedAtFrame = -1;
};

TEST_F(WebTest, ARoutineAwaitsTheAnswer) {
    ScriptedResponse page;
    page.body = "hello";
    page.delayFrames = 2;
    Client().Script("https://page.example/", page);
    auto& fetcher = CreateObject("Fetcher").AddComponent<Fetcher>();
    fetcher.StartRoutine(fetcher.Fetch("https://page.example/"));
    StepFrames(1);
    EXPECT_EQ(fetcher.finishedAtFrame, -1);
    // Three frames in all: two for the scripted delay, and one to spare for the routine to resume.
    StepFrames(2);
    ASSERT_NE(fetcher.finishedAtFrame, -1);
    EXPECT_EQ(fetcher.request->Text(), "hello");
}

TEST_F(WebTest, BrowserRecordsAndRefusesNonWebUrls) {
    Browser& browser = world().Service<Browser>();
    EXPECT_TRUE(browser.OpenURL("https://store.example/app"));
    EXPECT_FALSE(browser.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(browser.OpenURL("-display :0"));
    // Refused URLs are recorded too, so all three attempts are counted.
    EXPECT_EQ(browser.OpenedUrls().size(), 3u);
    EXPECT_EQ(browser.Launches(), 0) << "launching is off unless the executable turns it on";
}

}  // namespace
}  // namespace engine::web
