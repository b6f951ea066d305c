/*
 * Pops reward objects into view and counts a label from one number to another, through free
 * functions that keep no state between calls. PopIn and PopInAndPulse hand their motion to the
 * tween engine, while Count is a routine that a component has to run; RoutineHost prefers the UI
 * manager for that.
 */
#include "screens/RewardCountUp.h"

#include <algorithm>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"

namespace RewardCountUp {

engine::Component& RoutineHost(engine::Component& fallback) {
    Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance();
    return ui ? static_cast<engine::Component&>(*ui) : fallback;
}

void PopIn(engine::GameObject& object, float duration) {
    object.SetActive(true);
    engine::tween::Kill(object.transform());
    object.transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(object.transform(), 1.0f, duration).SetEase(engine::tween::Ease::OutSine);
}

void PopInAndPulse(engine::GameObject& object) {
    engine::Transform& t = object.transform();
    object.SetActive(true);
    engine::tween::Kill(t);
    t.SetLocalScale(engine::Vector3(0.0f));
    // The pulse waits for the pop-in to complete, because two tweens at once would fight over the
    // same scale.
    engine::tween::Scale(t, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBounce).OnComplete([&t] {
        engine::tween::Scale(t, 1.1f, 1.0f)
            .SetEase(engine::tween::Ease::InOutSine)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetDelay(0.5f);
    });
}

engine::Routine Count(engine::Ref<engine::ui::TextLabel> label, int from, int to, float duration) {
    float elapsed = 0.0f;
    for (;;) {
        // A duration of zero or less gives 1 at once, avoiding a division by zero. From 100 to 200
        // over 0.5 s, 0.25 s elapsed gives 0.5 and the label reads 150.
        const float t = duration > 0.0f ? std::min(elapsed, duration) / duration : 1.0f;
        // Looked up anew each frame, since the label may be destroyed while the routine waits.
        engine::ui::TextLabel* text = label.get();
        if (t >= 1.0f) {
            if (text) text->SetText(std::to_string(to));
            co_return;
        }
        const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        if (text) text->SetText(std::to_string(engine::system::Mathf::RoundToInt(value)));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace RewardCountUp
