/*
 * Tests a clock component that follows device time, adds stored offsets to its local time and
 * compares itself with a time server over HTTP. A small server on its own thread answers the
 * requests. Two kinds of time are therefore in play: stepped frames drive the clock's refresh and
 * its retry delay, while transfers finish in real time. A successful check records the difference
 * from the server but leaves the clock's readings on device time.
 */
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>
#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "core/time/RealDateTime.h"
#include "core/time/RealTimeOffsets.h"
#include "platform/web/WebClient.h"

using namespace std::chrono_literals;

namespace {

// A loopback time server on a free port: answers every request with the "Date" header it is set
// to, or with a server error.
class TimeServer {
public:
    // The handler runs on the server's threads and captures this object, so the members it touches
    // are atomic or guarded by the mutex. The port is bound before the thread starts, so the URL
    // is known at once, and the constructor returns when the server is running.
    TimeServer() {
        server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            if (failing_) {
                res.status = 500;
                return;
            }
            std::lock_guard lock(mutex_);
            res.set_header("Date", date_);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // Stopping comes first because it ends the listening loop; joining a thread still in that loop
    // would block forever, and destroying it unjoined would end the program.
    ~TimeServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Requests() const { return requests_; }
    void SetDate(std::string date) {
        std::lock_guard lock(mutex_);
        date_ = std::move(date);
    }
    // Atomic because the test flips it while handler threads read it.
    std::atomic<bool> failing_{false};

private:
    std::mutex mutex_;
    std::string date_ = "Sun, 06 Nov 1994 08:49:37 GMT";
    httplib::Server server_;
    std::atomic<int> requests_{0};
    int port_ = 0;
    std::thread thread_;
};

class RealDateTimeTest : public StoredStateTest {
protected:
    // Creates the clock and sets its server before the first frame is stepped.
    RealDateTime& Create(const std::string& url) {
        RealDateTime& clock = CreateObject("Clock").AddComponent<RealDateTime>();
        clock.SetTimeServerUrl(url);
        return clock;
    }
    // Frames until the condition holds; the transfers run on worker threads in real time.
    bool StepUntilReal(const std::function<bool()>& condition) {
        // Each round steps one frame and, if still waiting, sleeps 2 ms so a worker thread can
        // finish. After 2000 rounds, at least 4 s of real time, it gives up and returns the
        // condition's last state.
        for (int i = 0; i < 2000 && !condition(); ++i) {
            StepFrames(1);
            if (!condition()) std::this_thread::sleep_for(2ms);
        }
        return condition();
    }
    // Matches by prefix because the end of a failure line carries an error text that varies.
    std::size_t Count(const std::string& prefix) {
        std::size_t n = 0;
        for (const auto& line : log().Lines()) n += line.text.starts_with(prefix);
        return n;
    }
};

TEST_F(RealDateTimeTest, OffsetsMoveOnlyLocalTime) {
    RealDateTime& clock = Create("http://127.0.0.1:9/");
    // With network access off, no server answer can influence this test.
    world().Service<engine::web::WebClient>().SetNetworkAccess(false);
    EXPECT_EQ(RealDateTime::UtcNow(), DateTime(2024, 3, 15, 12, 0, 0));
    EXPECT_EQ(RealDateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(RealDateTime::LocalNow(), DateTime(2024, 3, 15, 14, 0, 0)) << "valid from creation, in the UTC+2 zone";
    EXPECT_EQ(RealDateTime::LocalNow().Kind(), DateTimeKind::Local);

    RealTimeOffsets::RealTimeOffsetHours.SetValue(24);
    RealTimeOffsets::RealTimeOffsetMinutes.SetValue(-30);
    RealTimeOffsets::RealTimeOffsetSeconds.SetValue(90);
    EXPECT_EQ(RealDateTime::LocalNow(), DateTime(2024, 3, 15, 14, 0, 0)) << "taken at the next refresh";
    StepFrames(1);
    // From 14:00:00, 24 hours lead to the same time on the next day, -30 minutes to 13:30:00 and
    // +90 seconds to 13:31:30. UTC is left without offsets.
    EXPECT_EQ(RealDateTime::LocalNow(), DateTime(2024, 3, 16, 13, 31, 30));
    EXPECT_EQ(RealDateTime::LocalNow().Kind(), DateTimeKind::Local);
    EXPECT_EQ(RealDateTime::UtcNow(), DateTime(2024, 3, 15, 12, 0, 0));
    EXPECT_EQ(RealDateTime::LocalNowString(), "03/16/2024 13:31:30");
    EXPECT_EQ(clock.ToString(), "03/16/2024 13:31:30");

    // Stepping a frame does not move the device clock, so it is advanced by hand, and the frame
    // after it lets the clock component take the new time.
    DeviceClock::Advance(TimeSpan(0, 0, 5));
    StepFrames(1);
    EXPECT_EQ(RealDateTime::UtcNowString(), "03/15/2024 12:00:05");
    EXPECT_EQ(store->Read("CheatsManager_RealTimeOffsetHours"), engine::storage::StoredValue::Float(24));
}

TEST_F(RealDateTimeTest, WebCheckReadsTheDateHeaderOnce) {
    TimeServer server;
    RealDateTime& clock = Create(server.Url());
    EXPECT_FALSE(RealDateTime::IsSynced());
    ASSERT_TRUE(StepUntilReal([] { return RealDateTime::IsSynced(); }));
    // The offset is server time minus device time, so it is negative here, the server's date being
    // the earlier one.
    EXPECT_EQ(clock.TimeOffset(),
              DateTime(1994, 11, 6, 8, 49, 37, DateTimeKind::Utc) - DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(RealDateTime::LocalNow(), DateTime(2024, 3, 15, 14, 0, 0)) << "the clock stays on device time";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Real Date Time: Syncing time with Google..."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "Real Date Time: Time synchronized with Google. Google UTC Time: 11/06/1994 08:49:37, "
                               "Local UTC Time: 03/15/2024 12:00:00, Real Local Time: 03/15/2024 14:00:00"));
    StepSeconds(10);
    EXPECT_EQ(server.Requests(), 1) << "no checks after the first success";
}

TEST_F(RealDateTimeTest, FailedChecksRetryEveryThreeSeconds) {
    TimeServer server;
    server.failing_ = true;
    Create(server.Url());
    ASSERT_TRUE(StepUntilReal([&] { return Count("Real Date Time: Failed to fetch time from Google. Error: ") == 1; }));
    // The wait above stops on the frame that logs the failure, so these 2.5 s count from there.
    // Adding 0.6 s makes 3.1 s, just past the retry delay.
    StepSeconds(2.5);
    EXPECT_EQ(server.Requests(), 1) << "the retry waits 3 s";
    StepSeconds(0.6);
    ASSERT_TRUE(StepUntilReal([&] { return Count("Real Date Time: Failed to fetch time from Google. Error: ") == 2; }));
    EXPECT_FALSE(RealDateTime::IsSynced());
    EXPECT_EQ(RealDateTime::LocalNow(), DateTime(2024, 3, 15, 14, 0, 0));

    // An answer without a usable date is a failure too; the next good answer syncs.
    server.SetDate("not a date");
    // Cleared after the bad date is set. In the other order, a request arriving in between could
    // get the valid initial date and sync the clock.
    server.failing_ = false;
    StepSeconds(3.1);
    ASSERT_TRUE(StepUntilReal([&] { return Count("Real Date Time: Failed to parse Google time.") == 1; }));
    EXPECT_FALSE(RealDateTime::IsSynced());
}

TEST_F(RealDateTimeTest, UnreachableServerIsAConnectionFailure) {
    std::string closed;
    {
        // This server lives just long enough to supply a port that was free; once the scope ends
        // nobody listens there, and the connection is refused instead of answered with an error
        // status.
        TimeServer gone;
        closed = gone.Url();
    }
    Create(closed);
    ASSERT_TRUE(StepUntilReal([&] { return Count("Real Date Time: Failed to fetch time from Google. Error: ") == 1; }));
    EXPECT_FALSE(RealDateTime::IsSynced());
}

}  // namespace

TEST_F(RealDateTimeTest, WithoutATimeServerNoRequestIsMade) {
    // Adds the component directly, because the fixture's helper would set a server URL.
    RealDateTime& clock = CreateObject("Clock").AddComponent<RealDateTime>();
    StepFrames(5);
    EXPECT_FALSE(RealDateTime::IsSynced());
    EXPECT_TRUE(clock.TimeServerUrl().empty());
    EXPECT_TRUE(world().Service<engine::web::WebClient>().RequestLog().empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Real Date Time: no time server set; the clock stays on device time."));
}
