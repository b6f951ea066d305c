#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// One-instance preview character of the skin shop.
class ShopItemsPreviewManager : public SingletonMB<ShopItemsPreviewManager> {
public:
    // The character shown in the skin shop's 3D preview, or none.
    engine::Ref<engine::GameObject> currentCharacter;

    // Put the model on the preview character and show or hide it; the character comes with the
    // skin shop.
    void InitializeCharacter(engine::GameObject* model, bool showcaseEffect) { (void)model, (void)showcaseEffect; }
    void InitializeFloatie(engine::GameObject* model, bool show) { (void)model, (void)show; }
    void InitializeGlider(engine::GameObject* model, bool show) { (void)model, (void)show; }
};
