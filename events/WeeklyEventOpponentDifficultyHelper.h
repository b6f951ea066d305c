#pragma once

#include <utility>
#include <vector>

#include "platform/system/TimeSpan.h"

namespace Trevant::Features::CollectToWinEvent {
class EventPlayerData;
}

enum class WeeklyEventOpponentDifficulty : int { Tough = 1, Normal = 2, Easy = 3, Loser = 4 };

// The weekend event's opponents never race: their points follow the time that passes, at the pace
// of their difficulty. Single precision throughout, so a figure is the same on every device.
class WeeklyEventOpponentDifficultyHelper {
public:
    struct BotProfile {
        float RacesPerHour = 0.0f;
        // (points of a finish place, its probability), in place order.
        std::vector<std::pair<int, float>> PointProbabilities;
    };

    // The points the opponent earns over `elapsed`; the fraction of a race left over is stored in
    // the opponent's record for the next call. No random draw: the expected points of the races.
    static int SimulateProgressOverTime(Trevant::Features::CollectToWinEvent::EventPlayerData& opponent,
                                        engine::system::TimeSpan elapsed,
                                        const std::vector<int>& pointsPerPositionInRace);
    // The nearest integer, halves to the even one.
    static int RoundHalfToEven(float value);
};
