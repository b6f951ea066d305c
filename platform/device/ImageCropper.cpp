/*
 * Runs one crop at a time: Show stores the picture and callback, and Finish or Cancel ends it
 * through Close. The source and options stay readable after closing, until the next Show replaces
 * them.
 */
#include "platform/device/ImageCropper.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace engine::device {

bool ImageCropper::Show(Image image, CropOptions options, Finished onFinished) {
    if (open_) return false;
    open_ = true;
    source_ = std::move(image);
    options_ = options;
    onFinished_ = std::move(onFinished);
    return true;
}

bool ImageCropper::Finish(int x, int y, int w, int h) {
    if (!open_) return false;
    const Image result = source_.Cropped(x, y, w, h);
    // A rectangle that misses the picture is reported like a cancel. The callback's pointer refers
    // to a local, so it must copy what it wants to keep.
    return Close(result.Empty() ? nullptr : &result);
}

bool ImageCropper::Cancel() { return open_ && Close(nullptr); }

bool ImageCropper::Close(const Image* result) {
    // The crop is closed before the callback runs, so the callback can call Show again.
    open_ = false;
    auto callback = std::move(onFinished_);
    onFinished_ = nullptr;
    if (callback) {
        try {
            callback(result != nullptr, result);
        } catch (const std::exception& e) {
            Log::Error(std::string("Image cropper callback failed: ") + e.what());
        }
    }
    return true;
}

}  // namespace engine::device
