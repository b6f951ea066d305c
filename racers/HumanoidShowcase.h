#pragma once

namespace Controller {

class HumanoidController;

// A showcase model's greeting: power 30 %, speed 30 %, passive income 20 %, spin 20 % of the draws.
void PlayRandomShowcaseAnimation(HumanoidController& humanoid);

}  // namespace Controller
