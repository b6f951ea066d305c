/*
 * Keeps at most one pick open: the stored callback itself marks it, so PickImage fills it and
 * AnswerPick empties it. Requests stay recorded after their answer.
 */
#include "platform/device/Gallery.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace engine::device {

bool Gallery::PickImage(std::string title, std::string mimeType, std::function<void(std::optional<std::string>)> onPicked) {
    if (pending_) return false;
    requests_.push_back(PickRequest{std::move(title), std::move(mimeType)});
    // An empty function would read as no open pick, so a missing callback becomes one that does
    // nothing.
    pending_ = onPicked ? std::move(onPicked) : [](std::optional<std::string>) {};
    return true;
}

std::optional<Image> Gallery::LoadImageAtPath(const std::string& path, int maxSize) const {
    std::string error;
    auto image = Image::LoadPng(path, maxSize, &error);
    if (!image) Log::Error(error);
    return image;
}

bool Gallery::AnswerPick(std::optional<std::string> path) {
    if (!pending_) return false;
    // Emptied before the call, so the callback can itself open the next pick.
    auto callback = std::move(pending_);
    pending_ = nullptr;
    try {
        callback(std::move(path));
    } catch (const std::exception& e) {
        Log::Error(std::string("Gallery pick callback failed: ") + e.what());
    }
    return true;
}

}  // namespace engine::device
