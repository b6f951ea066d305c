#include "platform/system/Text.h"

#include <utf8proc.h>

#include <cstring>

namespace engine::system {
namespace {

// Next code point of a UTF-8 text; invalid bytes read as U+FFFD and advance by one.
char32_t Next(std::string_view s, std::size_t& i) {
    utf8proc_int32_t cp = 0;
    const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + i),
                                    static_cast<utf8proc_ssize_t>(s.size() - i), &cp);
    if (n <= 0) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(n);
    return static_cast<char32_t>(cp);
}

void Append(std::string& out, char32_t cp) {
    utf8proc_uint8_t buffer[4];
    const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

bool IsWhite(char32_t cp) {
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0) return true;
    if (cp < 0x80) return false;
    const auto cat = utf8proc_category(static_cast<utf8proc_int32_t>(cp));
    return cat == UTF8PROC_CATEGORY_ZS || cat == UTF8PROC_CATEGORY_ZL || cat == UTF8PROC_CATEGORY_ZP;
}

// utf8proc maps U+00DF to U+1E9E; the Unicode simple mapping has no uppercase for it.
char32_t Upper(char32_t cp) {
    if (cp == 0xDF) return cp;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(cp)));
}
char32_t Lower(char32_t cp) { return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp))); }

template <class Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char>(map(b));
            ++i;
            continue;
        }
        Append(out, map(Next(text, i)));
    }
    return out;
}

std::size_t TrimStartIndex(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        if (!IsWhite(Next(s, j))) break;
        i = j;
    }
    return i;
}

std::size_t TrimEndIndex(std::string_view s, std::size_t begin) {
    std::size_t end = begin;
    for (std::size_t i = begin; i < s.size();) {
        const char32_t cp = Next(s, i);
        if (!IsWhite(cp)) end = i;
    }
    return end;
}

}  // namespace

int Text::CompareOrdinal(std::string_view a, std::string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int Text::CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = Upper(Next(a, i));
        const char32_t y = Upper(Next(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool Text::EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) { return CompareOrdinalIgnoreCase(a, b) == 0; }

bool Text::Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool Text::StartsWith(std::string_view text, std::string_view part) { return text.starts_with(part); }
bool Text::EndsWith(std::string_view text, std::string_view part) { return text.ends_with(part); }

std::ptrdiff_t Text::IndexOf(std::string_view text, std::string_view part, std::size_t start) {
    if (start > text.size()) return -1;
    const std::size_t p = text.find(part, start);
    return p == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(p);
}

std::ptrdiff_t Text::LastIndexOf(std::string_view text, std::string_view part) {
    const std::size_t p = text.rfind(part);
    return p == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(p);
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator, bool removeEmpty) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        if (!(removeEmpty && text.empty())) parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = text.find(separator, start);
        const std::string_view part = text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start);
        if (!(removeEmpty && part.empty())) parts.emplace_back(part);
        if (p == std::string_view::npos) break;
        start = p + separator.size();
    }
    return parts;
}

std::vector<std::string> Text::Split(std::string_view text, char separator, bool removeEmpty) {
    return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::string Text::Trim(std::string_view text) {
    const std::size_t b = TrimStartIndex(text);
    return std::string(text.substr(b, TrimEndIndex(text, b) - b));
}

std::string Text::TrimStart(std::string_view text) { return std::string(text.substr(TrimStartIndex(text))); }

std::string Text::TrimEnd(std::string_view text) { return std::string(text.substr(0, TrimEndIndex(text, 0))); }

std::string Text::Trim(std::string_view text, std::string_view characters) {
    const std::size_t b = text.find_first_not_of(characters);
    if (b == std::string_view::npos) return {};
    const std::size_t e = text.find_last_not_of(characters);
    return std::string(text.substr(b, e - b + 1));
}

bool Text::IsNullOrWhiteSpace(std::string_view text) { return TrimStartIndex(text) == text.size(); }

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = text.find(from, start);
        if (p == std::string_view::npos) break;
        out.append(text.substr(start, p - start));
        out.append(to);
        start = p + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Text::ToLower(std::string_view text) { return MapCase(text, Lower); }
std::string Text::ToUpper(std::string_view text) { return MapCase(text, Upper); }

std::vector<std::uint8_t> Text::ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Text::FromBytes(std::span<const std::uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (IsValidUtf8(raw)) return std::string(raw);
    std::string out;
    for (std::size_t i = 0; i < raw.size();) Append(out, Next(raw, i));
    return out;
}

bool Text::IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        utf8proc_int32_t cp = 0;
        const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                        static_cast<utf8proc_ssize_t>(text.size() - i), &cp);
        if (n <= 0) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

std::u32string Text::ToCodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

std::string Text::FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    for (const char32_t cp : codePoints) {
        Append(out, utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(cp)) ? cp : U'\uFFFD');
    }
    return out;
}

std::size_t Text::CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

std::uint32_t Text::StableHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (const char ch : text) {
        h ^= static_cast<std::uint8_t>(ch);
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine::system
