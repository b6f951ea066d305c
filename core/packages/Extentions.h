#pragma once

#include "platform/system/DateTime.h"

namespace Kelmor::Utils {

class Extentions {
public:
    Extentions() = delete;

    // Seconds (with fractions) from 1970-01-01 00:00:00 to the date-time as it stands, whatever
    // its kind.
    static double ToUnixTimestamp(engine::system::DateTime dateTime);
};

}  // namespace Kelmor::Utils
