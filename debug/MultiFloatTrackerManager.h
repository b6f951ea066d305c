#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/WorldLocal.h"

struct FloatDataPoint {
    float Time = 0.0f;  // scaled game time since tracking started
    float Value = 0.0f;
};

// Named series of values for a developer to record from code under test and plot. Nothing in the
// game records into it.
class MultiFloatTrackerManager {
public:
    MultiFloatTrackerManager() = delete;

    static constexpr std::size_t MaxDataPointsPerSeries = 1000;

    static inline engine::WorldLocal<bool> IsTracking{false};
    static inline engine::WorldLocal<std::map<std::string, std::vector<FloatDataPoint>>> DataHistory;
    static inline engine::WorldLocal<std::map<std::string, engine::Color>> DataColors;

    static void StartTracking();
    static void StopTracking();
    static void Record(const std::string& seriesId, float value);
    static void ClearData();
    // Over every recorded value; (0, 1) when nothing is recorded.
    static std::pair<float, float> GetOverallMinMax();

private:
    static inline engine::WorldLocal<float> _startTime{0.0f};
};
