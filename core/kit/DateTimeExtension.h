#pragma once

#include <string>

#include "platform/kit/KitExtensions.h"

class DateTimeExtension {
public:
    DateTimeExtension() = delete;

    // "yyyy-MM-ddTHH:mm:ss.fffZ" of the date's own fields, without a zone conversion.
    static std::string ToIsoFormat(const engine::system::DateTime& date) {
        return engine::kit::KitExtensions::ToIsoFormat(date);
    }
};
