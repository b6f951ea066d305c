#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::system {

// Text helpers over UTF-8. Positions and lengths are byte offsets. Case mapping is the
// culture-independent Unicode simple case mapping, so Cyrillic, Greek and accented Latin texts
// change case too.
struct Text {
    static int CompareOrdinal(std::string_view a, std::string_view b);  // <0, 0, >0 (code point order)
    static int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
    static bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

    static bool Contains(std::string_view text, std::string_view part);
    static bool StartsWith(std::string_view text, std::string_view part);
    static bool EndsWith(std::string_view text, std::string_view part);
    static std::ptrdiff_t IndexOf(std::string_view text, std::string_view part, std::size_t start = 0);  // -1 if absent
    static std::ptrdiff_t LastIndexOf(std::string_view text, std::string_view part);

    // An empty separator gives the whole text as one part.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);
    static std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
    template <class Range>
    static std::string Join(std::string_view separator, const Range& parts) {
        std::string out;
        bool first = true;
        for (const auto& part : parts) {
            if (!first) out += separator;
            out += part;
            first = false;
        }
        return out;
    }

    // White space is every Unicode space separator plus tab, line breaks and the other ASCII
    // control blanks.
    static std::string Trim(std::string_view text);
    static std::string TrimStart(std::string_view text);
    static std::string TrimEnd(std::string_view text);
    static std::string Trim(std::string_view text, std::string_view characters);  // ASCII set
    static bool IsNullOrWhiteSpace(std::string_view text);
    // Every occurrence; an empty `from` leaves the text unchanged.
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);

    // UTF-8 bytes and code points. Invalid sequences read as U+FFFD.
    static std::vector<std::uint8_t> ToBytes(std::string_view text);
    static std::string FromBytes(std::span<const std::uint8_t> bytes);
    static bool IsValidUtf8(std::string_view text);
    static std::u32string ToCodePoints(std::string_view text);
    static std::string FromCodePoints(std::u32string_view codePoints);
    static std::size_t CodePointCount(std::string_view text);

    // Stable 32-bit hash of the UTF-8 bytes: FNV-1a (offset basis 2166136261, prime 16777619).
    // The same on every machine and run; used for property ids.
    static std::uint32_t StableHash(std::string_view text);
};

}  // namespace engine::system
