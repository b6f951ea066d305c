#pragma once

#include "core/SingletonMB.h"

namespace engine {
class GameObject;
}  // namespace engine

// One-instance showcase character of the main menu.
class ShowcaseCharacter : public SingletonMB<ShowcaseCharacter> {
public:
    // Put the model on the showcase character and show or hide it; the character comes with the
    // main-menu showcase.
    void InitializeCharacter(engine::GameObject* model, bool showcaseEffect) { (void)model, (void)showcaseEffect; }
    void InitializeFloatie(engine::GameObject* model, bool show) { (void)model, (void)show; }
    void InitializeGlider(engine::GameObject* model, bool show) { (void)model, (void)show; }
};
