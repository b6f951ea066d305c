/*
 * Turns text into LZF bytes and back through the platform's codec, reporting undecodable input in
 * the log.
 */
#include "core/packages/CompressionUtils.h"

#include "platform/runtime/Log.h"
#include "platform/system/Lzf.h"

namespace Kelmor::Util {

std::vector<std::uint8_t> CompressionUtils::Compress(std::string_view str) {
    return engine::system::Lzf::CompressText(str);
}

std::string CompressionUtils::Uncompress(std::span<const std::uint8_t> bytes) {
    std::string text;
    if (!engine::system::Lzf::TryDecompressText(bytes, text)) {
        engine::Log::Error("CompressionUtils: the data is not LZF-compressed text");
        // Returns a fresh empty string, so whatever the decoder left in text is dropped.
        return {};
    }
    return text;
}

}  // namespace Kelmor::Util
