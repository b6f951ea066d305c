#pragma once

#include "core/kit/KelmorTarvo.h"

class AnalyticsSettings {
public:
    AnalyticsSettings() = delete;

    // The kit's settings asset (analytics store id, purchases switch, no-ads products).
    static const engine::kit::KitSettings& Load() { return KelmorTarvo::Kit().Settings(); }
};
