/*
 * Keeps the install's counters and ids in memory and mirrors them to the storage callbacks.
 * BeginLaunch loads the stored values, fills in what is missing and saves the new launch and
 * session counts; after that each count goes through a setter that updates the member, writes it
 * and flushes. Read, Write, WriteText and Flush tolerate callbacks that are not set, so the same
 * code runs without a storage.
 */
#include "platform/kit/AnalyticsCounters.h"

#include "platform/runtime/Random.h"

#include <cstdint>
#include <exception>

namespace engine::kit {

namespace {

// 32 hex digits from a generator of its own, seeded from the clock and the launch count: the same
// device clock gives the same ids, and the game's own random sequences are left untouched.
std::string NewId(int salt) {
    const std::uint64_t ticks = static_cast<std::uint64_t>(system::DateTime::UtcNow().Ticks());
    const std::uint64_t mixed = (ticks ^ (ticks >> 29) ^ (static_cast<std::uint64_t>(salt) * 0x9E3779B97F4A7C15ull));
    // The mask keeps the low 31 bits, so the seed is never negative as an int.
    RandomGenerator random(static_cast<int>(mixed & 0x7fffffff));
    std::string out;
    for (int i = 0; i < 32; ++i) out += "0123456789abcdef"[random.Next(16)];
    return out;
}

}  // namespace

int AnalyticsCounters::Read(std::string_view key) const {
    // A missing callback and a missing key both read as 0, so the first launch counts as 1.
    if (!storage_.getInt) return 0;
    return storage_.getInt(key).value_or(0);
}

void AnalyticsCounters::Write(std::string_view key, int value) {
    if (storage_.setInt) storage_.setInt(key, value);
}

void AnalyticsCounters::WriteText(std::string_view key, const std::string& value) {
    if (storage_.setText) storage_.setText(key, value);
}

void AnalyticsCounters::Flush() {
    if (storage_.flush) storage_.flush();
}

void AnalyticsCounters::BeginLaunch() {
    appLaunches_ = Read(AppLaunchesKey) + 1;
    // Games, interstitials and rewarded videos are only loaded here, while launches and sessions
    // go up by one: 4 stored launches become 5.
    games_ = Read(GamesKey);
    interstitials_ = Read(InterstitialsKey);
    rewardedVideos_ = Read(RewardedVideosKey);
    session_.count = Read(SessionsKey) + 1;
    session_.id = NewId(session_.count);

    firstLaunch_.reset();
    if (storage_.getText) {
        if (const auto text = storage_.getText(FirstLaunchKey); text && !text->empty()) {
            // Ticks of a UTC date as decimal text; an unreadable value is replaced below.
            try {
                firstLaunch_ = system::DateTime(std::stoll(*text), system::DateTimeKind::Utc);
            } catch (const std::exception&) {
                firstLaunch_.reset();
            }
        }
        userId_ = storage_.getText(UserIdKey).value_or(std::string());
    }
    // Covers no storage, no text and unreadable text alike. A date that was read is not written
    // again, so it stays the same over later launches.
    if (!firstLaunch_) {
        firstLaunch_ = system::DateTime::UtcNow();
        WriteText(FirstLaunchKey, std::to_string(firstLaunch_->Ticks()));
    }
    if (userId_.empty()) {
        // The negative salt differs from the session's: with session count 1 they are -2 and 1, so
        // both ids get different seeds even within the same clock tick.
        userId_ = NewId(-1 - session_.count);
        WriteText(UserIdKey, userId_);
    }
    Write(AppLaunchesKey, appLaunches_);
    Write(SessionsKey, session_.count);
    Flush();
}

void AnalyticsCounters::CountGame() { SetGameCount(games_ + 1); }
void AnalyticsCounters::CountInterstitial() { SetShowInterstitialCount(interstitials_ + 1); }
void AnalyticsCounters::CountRewardedVideo() { SetShowRewardedVideoCount(rewardedVideos_ + 1); }

void AnalyticsCounters::SetFirstAppLaunchDate(std::optional<system::DateTime> date) {
    firstLaunch_ = date;
    // An absent date is stored as empty text, which BeginLaunch takes as none and replaces with
    // the time of that launch.
    WriteText(FirstLaunchKey, date ? std::to_string(date->Ticks()) : std::string());
    Flush();
}

void AnalyticsCounters::SetAppLaunchCount(int count) {
    appLaunches_ = count;
    Write(AppLaunchesKey, count);
    Flush();
}

void AnalyticsCounters::SetGameCount(int count) {
    games_ = count;
    Write(GamesKey, count);
    Flush();
}

void AnalyticsCounters::SetShowInterstitialCount(int count) {
    interstitials_ = count;
    Write(InterstitialsKey, count);
    Flush();
}

void AnalyticsCounters::SetShowRewardedVideoCount(int count) {
    rewardedVideos_ = count;
    Write(RewardedVideosKey, count);
    Flush();
}

// An empty id lasts for this run only in the sense that the next BeginLaunch reads it as missing
// and makes a new one.
void AnalyticsCounters::SetUserId(std::string id) {
    userId_ = std::move(id);
    WriteText(UserIdKey, userId_);
    Flush();
}

}  // namespace engine::kit
