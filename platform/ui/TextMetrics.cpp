/*
 * Turns a text with rich-text tags into line widths, link spans and an overall size, without using
 * any font data. ReadTag recognizes one tag at a '<', and both StripTags and Measure rely on it,
 * so they agree on what is markup and what is plain text. Measure walks the text once, adding each
 * character's advance to the current line and keeping the open size and link tags as state. Only
 * br, size and link affect the measurement; other known tags are skipped.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace engine::ui {

namespace {

// Tags the label understands; anything else between '<' and '>' is plain text.
constexpr std::array<std::string_view, 34> kKnownTags = {
    "b", "i", "u", "s", "color", "size", "link", "br", "alpha", "mark", "sup", "sub",
    "font", "material", "voffset", "nobr", "lowercase", "uppercase", "smallcaps", "align", "cspace",
    "mspace", "indent", "line-height", "pos", "width", "style", "gradient", "rotate", "sprite",
    "space", "margin", "strikethrough", "underline"};

// The match is case-sensitive, so callers pass a name already put through Lower.
bool IsKnownTag(std::string_view name) {
    return std::find(kKnownTags.begin(), kKnownTags.end(), name) != kKnownTags.end();
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Trims spaces, then removes one matching pair of quotes; a quote without its partner stays. The
// result is a view into the input, not a copy.
std::string_view Unquote(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

float ParseFloat(std::string_view v, bool& ok) {
    // strtof needs a terminated string, which a view does not promise, hence the copy.
    std::string tmp(v);
    char* end = nullptr;
    const float f = std::strtof(tmp.c_str(), &end);
    // Success means that some number was read at the front; text after it is ignored, so "12abc"
    // gives 12.
    ok = end != tmp.c_str();
    return f;
}

// The character size a <size=...> value gives, from the label's base size.
float SizeFromTag(std::string_view value, float base, float current) {
    // With base 36, "50%" gives 18, "1.5em" 54, "+4" 40, and "20" or "20px" 20. Percent and em
    // scale the base, not the current size, so nested tags do not multiply. An empty or unreadable
    // value keeps the current size.
    value = Unquote(value);
    bool ok = false;
    if (value.empty()) return current;
    if (value.back() == '%') {
        const float p = ParseFloat(value.substr(0, value.size() - 1), ok);
        return ok ? base * p / 100.0f : current;
    }
    if (value.size() > 2 && value.substr(value.size() - 2) == "em") {
        const float e = ParseFloat(value.substr(0, value.size() - 2), ok);
        return ok ? base * e : current;
    }
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value = value.substr(0, value.size() - 2);
    const float f = ParseFloat(value, ok);
    if (!ok) return current;
    if (value.front() == '+' || value.front() == '-') return base + f;
    return f;
}

// `value` is a view into the parsed text and must not outlive it; `name` is a lowercase copy.
struct Tag {
    bool valid = false;
    bool closing = false;
    std::string name;
    std::string_view value;
    std::size_t end = 0;  // index just past '>'
};

// For "<size=50%>" at 0 the name is "size", the value "50%" and the end 10. When the tag is not
// valid, callers treat the '<' as an ordinary character and go on from the next one.
Tag ReadTag(std::string_view text, std::size_t at) {
    Tag tag;
    // The first '>' ends the tag, even inside quotes.
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return tag;
    std::string_view body = text.substr(at + 1, close - at - 1);
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] != '=' && body[nameEnd] != ' ') ++nameEnd;
    tag.name = Lower(body.substr(0, nameEnd));
    if (!IsKnownTag(tag.name)) return tag;
    // A value is taken only when '=' follows the name directly; after a space it stays empty.
    if (nameEnd < body.size() && body[nameEnd] == '=') tag.value = body.substr(nameEnd + 1);
    tag.valid = true;
    tag.end = close + 1;
    return tag;
}

// In UTF-8, bytes after the lead byte have 10 as their top two bits.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TextMetrics::Layout::Clear() {
    lines.clear();
    links.clear();
    width = height = lineHeight = 0.0f;
}

std::string TextMetrics::StripTags(std::string_view text, bool richText) {
    if (!richText) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const Tag tag = ReadTag(text, i);
            if (tag.valid) {
                if (tag.name == "br" && !tag.closing) out.push_back('\n');
                i = tag.end;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// At font size 10, "ab<size=200%>c</size>" measures 5 + 5 + 10 = 20 wide and 12 high; size tags
// widen a line but never make it taller.
void TextMetrics::Measure(std::string_view text, float fontSize, bool richText, Layout& out) {
    out.Clear();
    out.lineHeight = kLineHeightPerFontSize * fontSize;
    // An empty text has no lines and zero size, but its line height is already set.
    if (text.empty()) return;

    // Small stacks of open size tags and links; they rarely hold more than one entry.
    std::vector<float> sizes;
    std::string linkId;
    bool inLink = false;
    float linkStart = 0.0f;
    float size = fontSize;

    Line line;
    int charIndex = 0;
    auto closeLinkSpan = [&](float x) {
        // The current line is not stored yet, so the number of stored lines is its index. Spans
        // without width are dropped.
        if (inLink && x > linkStart) out.links.push_back({linkId, static_cast<int>(out.lines.size()), linkStart, x});
    };
    auto breakLine = [&]() {
        // The span has to be closed before the line is pushed, or it would carry the next line's
        // index.
        closeLinkSpan(line.width);
        out.lines.push_back(line);
        line = Line{};
        line.firstChar = charIndex;
        // A link still open goes on from the start of the next line.
        linkStart = 0.0f;
    };

    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (richText && c == '<') {
            const Tag tag = ReadTag(text, i);
            if (tag.valid) {
                if (tag.name == "br" && !tag.closing) {
                    breakLine();
                } else if (tag.name == "size") {
                    if (tag.closing) {
                        if (!sizes.empty()) {
                            size = sizes.back();
                            sizes.pop_back();
                        } else {
                            // A closing tag without an opening one falls back to the label's size.
                            size = fontSize;
                        }
                    } else {
                        // The outer size is pushed even if the value turns out unreadable, so the
                        // closing tag still finds its match.
                        sizes.push_back(size);
                        size = SizeFromTag(tag.value, fontSize, size);
                    }
                } else if (tag.name == "link") {
                    if (tag.closing) {
                        closeLinkSpan(line.width);
                        inLink = false;
                    } else {
                        // Links do not nest: opening a new one ends the span of the previous one
                        // here.
                        closeLinkSpan(line.width);
                        linkId = std::string(Unquote(tag.value));
                        inLink = true;
                        linkStart = line.width;
                    }
                }
                i = tag.end;
                continue;
            }
        }
        // Only the '\r' is skipped; the '\n' after it makes the break, so the pair counts once.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (c == '\n') {
            breakLine();
            ++i;
            continue;
        }
        // One code point: its lead byte and any continuation bytes.
        ++i;
        while (i < text.size() && IsContinuationByte(text[i])) ++i;
        // A size such as "-50" on base 36 comes out at -14; the floor of zero keeps the line from
        // shrinking.
        line.width += kAdvancePerFontSize * std::max(0.0f, size);
        ++line.charCount;
        ++charIndex;
    }
    closeLinkSpan(line.width);
    // The last line has no break of its own, so it is added here; "a\n" therefore gives two lines,
    // the second empty.
    out.lines.push_back(line);

    for (const Line& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
}

TextMetrics::Layout TextMetrics::Measure(std::string_view text, float fontSize, bool richText) {
    Layout layout;
    Measure(text, fontSize, richText, layout);
    return layout;
}

}  // namespace engine::ui
