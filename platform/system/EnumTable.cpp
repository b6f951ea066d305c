/*
 * Reads a whole string as a signed 64-bit decimal number, accepting a leading plus and rejecting
 * empty text, leftover characters and overflow.
 */
#include "platform/system/EnumTable.h"

#include <charconv>

namespace engine::system::detail {

bool ParseEnumNumber(std::string_view text, std::int64_t& value) {
    std::string_view s = text;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace engine::system::detail
