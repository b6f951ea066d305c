#pragma once

#include <string>

// A one-line text progress bar for the terminal: "[#####-----]  50%".
namespace ProgressBar {
// `progress` is clamped to 0..1; the percentage is rounded down, so 100% means done.
std::string Render(float progress, int width = 30);
int Percent(float progress);
}  // namespace ProgressBar
