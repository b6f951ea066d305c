#pragma once

#include <string_view>

#include "core/kit/KelmorTarvo.h"

// Lines in the publisher kit's log, each with a tag.
class KelmorLog {
public:
    KelmorLog() = delete;

    static void LogDebug(std::string_view tag, std::string_view text) { KelmorTarvo::Kit().Logger().Debug(tag, text); }
    static void LogError(std::string_view tag, std::string_view text) { KelmorTarvo::Kit().Logger().Error(tag, text); }
};
