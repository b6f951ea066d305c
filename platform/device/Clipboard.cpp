/*
 * Appends each text to the history before moving it into place as the current one.
 */
#include "platform/device/Clipboard.h"

namespace engine::device {

void Clipboard::SetText(std::string text) {
    history_.push_back(text);
    text_ = std::move(text);
}

}  // namespace engine::device
