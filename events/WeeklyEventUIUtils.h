#pragma once

#include <string>

// Texts of the weekly event's rows.
class WeeklyEventUIUtils {
public:
    WeeklyEventUIUtils() = delete;

    // "st", "nd" or "rd" for a last digit of 1 to 3 except 11 to 13; otherwise "th".
    // The light vibration of a star landing or touched, through the game's haptics.
    static void VibrateButtonUI();

    static std::string GetPositionSuffix(int position) {
        const int lastTwo = (position < 0 ? -position : position) % 100;
        if (lastTwo >= 11 && lastTwo <= 13) return "th";
        switch (lastTwo % 10) {
            case 1: return "st";
            case 2: return "nd";
            case 3: return "rd";
            default: return "th";
        }
    }
};
