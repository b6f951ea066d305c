/*
 * Parses typed text into optionals, where an empty optional means refused input, so a caller can
 * leave its state untouched; the compound readers split first and then use the single-number
 * readers on the parts.
 */
#include "debug/CheatInput.h"

#include <vector>

#include "platform/system/Number.h"
#include "platform/system/Text.h"

namespace CheatInput {

std::optional<int> Integer(const std::string& text) {
    std::int32_t value = 0;
    if (!engine::system::Number::TryParseInt32(text, value)) return std::nullopt;
    return value;
}

std::optional<float> Decimal(const std::string& text) {
    float value = 0.0f;
    if (!engine::system::Number::TryParseSingle(text, value)) return std::nullopt;
    return value;
}

std::optional<int> IntegerOr(const std::string& text, int fallback) {
    // Only a truly empty field falls back; a lone blank goes to the parser.
    if (text.empty()) return fallback;
    return Integer(text);
}

std::optional<NameAndCount> CardCount(const std::string& text) {
    const std::vector<std::string> parts = engine::system::Text::Split(text, ' ');
    // A name containing a blank makes three parts and is refused, as is a count set off by two
    // blanks.
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> count = Integer(parts[1]);
    if (!count) return std::nullopt;
    return NameAndCount{parts[0], *count};
}

std::optional<CheatClock> Offset(const std::string& text) {
    const std::vector<std::string> parts = engine::system::Text::Split(text.empty() ? "0 0 0" : text, ' ');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<float> h = Decimal(parts[0]);
    const std::optional<float> m = Decimal(parts[1]);
    const std::optional<float> s = Decimal(parts[2]);
    // One bad part refuses the whole offset; no part is replaced by 0.
    if (!h || !m || !s) return std::nullopt;
    return CheatClock{*h, *m, *s};
}

}  // namespace CheatInput
