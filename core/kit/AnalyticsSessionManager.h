#pragma once

#include "core/kit/KelmorTarvo.h"

// The kit's session information; count is the number of sessions, this one included.
class AnalyticsSessionManager {
public:
    AnalyticsSessionManager() = delete;

    static const engine::kit::SessionInfo& Instance() { return KelmorTarvo::Kit().Counters().Session(); }
};
