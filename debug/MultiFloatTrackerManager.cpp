/*
 * Keeps named series of timed values in world-local maps. Record stores a value only while
 * tracking is on, and stopping leaves the data in place for reading until ClearData empties it.
 */
#include "debug/MultiFloatTrackerManager.h"

#include <algorithm>
#include <array>

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace {

const std::array<engine::Color, 7> Palette{
    engine::Color(0.0f, 1.0f, 0.0f, 1.0f), engine::Color(0.2f, 0.6f, 1.0f, 1.0f),
    engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f), engine::Color(1.0f, 0.5f, 0.2f, 1.0f),
    engine::Color(0.0f, 1.0f, 1.0f, 1.0f), engine::Color(1.0f, 0.0f, 1.0f, 1.0f), engine::Color(1.0f, 1.0f, 1.0f, 1.0f)};

}  // namespace

void MultiFloatTrackerManager::StartTracking() {
    if (*IsTracking) return;
    *IsTracking = true;
    *_startTime = engine::Time::time();
    engine::Log::Info("Multi-Float Tracking STARTED.");
}

void MultiFloatTrackerManager::StopTracking() {
    if (!*IsTracking) return;
    *IsTracking = false;
    engine::Log::Info("Multi-Float Tracking STOPPED.");
}

void MultiFloatTrackerManager::Record(const std::string& seriesId, float value) {
    if (!*IsTracking) return;
    auto [series, added] = DataHistory->try_emplace(seriesId);
    if (added) {
        // A point is appended before the oldest is erased, so the size briefly reaches the limit
        // plus one; reserving that slot avoids a reallocation.
        series->second.reserve(MaxDataPointsPerSeries + 1);
        // Colours go out in order of first appearance and wrap: the eighth series gets index 7 % 7
        // = 0, the first colour again.
        if (!DataColors->contains(seriesId)) {
            const std::size_t colored = DataColors->size();
            (*DataColors)[seriesId] = Palette[colored % Palette.size()];
        }
    }
    std::vector<FloatDataPoint>& points = series->second;
    points.push_back({engine::Time::time() - *_startTime, value});
    // Erasing at the front keeps the points oldest first.
    if (points.size() > MaxDataPointsPerSeries) points.erase(points.begin());
}

// Leaves the tracking state alone, so a running recording carries on from a new time origin.
void MultiFloatTrackerManager::ClearData() {
    DataHistory->clear();
    DataColors->clear();
    *_startTime = engine::Time::time();
    engine::Log::Info("Cleared all tracked data.");
}

std::pair<float, float> MultiFloatTrackerManager::GetOverallMinMax() {
    bool any = false;
    float low = 0.0f;
    float high = 0.0f;
    for (const auto& [id, points] : *DataHistory) {
        for (const FloatDataPoint& point : points) {
            // The first point seeds both bounds, so the initial zeros never leak in: values 5 and
            // 8 give (5, 8), not (0, 8).
            low = any ? std::min(low, point.Value) : point.Value;
            high = any ? std::max(high, point.Value) : point.Value;
            any = true;
        }
    }
    return any ? std::pair{low, high} : std::pair{0.0f, 1.0f};
}
