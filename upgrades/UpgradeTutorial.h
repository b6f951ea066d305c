#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The main-menu tutorials of the two upgrade panels: on race number 1, 2 and 3 one button's popup
// points at it, once per installation under "TutorialShow1" to "TutorialShow3", which the panels
// share, so whichever reaches a tutorial first shows it.
struct UpgradeTutorial {
    struct Popups {
        engine::Ref<engine::GameObject> glide;
        engine::Ref<engine::GameObject> damage;
        engine::Ref<engine::GameObject> passiveIncome;
    };

    // Runs the race number's tutorial.
    static void Show(int raceNum, const Popups& popups, const engine::Ref<engine::GameObject>& tutorialMask);
};
