#pragma once

#include <string_view>

namespace engine::ui {
class TextLabel;
}

// One step of a race countdown ("3", "2", "1", "GO!"): the label pops in with an elastic scale over
// the step, a button vibration and the tick, or the go sound for the last step. With
// `unscaledTime` the pop runs while the game is paused.
void ShowCountdownStep(engine::ui::TextLabel* label, std::string_view text, bool last, float stepDuration,
                       bool unscaledTime);
