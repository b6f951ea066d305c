#pragma once

namespace engine {
class GameObject;
}

// The mid-race ad break's screens in the UI scene: the break with its dial, prize reel and tap
// button (prize table and timings from data/shop/ShortAdBreakScreen.json), and the resume countdown.
namespace AdBreakAssembly {

void BuildAdBreakScreens(engine::GameObject& uiRoot);

}  // namespace AdBreakAssembly
