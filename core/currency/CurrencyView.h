#pragma once

#include <memory>

#include "core/currency/CurrencyType.h"
#include "platform/render/Sprite.h"

// The icon shown for a currency (wallet configuration).
struct CurrencyView {
    CurrencyType Type = CurrencyType::None;
    std::shared_ptr<engine::render::Sprite> Icon;
};
