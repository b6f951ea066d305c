#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// One-instance showcase character of the main menu.
class ShowcaseCharacter : public SingletonMB<ShowcaseCharacter> {
public:
    // The showcased character object, a child of the showcase; none until one is shown.
    engine::Ref<engine::GameObject> currentCharacter;

    // Put the model on the showcase character and show or hide it; the character comes with the
    // main-menu showcase.
    void InitializeCharacter(engine::GameObject* model, bool showcaseEffect) { (void)model, (void)showcaseEffect; }
    void InitializeFloatie(engine::GameObject* model, bool show) { (void)model, (void)show; }
    void InitializeGlider(engine::GameObject* model, bool show) { (void)model, (void)show; }
};
