/*
 * Converts bytes to padded Base64 text and back, working on groups of 24 bits. Encoding turns
 * three bytes into four characters and pads a short tail. Decoding strips white space, checks
 * length and padding, and builds the bytes in a local buffer that reaches the caller only on
 * success.
 */
#include "platform/system/Base64.h"

#include "platform/system/Errors.h"

namespace engine::system {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for anything outside the alphabet, '=' included, so TryDecode has to deal with padding
// before it calls this.
int Value(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" packs to 0x4D616E, whose six-bit pieces 19, 22, 5 and 46 give "TWFu".
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills the first character and two bits of the second; the rest is zero, so "M"
        // becomes "TQ==".
        const std::uint32_t v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        // Two bytes need three characters, the last with two zero bits: "Ma" becomes "TWE=".
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::EncodeText(std::string_view text) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Base64::TryDecode(std::string_view text, std::vector<std::uint8_t>& bytes) {
    std::string clean;
    clean.reserve(text.size());
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
        clean += ch;
    }
    // Empty or all-white-space input passes here and decodes to no bytes with a true result.
    if (clean.size() % 4 != 0) return false;
    std::vector<std::uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char ch = clean[i + static_cast<std::size_t>(k)];
            // Padding counts only in the last two places of the last group. Elsewhere '=' falls
            // through to Value and fails, as in "T===".
            if (ch == '=' && last && k >= 2) {
                v[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) return false;  // data after padding
            v[k] = Value(ch);
            if (v[k] < 0) return false;
        }
        const std::uint32_t w = (static_cast<std::uint32_t>(v[0]) << 18) | (static_cast<std::uint32_t>(v[1]) << 12) |
                                (static_cast<std::uint32_t>(v[2]) << 6) | static_cast<std::uint32_t>(v[3]);
        // For "TQ==" w is 0x4D0000 and padding is 2, so only 0x4D is kept. The unused low bits are
        // not examined: "TR==" yields the same byte.
        out.push_back(static_cast<std::uint8_t>(w >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(w >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(w));
    }
    // Assigned last, so a failed decode leaves the caller's vector as it was.
    bytes = std::move(out);
    return true;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    if (!TryDecode(text, bytes)) {
        throw FormatError("The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
                          "padding characters, or an illegal character among the padding characters.");
    }
    return bytes;
}

}  // namespace engine::system
