#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::system {

// LZF compression (the liblzf raw format, no header). Decompression grows its buffer until the
// data fits, up to 256 MiB; corrupt input answers false.
struct Lzf {
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    static bool TryDecompress(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out);

    // A text's UTF-8 bytes, compressed; and back.
    static std::vector<std::uint8_t> CompressText(std::string_view text);
    static bool TryDecompressText(std::span<const std::uint8_t> bytes, std::string& text);
};

}  // namespace engine::system
