#pragma once

#include "core/SingletonMB.h"

namespace engine {
class GameObject;
}  // namespace engine

// One-instance preview character of the skin shop.
class ShopItemsPreviewManager : public SingletonMB<ShopItemsPreviewManager> {
public:
    // Put the model on the preview character and show or hide it; the character comes with the
    // skin shop.
    void InitializeCharacter(engine::GameObject* model, bool showcaseEffect) { (void)model, (void)showcaseEffect; }
    void InitializeFloatie(engine::GameObject* model, bool show) { (void)model, (void)show; }
    void InitializeGlider(engine::GameObject* model, bool show) { (void)model, (void)show; }
};
