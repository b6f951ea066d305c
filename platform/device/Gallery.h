#pragma once

#include "platform/device/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

// The system's picture gallery. Headless: a pick waits until a test answers it with a file path
// or with nothing (the user backed out). One pick at a time.
class Gallery {
public:
    struct PickRequest {
        std::string title;
        std::string mimeType;
    };

    bool IsBusy() const { return static_cast<bool>(pending_); }
    // False (and nothing happens) while another pick is open.
    bool PickImage(std::string title, std::string mimeType, std::function<void(std::optional<std::string> path)> onPicked);
    // Reads a picked file; see Image::LoadPng.
    std::optional<Image> LoadImageAtPath(const std::string& path, int maxSize = 0) const;

    // Test controls.
    const std::vector<PickRequest>& Requests() const { return requests_; }
    // Ends the open pick; false when none is open.
    bool AnswerPick(std::optional<std::string> path);

private:
    std::function<void(std::optional<std::string>)> pending_;
    std::vector<PickRequest> requests_;
};

}  // namespace engine::device
