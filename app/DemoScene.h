#pragma once

#include <string_view>

namespace engine {
class World;
}

// A small scene of drifting objects, run headless until the game's own scenes take over.
namespace DemoScene {
inline constexpr std::string_view kName = "Demo";
void Register(engine::World& world);
}  // namespace DemoScene
