#pragma once

#include <string>

#include "core/kit/KelmorTarvo.h"

// The publisher kit's own configuration.
class KelmorConfig {
public:
    KelmorConfig() = delete;

    // The kit's version text.
    static const std::string& Version() { return KelmorTarvo::Kit().Version(); }
};
