/*
 * Works out what the time away has earned: the elapsed minutes are floored at zero, capped at the
 * maximum, tested against the minimum, then turned into a fill percentage and coins.
 */
#include "upgrades/PassiveIncomeSystem.h"

#include <algorithm>
#include <cmath>

#include "core/utils/DataFile.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeSpan.h"

int PassiveIncomeSystem::CalculateGold(std::int64_t lastEnteranceTime, int i, int& percentage) const {
    percentage = 0;
    if (i == 0) return 0;
    const std::int64_t now = engine::system::DeviceClock::Now().Ticks();
    // Whole minutes, truncated toward zero; a clock set back counts as no time at all.
    const std::int64_t minutes = std::max<std::int64_t>(0, (now - lastEnteranceTime) / engine::system::TimeSpan::TicksPerMinute);
    const int counted = maxTimeInMinutes > static_cast<float>(minutes) ? static_cast<int>(minutes)
                                                                       : static_cast<int>(maxTimeInMinutes);
    if (minTimeInMinutes > static_cast<float>(counted)) return 0;
    const float span = maxTimeInMinutes - minTimeInMinutes;
    // With the defaults, 64 minutes at progress 3 fill ceil(100 * 59 / 235) = 26 percent and pay
    // floor(2.0 * 64) = 128 coins. A span of zero or less counts as full, which also avoids the
    // division.
    const float fill = span > 0.0f ? std::ceil(100.0f * (static_cast<float>(counted) - minTimeInMinutes) / span) : 100.0f;
    percentage = static_cast<int>(std::clamp(fill, 0.0f, 100.0f));
    const float perMinute = startingGoldPerMinute + increaseAmount * static_cast<float>(i - 1);
    return static_cast<int>(std::floor(perMinute * static_cast<float>(counted)));
}

PassiveIncomeSystem PassiveIncomeSystem::Load() {
    return Trevant::Common::Utils::LoadDataFile<PassiveIncomeSystem>("PassiveIncomeSystem", DataFile);
}
