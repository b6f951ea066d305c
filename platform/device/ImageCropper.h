#pragma once

#include "platform/device/Image.h"

#include <functional>
#include <optional>

namespace engine::device {

struct CropOptions {
    float aspectRatio = 0.0f;  // width / height of the selection; 0 leaves it free
    bool ovalSelection = false;
    bool autoZoom = true;
    int minWidth = 0;
    int minHeight = 0;
};

// The system's image cropper. Headless: open until a test finishes it with a rectangle or
// cancels it; the finished callback gets the cropped picture, or nothing on a cancel.
class ImageCropper {
public:
    using Finished = std::function<void(bool cropped, const Image* result)>;

    // False while another crop is open.
    bool Show(Image image, CropOptions options, Finished onFinished);
    bool IsOpen() const { return open_; }
    const Image& Source() const { return source_; }
    const CropOptions& Options() const { return options_; }

    // Test controls; each returns false when no crop is open.
    bool Finish(int x, int y, int w, int h);
    bool Cancel();

private:
    bool Close(const Image* result);

    bool open_ = false;
    Image source_;
    CropOptions options_;
    Finished onFinished_;
};

}  // namespace engine::device
