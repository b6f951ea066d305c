#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

// PNG to and from 8-bit RGBA pixels, rows from the top, through libpng.
class PngCodec {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width x height x 4, top row first
    };

    // False (with `error` set) for bytes that are not a readable PNG.
    static bool Decode(std::span<const std::uint8_t> bytes, Image& out, std::string* error = nullptr);
    // Empty on failure (with `error` set).
    static std::vector<std::uint8_t> Encode(const Image& image, std::string* error = nullptr);
};

}  // namespace engine::render
