#pragma once

#include <memory>
#include <vector>

#include "core/packages/FlagPool.h"

namespace Kelmor::Pattern::Random {

class RandomizeFlag {
public:
    RandomizeFlag() = delete;

    using SpritePtr = std::shared_ptr<engine::render::Sprite>;

    // A uniformly drawn flag; none for a missing or empty pool.
    static SpritePtr GetRandomFlagSprite(const FlagPool* pool);
    // `count` flags. Without duplicates every flag comes once before any comes again: when the
    // working copy runs empty it is refilled, with an information message.
    static std::vector<SpritePtr> GetRandomFlagSprites(const FlagPool* pool, int count, bool duplicateAllowed);
};

}  // namespace Kelmor::Pattern::Random
