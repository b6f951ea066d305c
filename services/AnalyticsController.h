#pragma once

#include <string_view>

// The analytics event layer over the publisher kit. Its static strings are also ad placement
// names.
class AnalyticsController {
public:
    AnalyticsController() = delete;

    // Placement of the interstitial after an automatic revive.
    static constexpr std::string_view AfterRevive = "after_revive";
};
