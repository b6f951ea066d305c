/*
 * Wraps liblzf's raw calls in vectors that size themselves, with text helpers layered on the byte
 * versions. The raw format carries no output size, so decompression retries with a doubled buffer
 * until the data fits or the limit is passed.
 */
#include "platform/system/Lzf.h"

#include "platform/system/Text.h"

#include <lzf.h>

#include <cerrno>

namespace engine::system {
namespace {

constexpr std::size_t kMaxOutput = 256u << 20;

}  // namespace

std::vector<std::uint8_t> Lzf::Compress(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // Literal runs cost one control byte per 32 bytes: this bound always fits.
    std::vector<std::uint8_t> out(bytes.size() + bytes.size() / 16 + 64);
    const unsigned n = lzf_compress(bytes.data(), static_cast<unsigned>(bytes.size()), out.data(),
                                    static_cast<unsigned>(out.size()));
    out.resize(n);
    return out;
}

bool Lzf::TryDecompress(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out) {
    out.clear();
    // Empty input maps to empty output both ways, without a library call.
    if (bytes.empty()) return true;
    // 100 input bytes start at 400 and go on to 800, 1600 and so forth.
    std::size_t capacity = std::max<std::size_t>(bytes.size() * 4, 256);
    while (capacity <= kMaxOutput) {
        std::vector<std::uint8_t> buffer(capacity);
        // lzf_decompress returns 0 for every failure; only errno tells a short buffer (E2BIG) from
        // corrupt data, so a stale value must be cleared first.
        errno = 0;
        const unsigned n = lzf_decompress(bytes.data(), static_cast<unsigned>(bytes.size()), buffer.data(),
                                          static_cast<unsigned>(buffer.size()));
        if (n > 0) {
            buffer.resize(n);
            out = std::move(buffer);
            return true;
        }
        if (errno != E2BIG) return false;
        capacity *= 2;
    }
    return false;
}

std::vector<std::uint8_t> Lzf::CompressText(std::string_view text) {
    return Compress(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Lzf::TryDecompressText(std::span<const std::uint8_t> bytes, std::string& text) {
    std::vector<std::uint8_t> raw;
    if (!TryDecompress(bytes, raw)) return false;
    text = Text::FromBytes(raw);
    return true;
}

}  // namespace engine::system
