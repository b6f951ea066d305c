#include "core/packages/RandomizeFlag.h"

#include <cstddef>

#include "core/packages/ExtensionMethodsList.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace Kelmor::Pattern::Random {

RandomizeFlag::SpritePtr RandomizeFlag::GetRandomFlagSprite(const FlagPool* pool) {
    if (!pool || pool->flags.empty()) return nullptr;
    return KelmorPackages::Tech::ExtensionMethodsList::ExtensionMethodsList::GetRandomValue(pool->flags);
}

std::vector<RandomizeFlag::SpritePtr> RandomizeFlag::GetRandomFlagSprites(const FlagPool* pool, int count,
                                                                         bool duplicateAllowed) {
    std::vector<SpritePtr> result;
    if (!pool || count <= 0 || pool->flags.empty()) return result;
    std::vector<SpritePtr> working = pool->flags;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (working.empty()) {
            engine::Log::Info("Not enough element in " + pool->name + " to have no duplicate");
            working = pool->flags;
        }
        const int index = engine::Random::Range(0, static_cast<int>(working.size()));
        result.push_back(working[static_cast<std::size_t>(index)]);
        if (!duplicateAllowed) working.erase(working.begin() + index);
    }
    return result;
}

}  // namespace Kelmor::Pattern::Random
