/*
 * Moves RGBA pictures between PNG files and memory, and derives smaller or resized copies from
 * them. Pixels lie in one packed array without row padding, so the methods share one offset
 * formula: (y * width + x) * 4. Loading decodes at full size first and then passes the result
 * through Scaled if it exceeds the limit. Cropped and Scaled leave the source untouched and return
 * an empty picture when there is nothing to produce.
 */
#include "platform/device/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace engine::device {

std::uint32_t Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The casts come before the
    // multiplication so that it runs in size_t, not int.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{pixels[i]} << 24) | (std::uint32_t{pixels[i + 1]} << 16) | (std::uint32_t{pixels[i + 2]} << 8) |
           std::uint32_t{pixels[i + 3]};
}

std::optional<Image> Image::LoadPng(const std::string& path, int maxSize, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng rejects a control structure without its version, and expects the other fields to
    // start at zero.
    png.version = PNG_IMAGE_VERSION;
    // The failure exits after this point go through here, so the decoder's state is released on
    // each of them.
    auto fail = [&](const std::string& why) -> std::optional<Image> {
        if (error) *error = why;
        png_image_free(&png);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return fail("Cannot read image \"" + path + "\": " + png.message);
    }
    // Set after the header is read, because that step fills in the file's own format. It makes
    // libpng convert whatever the file holds to four bytes a pixel, and PNG_IMAGE_SIZE below
    // depends on it.
    png.format = PNG_FORMAT_RGBA;
    // Refuse absurd sizes before allocating: a corrupt header must not take the memory.
    constexpr png_uint_32 kMaxSide = 16384;
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        return fail("Image \"" + path + "\" has an unsupported size");
    }
    Image out;
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.pixels.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows, which is the layout Pixel and the copying
    // methods rely on.
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
        return fail("Cannot decode image \"" + path + "\": " + png.message);
    }
    png_image_free(&png);
    if (maxSize > 0 && (out.width > maxSize || out.height > maxSize)) {
        // The longer side decides: 4000 x 1000 with a limit of 1000 gives a scale of 0.25 and a
        // result of 1000 x 250.
        const double scale = static_cast<double>(maxSize) / std::max(out.width, out.height);
        // A very thin picture must keep at least one pixel: 4096 x 1 with a limit of 1024 would
        // otherwise get height 0 and come out empty.
        const int w = std::max(1, static_cast<int>(out.width * scale));
        const int h = std::max(1, static_cast<int>(out.height * scale));
        out = out.Scaled(w, h);
    }
    return out;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        if (error) *error = "Cannot write an empty image";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        if (error) *error = "Cannot write image \"" + path + "\": " + png.message;
        png_image_free(&png);
        return false;
    }
    png_image_free(&png);
    return true;
}

Image Image::Cropped(int x, int y, int w, int h) const {
    const int x0 = std::clamp(x, 0, width);
    const int y0 = std::clamp(y, 0, height);
    // The far edge is computed from the unclamped x, so a part cut off on the left is not made up
    // on the right: x = -10, w = 30 in a picture 100 wide keeps columns 0 to 19. A negative size
    // counts as 0.
    const int x1 = std::clamp(x + std::max(w, 0), 0, width);
    const int y1 = std::clamp(y + std::max(h, 0), 0, height);
    Image out;
    if (x1 <= x0 || y1 <= y0) return out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
    for (int row = 0; row < out.height; ++row) {
        const std::size_t from = (static_cast<std::size_t>(y0 + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0)) * 4;
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * rowBytes, pixels.data() + from, rowBytes);
    }
    return out;
}

Image Image::Scaled(int w, int h) const {
    Image out;
    if (Empty() || w <= 0 || h <= 0) return out;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Rounds down, so the source row stays below height: 4 rows scaled to 2 take rows 0 and 2,
        // and 2 rows scaled to 4 take 0, 0, 1, 1. The product is formed in long long to keep it
        // from overflowing int.
        const int sy = static_cast<int>(static_cast<long long>(y) * height / h);
        for (int x = 0; x < w; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * width / w);
            const std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sx)) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            std::memcpy(out.pixels.data() + to, pixels.data() + from, 4);
        }
    }
    return out;
}

}  // namespace engine::device
