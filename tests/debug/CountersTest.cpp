/*
 * Feeds hand-made frame times and samples to the frame rate label, the draw call average and the
 * multi-float tracker, and checks averaging, rounding and the limits on stored history. The
 * counters are ticked directly, so no real time is involved. The tracker is reached through static
 * members, so its data carries over from one step of its test to the next until it is cleared.
 */
#include <gtest/gtest.h>

#include "debug/DrawCallCounter.h"
#include "debug/FPSCounter.h"
#include "debug/MultiFloatTrackerManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using CountersTest = engine::testing::WorldTest;

TEST_F(CountersTest, FrameRateLabelAveragesOverItsInterval) {
    engine::GameObject& object = CreateObject("FPS");
    auto& counter = object.AddComponent<FPSCounter>();
    auto& label = object.AddComponent<engine::ui::TextLabel>();
    counter.fpsText = &label;
    counter._showFrameTime = true;
    counter._colorCodingConfig = {{engine::Color(1, 0, 0, 1), 0.0f, 30.0f}, {engine::Color(0, 1, 0, 1), 30.0f, 200.0f}};
    // 1/64 is exact in binary, so the sums have no rounding error: 31 ticks make 0.484 s and leave
    // the label empty, and the 32nd makes exactly 0.5 s.
    for (int i = 0; i < 31; ++i) counter.Tick(1.0f / 64.0f);
    EXPECT_EQ(label.text(), "");
    counter.Tick(1.0f / 64.0f);
    // 1000 / 64 is 15.625 ms, shown with one decimal. A rate of 64 lies in the 30 to 200 band, so
    // the label turns green.
    EXPECT_EQ(label.text(), "FPS: 64.0\nFT: 15.6 ms");
    EXPECT_EQ(label.color(), engine::Color(0, 1, 0, 1));
}

TEST_F(CountersTest, DrawCallAverageRoundsHalvesToEven) {
    struct Case {
        float first, second;
        const char* text;
    };
    // The means are 12.5 and 13.5. Rounding halves up would give 13 and 14, so the first case is
    // the one that tells the two rules apart.
    const Case cases[] = {{12, 13, "Avg Draw Calls: 12"}, {13, 14, "Avg Draw Calls: 14"}};
    for (const Case& c : cases) {
        engine::GameObject& object = CreateObject("DrawCalls");
        auto& counter = object.AddComponent<DrawCallCounter>();
        auto& label = object.AddComponent<engine::ui::TextLabel>();
        counter.drawCallText = &label;
        counter.Tick(0.1f, c.first);
        counter.Tick(0.1f, c.second);
        EXPECT_EQ(label.text(), c.text);
    }
}

TEST_F(CountersTest, DrawCallWindowDropsTheOldestSamplesAndSurvivesAPause) {
    engine::GameObject& object = CreateObject("DrawCalls");
    auto& counter = object.AddComponent<DrawCallCounter>();
    counter.averageInterval = 1.0f;
    // This feeds 20 seconds of samples into a one-second window, which has room for about 100 of
    // them.
    for (int i = 0; i < 2000; ++i) counter.Tick(0.01f, 5.0f);
    EXPECT_LE(counter.SampleCount(), 101);
    counter.Tick(0.0f, 5.0f);  // a paused frame must not hang the window
    EXPECT_LE(counter.SampleCount(), 102);
}

TEST_F(CountersTest, TrackerKeepsAThousandPointsAndCyclesItsPalette) {
    MultiFloatTrackerManager::Record("ignored", 1.0f);
    EXPECT_TRUE(MultiFloatTrackerManager::DataHistory->empty()) << "nothing while not tracking";
    EXPECT_EQ(MultiFloatTrackerManager::GetOverallMinMax(), (std::pair{0.0f, 1.0f}));
    MultiFloatTrackerManager::StartTracking();
    EXPECT_TRUE(log().Contains("Multi-Float Tracking STARTED."));
    // Values 0 to 1000 are one more than the limit, so the oldest, 0, is dropped and 1 becomes the
    // front.
    for (int i = 0; i < 1001; ++i) MultiFloatTrackerManager::Record("speed", static_cast<float>(i));
    const auto& speed = MultiFloatTrackerManager::DataHistory->at("speed");
    EXPECT_EQ(speed.size(), 1000u);
    EXPECT_EQ(speed.front().Value, 1.0f);
    // "speed" took the first colour and s1 to s7 take the next seven. s7 matching "speed" while s6
    // differs means the palette repeats after seven names.
    for (int i = 1; i < 8; ++i) MultiFloatTrackerManager::Record("s" + std::to_string(i), 0.0f);
    EXPECT_EQ(MultiFloatTrackerManager::DataColors->at("s7"), MultiFloatTrackerManager::DataColors->at("speed"));
    EXPECT_NE(MultiFloatTrackerManager::DataColors->at("s6"), MultiFloatTrackerManager::DataColors->at("speed"));

    // The range covers every series, so the values up to 1000 in "speed" must go before -2 and 7
    // can be the extremes.
    MultiFloatTrackerManager::ClearData();
    MultiFloatTrackerManager::Record("a", 3.0f);
    MultiFloatTrackerManager::Record("a", -2.0f);
    MultiFloatTrackerManager::Record("b", 7.0f);
    EXPECT_EQ(MultiFloatTrackerManager::GetOverallMinMax(), (std::pair{-2.0f, 7.0f}));
    MultiFloatTrackerManager::StopTracking();
    EXPECT_TRUE(log().Contains("Multi-Float Tracking STOPPED."));
}

}  // namespace
