/*
 * Draws one number from 0 to 100 and maps it onto four showcase animations, so a draw of 59 plays
 * speed and exactly 60 plays passive income.
 */
#include "racers/HumanoidShowcase.h"

#include "platform/runtime/Random.h"
#include "racers/HumanoidController.h"

namespace Controller {

void PlayRandomShowcaseAnimation(HumanoidController& humanoid) {
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (r < 30.0f)
        humanoid.PowerAnimation();
    else if (r < 60.0f)
        humanoid.SpeedAnimation();
    else if (r < 80.0f)
        humanoid.PassiveIncomeAnimation();
    else
        humanoid.SpinAnimation();
}

}  // namespace Controller
