#pragma once

#include "platform/system/DateTime.h"

#include <string>
#include <string_view>

namespace engine::system {

class CultureInfo;

// Date formats and parsing.
//
// Standard formats: "d" short date, "D" long date, "f"/"F" long date + short/long time, "g"/"G"
// short date + short/long time (the default text is "G"), "M" month-day, "o" round trip
// (yyyy-MM-ddTHH:mm:ss.fffffff + "Z", "+hh:mm" or nothing by kind), "r" RFC 1123 ("ddd, dd MMM
// yyyy HH:mm:ss 'GMT'", no conversion), "s" sortable, "t"/"T" short/long time, "u" universal
// sortable, "U" full date-time in UTC, "y" year-month.
// Custom codes: yyyy, yyy, yy, y, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s,
// f..fffffff, F..FFFFFFF, tt, t, K, zzz, zz, z, "/" and ":" (the culture's separators), quoted
// literals, backslash escapes and "%" before a lone code.
struct DateTimeFormat {
    static std::string Format(DateTime value, std::string_view format, const CultureInfo& culture);  // FormatError
    static bool TryFormat(DateTime value, std::string_view format, const CultureInfo& culture, std::string& out,
                          std::string* error = nullptr);

    static bool TryParseGeneral(std::string_view text, DateTime& result, std::string* error = nullptr);
    static bool TryParseRoundTrip(std::string_view text, DateTime& result, std::string* error = nullptr);
    static bool TryParseWebDate(std::string_view text, DateTime& result, std::string* error = nullptr);
    static bool TryParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                              DateTime& result, std::string* error = nullptr);
};

}  // namespace engine::system
