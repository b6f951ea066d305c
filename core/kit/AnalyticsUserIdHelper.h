#pragma once

#include <string>

#include "core/kit/KelmorTarvo.h"

class AnalyticsUserIdHelper {
public:
    AnalyticsUserIdHelper() = delete;

    // The kit's analytics user id.
    static const std::string& GetUserId() { return KelmorTarvo::Kit().Counters().GetUserId(); }
};
