#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelmor::Util {

// Text compression with LZF (the liblzf format, no header).
class CompressionUtils {
public:
    CompressionUtils() = delete;

    // The text's UTF-8 bytes, compressed.
    static std::vector<std::uint8_t> Compress(std::string_view str);
    // Back to text; data that does not decompress gives the empty text, with an error logged.
    static std::string Uncompress(std::span<const std::uint8_t> bytes);
};

}  // namespace Kelmor::Util
