#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::system {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
struct Base64 {
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string EncodeText(std::string_view text);  // the text's UTF-8 bytes
    // White space is skipped; the length must be a multiple of four with valid padding.
    static bool TryDecode(std::string_view text, std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> Decode(std::string_view text);  // FormatError
};

}  // namespace engine::system
