#pragma once

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class Component;
class GameObject;
class Transform;
namespace ui {
class TextLabel;
}  // namespace ui
}  // namespace engine

// The steps the result screens share to count a race's coins up and offer their doubling.
namespace RewardCountUp {

// The screen manager, which outlives every screen's hiding; `fallback` without one.
engine::Component& RoutineHost(engine::Component& fallback);
// Shown, its running tweens killed and scaled from 0 to 1, out-sine.
void PopIn(engine::GameObject& object, float duration);
// Shown and popped in over 0.5 s (out-bounce), then pulsing between 1 and 1.1 without end.
void PopInAndPulse(engine::GameObject& object);
// Every frame `from` + (`to` - `from`) x elapsed / duration, rounded half to even, then `to`.
engine::Routine Count(engine::Ref<engine::ui::TextLabel> label, int from, int to, float duration);

}  // namespace RewardCountUp
