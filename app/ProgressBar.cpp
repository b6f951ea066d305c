/*
 * Turns a progress fraction into a whole percentage and draws that percentage as a fixed-width
 * text bar.
 */
#include "app/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ProgressBar {

int Percent(float progress) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    // The small addend keeps float error just below a whole percent from flooring to the number
    // beneath.
    return static_cast<int>(std::floor(clamped * 100.0f + 1e-4f));
}

std::string Render(float progress, int width) {
    width = std::max(width, 1);
    const int percent = Percent(progress);
    // Rounds down too: at width 30, 99% fills 29 cells, so only 100% fills the bar.
    const int filled = percent * width / 100;
    std::string bar = "[";
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(width - filled), '-');
    char tail[8];
    std::snprintf(tail, sizeof tail, "] %3d%%", percent);
    return bar + tail;
}

}  // namespace ProgressBar
