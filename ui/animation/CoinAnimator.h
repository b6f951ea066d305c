#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/json/Json.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/ui/RectTransform.h"
#include "ui/animation/CurveKey.h"

namespace Trevant::Common::Animation {

// The coin fly's timing (designer data).
struct CoinAnimatorSettings {
    float Duration = 1.0f;
    float SpreadDistance = 100.0f;
    // The ease of the flight to the target, over normalised time.
    std::vector<CurveKey> CurveKeys{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};

    static constexpr std::string_view DataFile = "ui/CoinAnimator.json";
    // The designer file; a missing or unreadable one is logged and gives the defaults.
    static CoinAnimatorSettings Load();

    SD_JSON_RECORD(CoinAnimatorSettings, Duration, SpreadDistance, CurveKeys)
};

// Bursts coins out of one rectangle and flies them to another, then calls back: either its own
// child coins, or coins it spawns from a template and destroys afterwards. One fly at a time.
class CoinAnimator : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Template coinTemplate;
    float Duration = 1.0f;
    float SpreadDistance = 100.0f;
    engine::anim::AnimationCurve Curve;

    void Apply(const CoinAnimatorSettings& settings);

    // Flies the child coins.
    void Animate(engine::ui::RectTransform& from, engine::ui::RectTransform& to, Action callback);
    // Spawns `amount` coins and flies them.
    void Animate(int amount, engine::ui::RectTransform& from, engine::ui::RectTransform& to, Action callback);

    const std::vector<engine::Ref<engine::ui::RectTransform>>& Coins() const { return coins; }
    const std::vector<engine::Ref<engine::ui::RectTransform>>& TempCoins() const { return tempCoins; }

protected:
    void Awake() override;

private:
    void Burst(const std::vector<engine::Ref<engine::ui::RectTransform>>& flying, engine::ui::RectTransform& from,
               engine::ui::RectTransform& to);
    void Finish(bool spawned);

    std::vector<engine::Ref<engine::ui::RectTransform>> coins;
    Action currentCallback;
    std::vector<engine::Ref<engine::ui::RectTransform>> tempCoins;
};

}  // namespace Trevant::Common::Animation
