#pragma once

#include "core/kit/KelmorTarvo.h"

// The kit's stored analytics counters since install.
class AnalyticsStorageHelper {
public:
    AnalyticsStorageHelper() = delete;

    static engine::kit::AnalyticsCounters& Instance() { return KelmorTarvo::Kit().Counters(); }
};
