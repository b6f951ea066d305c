#pragma once

#include <string>

namespace Trevant::Common::Utils {

// Countdown texts with the two largest units.
class TimeFormatter {
public:
    TimeFormatter() = delete;

    // "0s" for 0 or less; else "1d 01h", "1h 02m", "1m 05s" or "59s" (seconds rounded to whole
    // milliseconds first; the second unit always has two digits).
    static std::string FormatTimeAdaptive(double seconds);
};

}  // namespace Trevant::Common::Utils
