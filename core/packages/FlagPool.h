#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace Kelmor::Pattern::Random {

// Configuration asset: the flag images that random picks draw from.
struct FlagPool {
    std::string name;
    std::vector<std::shared_ptr<engine::render::Sprite>> flags;
};

}  // namespace Kelmor::Pattern::Random
