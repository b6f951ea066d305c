#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

// An 8-bit RGBA picture, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside the picture.
    std::uint32_t Pixel(int x, int y) const;

    // Reads a PNG file; a picture larger than `maxSize` on either side is scaled down to fit,
    // keeping its proportions (maxSize <= 0: no limit). Nothing and a message on failure.
    static std::optional<Image> LoadPng(const std::string& path, int maxSize = 0, std::string* error = nullptr);
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    // The part inside the rectangle, clipped to the picture (empty when nothing is left).
    Image Cropped(int x, int y, int w, int h) const;
    // Nearest-sample scaling to the given size.
    Image Scaled(int w, int h) const;
};

}  // namespace engine::device
