/*
 * Flies pooled copies of one template from a start point to a destination, each on its own tween
 * sequence. PlayAnimation rebuilds the pool through InitializePool if the template differs, the
 * pool is empty or a copy has been destroyed, then takes copies from the front. One flag guards
 * the shared pool: a call made during a flight only runs its completion callback, and the last
 * copy's sequence clears the flag.
 */
#include "events/FlyingCollectiblesAnimator.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float PopOutDuration = 0.2f;
constexpr float MaxHoldDuration = 0.2f;
constexpr float FlightDuration = 0.4f;
constexpr float LandedWait = 0.4f;
constexpr float MinSpread = 100.0f;
constexpr float MaxSpread = 150.0f;

// The spread scales a point of the disc rather than setting a distance, so an offset can be
// shorter than MinSpread: the point (0.5, 0) with a length of 120 gives (60, 0).
engine::Vector3 RandomOffset() {
    // A point of the unit disc, by rejection, so every draw comes from the seeded generator.
    float x = 0.0f, y = 0.0f;
    do {
        x = engine::Random::Range(-1.0f, 1.0f);
        y = engine::Random::Range(-1.0f, 1.0f);
    } while (x * x + y * y > 1.0f);
    const float length = engine::Random::Range(MinSpread, MaxSpread);
    return engine::Vector3(x * length, y * length, 0.0f);
}

}  // namespace

void FlyingCollectiblesAnimator::InitializePool(const engine::Template& collectibleTemplate, engine::Transform* container,
                                                int poolSize) {
    ClearPool();
    _template = collectibleTemplate;
    if (!collectibleTemplate) return;
    // Clamped because a negative size cast to size_t would ask for a huge reservation; the loop
    // below then adds nothing.
    _collectiblePool.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(collectibleTemplate, container);
        // Failed copies are skipped, so the pool can end up smaller than asked. PlayAnimation
        // therefore caps its count by PooledCount.
        if (!copy) continue;
        copy->SetActive(false);
        _collectiblePool.emplace_back(copy);
    }
}

void FlyingCollectiblesAnimator::ClearPool() {
    for (const auto& copy : _collectiblePool)
        if (engine::GameObject* object = copy.get()) {
            // The sequences are targeted at the transform, so for a live copy this also stops the
            // one whose final callback holds a raw `this`.
            engine::tween::Kill(object->transform());
            engine::Object::Destroy(*object);
        }
    _collectiblePool.clear();
    _isAnimationInProgress = false;
}

void FlyingCollectiblesAnimator::PlayAnimation(const engine::Template& collectibleTemplate, engine::Transform* container,
                                               const engine::Vector3& startPoint, const engine::Vector3& destination,
                                               int count, std::function<void()> onComplete,
                                               std::function<void()> onCollectibleHit, float delay) {
    if (_isAnimationInProgress || count <= 0 || !collectibleTemplate) {
        if (onComplete) onComplete();
        return;
    }
    // One dead reference rebuilds the whole pool, which is why the flight loop can dereference
    // entries without a check. The container is used only on such a rebuild.
    const bool stale = std::any_of(_collectiblePool.begin(), _collectiblePool.end(), [](const auto& c) { return !c; });
    if (!(collectibleTemplate == _template) || _collectiblePool.empty() || stale)
        InitializePool(collectibleTemplate, container, PoolSize);
    count = std::min(count, PooledCount());
    if (count <= 0) {
        if (onComplete) onComplete();
        return;
    }
    _isAnimationInProgress = true;
    auto hit = std::make_shared<std::function<void()>>(std::move(onCollectibleHit));
    for (int k = 0; k < count; ++k) {
        engine::GameObject& star = *_collectiblePool[static_cast<std::size_t>(k)];
        engine::Transform& t = star.transform();
        const engine::Vector3 offset = RandomOffset();
        const float hold = engine::Random::Range(0.0f, MaxHoldDuration);
        engine::tween::Kill(t);
        t.SetPosition(startPoint);
        // At scale zero the copy can be active during the delay without being seen.
        t.SetLocalScale(engine::Vector3(0.0f));
        star.SetActive(true);
        auto sequence = engine::tween::Sequence::Create();
        sequence.AppendInterval(delay)
            .Append(engine::tween::Move(t, startPoint + offset, PopOutDuration).SetEase(engine::tween::Ease::OutBack))
            .Join(engine::tween::Scale(t, 1.0f, PopOutDuration).SetEase(engine::tween::Ease::OutBack))
            .AppendInterval(hold)
            .Append(engine::tween::Move(t, destination, FlightDuration).SetEase(engine::tween::Ease::InOutSine))
            .AppendCallback([hit, ref = engine::Ref<engine::GameObject>(&star)] {
                if (*hit) (*hit)();
                if (engine::GameObject* s = ref.get()) s->SetActive(false);
            });
        // The last index need not land last, as each hold is random. With no delay, a copy holding
        // 0 s lands at 0.6 s and one holding 0.2 s at 0.8 s; the 0.4 s wait moves completion to at
        // least 1.0 s, after both.
        if (k == count - 1)
            sequence.AppendInterval(LandedWait).AppendCallback([this, done = std::move(onComplete)] {
                // Cleared before the callback, so that `done` may start the next flight.
                _isAnimationInProgress = false;
                if (done) done();
            });
        sequence.SetTarget(t).SetUpdate(true);
    }
}
