/*
 * Runs a coin fly in two equal halves: the coins scatter around the source, then travel to the
 * target. Both Animate overloads store the callback and hand a coin list to Burst, which starts
 * the tweens and schedules Finish. Finish hides the child coins or destroys the spawned ones, then
 * calls back. The callback and the list of spawned coins are shared state that each new fly
 * replaces.
 */
#include "ui/animation/CoinAnimator.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::Common::Animation {

CoinAnimatorSettings CoinAnimatorSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<CoinAnimatorSettings>("CoinAnimator", DataFile);
}

// Burst reads these fields as it starts, so new settings count from the next fly.
void CoinAnimator::Apply(const CoinAnimatorSettings& settings) {
    Duration = settings.Duration;
    SpreadDistance = settings.SpreadDistance;
    Curve = ToCurve(settings.CurveKeys);
}

void CoinAnimator::Awake() {
    for (engine::Transform* child : transform().children()) {
        if (auto* rect = child->GetComponent<engine::ui::RectTransform>()) coins.emplace_back(rect);
        // Every child is hidden, even one without a rectangle, which never joins the flying coins.
        child->gameObject().SetActive(false);
    }
}

void CoinAnimator::Burst(const std::vector<engine::Ref<engine::ui::RectTransform>>& flying,
                         engine::ui::RectTransform& from, engine::ui::RectTransform& to) {
    // With a Duration of 1, coins spread from 0 to 0.5 s; the move to the target waits 0.5 s and
    // ends at 1 s, when Finish is due.
    const float half = Duration / 2.0f;
    const engine::Vector3 start = from.transform().position();
    const engine::Vector3 end = to.transform().position();
    for (const auto& coin : flying) {
        if (!coin) continue;
        engine::Transform& t = coin->transform();
        t.SetPosition(start);
        engine::ui::TweenAnchorPos(*coin, engine::Random::insideUnitCircle() * SpreadDistance, half);
        coin->gameObject().SetActive(true);
        engine::tween::Move(t, end, half).SetEase(Curve).SetDelay(half);
    }
    const engine::Ref<CoinAnimator> self(this);
    // The list is recognised by its address, so spawned coins must be passed as tempCoins itself,
    // not as a copy.
    const bool spawned = &flying == &tempCoins;
    engine::tween::DelayedCall(
        Duration,
        [self, spawned] {
            if (self) self->Finish(spawned);
        },
        true);
}

void CoinAnimator::Finish(bool spawned) {
    if (spawned) {
        for (const auto& coin : tempCoins) engine::Object::Destroy(coin ? &coin->gameObject() : nullptr);
        tempCoins.clear();
    } else {
        for (const auto& coin : coins) {
            if (coin) coin->gameObject().SetActive(false);
        }
    }
    if (currentCallback) {
        // The callback is moved out and the field cleared before the call, so a callback that
        // starts another fly does not have its new callback wiped.
        Action callback = std::move(currentCallback);
        currentCallback = nullptr;
        callback();
    }
}

void CoinAnimator::Animate(engine::ui::RectTransform& from, engine::ui::RectTransform& to, Action callback) {
    currentCallback = std::move(callback);
    Burst(coins, from, to);
}

void CoinAnimator::Animate(int amount, engine::ui::RectTransform& from, engine::ui::RectTransform& to,
                           Action callback) {
    // Without a template, or with an amount of zero or less, the list stays empty, yet Burst still
    // schedules Finish and the callback comes after Duration.
    if (!coinTemplate) engine::Log::Error("CoinAnimator: no coin template; no coins fly");
    tempCoins.clear();
    for (int i = 0; coinTemplate && i < amount; ++i) {
        engine::GameObject* coin = engine::Object::Instantiate(coinTemplate, &transform());
        if (!coin) continue;
        coin->transform().SetLocalScale(engine::Vector3(1.0f));
        // Hidden until Burst has put the coin at its start.
        coin->SetActive(false);
        if (auto* rect = coin->GetComponent<engine::ui::RectTransform>()) tempCoins.emplace_back(rect);
    }
    currentCallback = std::move(callback);
    Burst(tempCoins, from, to);
}

}  // namespace Trevant::Common::Animation
