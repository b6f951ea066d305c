#pragma once

#include <string>

#include "core/kit/KelmorTarvo.h"

class PrivacyUtils {
public:
    PrivacyUtils() = delete;

    // The player's country as a lower-case code, such as "us".
    static const std::string& GetLocale() { return KelmorTarvo::Kit().GetLocale(); }
};
