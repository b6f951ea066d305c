/*
 * Expands composite format strings in one left-to-right scan that appends literal runs and
 * formatted arguments straight to the caller's string. Each item is parsed as index, alignment and
 * format text, then handed to the argument's own TryFormat and padded in place. On failure the
 * string is cut back to its length at entry, so text the caller already had there survives.
 * FormatList runs the same scan on an empty string and turns a failure into a FormatError.
 */
#include "platform/system/Format.h"

#include "platform/system/Errors.h"

namespace engine::system {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two-byte "é" counts as
// 1.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (const char ch : s) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Returns false so that a caller can report and leave in one statement; a null error drops the
// message.
bool Fail(std::string* error, const char* message) {
    if (error) *error = message;
    return false;
}

}  // namespace

bool TryFormatList(const CultureInfo* culture, std::string_view format, std::span<const Variant> args,
                   std::string& out, std::string* error) {
    const std::size_t start = out.size();
    const std::size_t n = format.size();
    std::size_t i = 0;
    auto fail = [&](const char* message) {
        out.resize(start);
        return Fail(error, message);
    };
    while (i < n) {
        const char ch = format[i];
        // A closing brace outside an item is valid only when doubled.
        if (ch == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail(kBadFormat);
        }
        if (ch != '{') {
            // Copy the literal run at once.
            const std::size_t next = format.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? n : next;
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item.
        ++i;
        std::size_t index = 0;
        bool digits = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Checked after each digit, so a long digit run is refused before index can overflow.
            if (index >= 1'000'000) return fail(kBadFormat);
            digits = true;
            ++i;
        }
        if (!digits) return fail(kBadFormat);
        while (i < n && format[i] == ' ') ++i;
        long alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool negative = false;
            if (i < n && format[i] == '-') {
                negative = true;
                ++i;
            }
            bool alignDigits = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment >= 1'000'000) return fail(kBadFormat);
                alignDigits = true;
                ++i;
            }
            if (!alignDigits) return fail(kBadFormat);
            if (negative) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            for (;;) {
                if (i >= n) return fail(kBadFormat);
                if (format[i] == '}') {
                    // A doubled brace wins over the end of the item: in "{0:N2}}}" the first two
                    // braces add one '}' to the item format and the third closes the item.
                    if (i + 1 < n && format[i + 1] == '}') {
                        itemFormat += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        itemFormat += '{';
                        i += 2;
                        continue;
                    }
                    return fail(kBadFormat);
                }
                itemFormat += format[i++];
            }
        }
        if (i >= n || format[i] != '}') return fail(kBadFormat);
        ++i;
        // Tested after the whole item has parsed, so a malformed item reports kBadFormat even when
        // its index is also too large.
        if (index >= args.size()) return fail(kBadIndex);

        const std::size_t itemStart = out.size();
        std::string message;
        if (!args[index].TryFormat(itemFormat, culture, out, &message)) {
            out.resize(start);
            if (error) *error = message.empty() ? kBadFormat : message;
            return false;
        }
        // Measured on what the argument just appended; a value wider than the alignment is kept
        // whole.
        const std::size_t width = CodePoints(std::string_view(out).substr(itemStart));
        const std::size_t want = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (width < want) {
            // With 42, "{0,5}" inserts three spaces before the item and "{0,-5}" appends three
            // after it.
            if (alignment > 0) {
                out.insert(itemStart, want - width, ' ');
            } else {
                out.append(want - width, ' ');
            }
        }
    }
    return true;
}

std::string FormatList(const CultureInfo* culture, std::string_view format, std::span<const Variant> args) {
    std::string out;
    std::string error;
    if (!TryFormatList(culture, format, args, out, &error)) throw FormatError(error);
    return out;
}

}  // namespace engine::system
