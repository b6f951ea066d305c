#pragma once

#include <string_view>

namespace engine {
class World;
}

// The game's start-up scenes: "Preload" (installer, loading screen, feature manager and the
// start-up loader), "UI" (the screen manager, its screens and the loading cover) and "Game" (the
// managers of the game). The game starts by loading "Preload"; the loader brings in the others.
namespace StartupScenes {
inline constexpr std::string_view kFirstScene = "Preload";
void Register(engine::World& world);
}  // namespace StartupScenes
