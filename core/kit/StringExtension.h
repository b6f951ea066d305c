/*
 * Hands text to the kit's clipboard helper, moving the by-value argument on to it.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/kit/KitExtensions.h"

class StringExtension {
public:
    StringExtension() = delete;

    static void CopyToClipboard(std::string text) { engine::kit::KitExtensions::CopyToClipboard(std::move(text)); }
};
