#pragma once

#include <string>
#include <vector>

namespace engine::render {

// Quality levels of the current world (static access, per-world state).
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // Replaces the level list (designer data or a test); the current level is clamped into it.
    static void SetNames(std::vector<std::string> names);
    static int count() { return static_cast<int>(names().size()); }
    static int GetQualityLevel();
    // Out-of-range levels are refused with a warning.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int antiAliasing();
    static void SetAntiAliasing(int samples);

    struct State {
        std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
        int level = 5;
        int antiAliasing = 0;
    };
    static State& state();
};

}  // namespace engine::render
