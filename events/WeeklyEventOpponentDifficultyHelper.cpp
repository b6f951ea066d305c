/*
 * Turns elapsed time into opponent points by expected value: whole races times the average points
 * of the opponent's profile, with the unfinished part of a race carried over in its record.
 * Without a known difficulty or four place values it yields 0 and leaves the record unchanged.
 */
#include "events/WeeklyEventOpponentDifficultyHelper.h"

#include <cmath>
#include <optional>

#include "events/EventPlayerData.h"
#include "platform/runtime/Log.h"

namespace {

using BotProfile = WeeklyEventOpponentDifficultyHelper::BotProfile;

// The caller must have checked for four point values. Each row's probabilities add up to 1; Loser
// shares Easy's probabilities and differs in pace. An unknown difficulty gives nullopt.
std::optional<BotProfile> ProfileOf(int difficulty, const std::vector<int>& points) {
    const int p1 = points[0], p2 = points[1], p3 = points[2], p4 = points[3];
    switch (static_cast<WeeklyEventOpponentDifficulty>(difficulty)) {
        case WeeklyEventOpponentDifficulty::Tough: return BotProfile{2.0f, {{p1, 0.2f}, {p2, 0.5f}, {p3, 0.2f}, {p4, 0.1f}}};
        case WeeklyEventOpponentDifficulty::Normal: return BotProfile{2.0f, {{p1, 0.1f}, {p2, 0.1f}, {p3, 0.4f}, {p4, 0.4f}}};
        case WeeklyEventOpponentDifficulty::Easy: return BotProfile{2.0f, {{p1, 0.0f}, {p2, 0.1f}, {p3, 0.1f}, {p4, 0.8f}}};
        case WeeklyEventOpponentDifficulty::Loser: return BotProfile{1.0f, {{p1, 0.0f}, {p2, 0.1f}, {p3, 0.1f}, {p4, 0.8f}}};
    }
    return std::nullopt;
}

}  // namespace

int WeeklyEventOpponentDifficultyHelper::RoundHalfToEven(float value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

int WeeklyEventOpponentDifficultyHelper::SimulateProgressOverTime(
    Trevant::Features::CollectToWinEvent::EventPlayerData& opponent, engine::system::TimeSpan elapsed,
    const std::vector<int>& pointsPerPositionInRace) {
    if (pointsPerPositionInRace.size() <= 3) {
        // Decision: no defined pace without four places, so the opponent earns nothing and its
        // remainder stays as it was.
        engine::Log::Error("Weekly Event: pointsPerPositionInRace must have at least 4 elements.");
        return 0;
    }
    const std::optional<BotProfile> profile = ProfileOf(opponent.GetDifficulty(), pointsPerPositionInRace);
    if (!profile) return 0;
    // Tough over 45 minutes with 0.75 carried over gives 1.5 + 0.75 = 2.25, so 2 races count and
    // 0.25 is stored.
    const float races = profile->RacesPerHour * static_cast<float>(elapsed.TotalHours()) +
                        opponent.ProgressTowardNextRace.Value();
    const int completed = static_cast<int>(std::floor(races));
    if (completed == 0) {
        // Saves the whole sum, so short calls still add up: starting from 0, a Loser simulated
        // every 15 minutes finishes a race on the fourth call.
        opponent.ProgressTowardNextRace.SetValue(races);
        return 0;
    }
    // Repeated point values each keep their own place's probability.
    float expected = 0.0f;
    for (const auto& [points, probability] : profile->PointProbabilities)
        expected += probability * static_cast<float>(points);
    opponent.ProgressTowardNextRace.SetValue(races - static_cast<float>(completed));
    return RoundHalfToEven(expected * static_cast<float>(completed));
}
