#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The star flight of the weekly event's views: copies of one template pop out around a start
// point and fly to a destination, on unscaled time. The copies are pooled and reused.
class FlyingCollectiblesAnimator {
public:
    static constexpr int PoolSize = 30;

    FlyingCollectiblesAnimator() = default;
    ~FlyingCollectiblesAnimator() { Dispose(); }
    FlyingCollectiblesAnimator(const FlyingCollectiblesAnimator&) = delete;
    FlyingCollectiblesAnimator& operator=(const FlyingCollectiblesAnimator&) = delete;

    void InitializePool(const engine::Template& collectibleTemplate, engine::Transform* container, int poolSize);
    void ClearPool();
    // At most PoolSize fly; `onComplete` runs once the last has landed, at once when nothing can
    // fly (a flight already running, no template, a count of 0 or less).
    void PlayAnimation(const engine::Template& collectibleTemplate, engine::Transform* container,
                       const engine::Vector3& startPoint, const engine::Vector3& destination, int count,
                       std::function<void()> onComplete, std::function<void()> onCollectibleHit, float delay);
    void Dispose() { ClearPool(); }

    bool IsAnimationInProgress() const { return _isAnimationInProgress; }
    int PooledCount() const { return static_cast<int>(_collectiblePool.size()); }

private:
    std::vector<engine::Ref<engine::GameObject>> _collectiblePool;
    engine::Template _template;
    bool _isAnimationInProgress = false;
};
