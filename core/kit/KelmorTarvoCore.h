#pragma once

#include "core/kit/KelmorTarvo.h"

class KelmorTarvoCore {
public:
    KelmorTarvoCore() = delete;

    // The privacy module: consent state and advertising identifier.
    static engine::kit::Privacy& GetPrivacy() { return KelmorTarvo::Kit().GetPrivacy(); }
};
