/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified API. Both directions zero a
 * png_image control structure, set its version and then make two libpng calls: the first yields
 * the size of the buffer that the second fills. Failure comes back as false or an empty vector,
 * and the message is written only if the caller passed a string for it.
 */
#include "platform/render/PngCodec.h"

#include <cstring>

#include <png.h>

namespace engine::render {

bool PngCodec::Decode(std::span<const std::uint8_t> bytes, Image& out, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        if (error) *error = bytes.empty() ? "no data" : image.message;
        png_image_free(&image);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the byte count from format, width and
    // height.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    // Assigned only once both reads succeeded, so a failed decode leaves `out` as it was.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    png_image_free(&image);
    return true;
}

std::vector<std::uint8_t> PngCodec::Encode(const Image& source, std::string* error) {
    // A 2 x 3 image must bring 24 bytes. libpng gets a bare pointer and would read past a shorter
    // buffer.
    if (source.width <= 0 || source.height <= 0 ||
        source.rgba.size() != static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) * 4) {
        if (error) *error = "pixel data does not match the size";
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr)) {
        if (error) *error = image.message;
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source.rgba.data(), 0, nullptr)) {
        if (error) *error = image.message;
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace engine::render
