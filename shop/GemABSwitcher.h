#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "shop/BundlesManager.h"

// The small gems entry of the shop, or its bundles variant with bundles on (read once).
class GemABSwitcher : public engine::Component {
public:
    engine::Ref<engine::GameObject> smallGemsShopEntry;
    engine::Ref<engine::GameObject> smallGemsShopEntryBundleAB;

protected:
    void Start() override {
        const bool bundles = BundlesManager::IsEnabled();
        if (engine::GameObject* o = smallGemsShopEntry.get()) o->SetActive(!bundles);
        if (engine::GameObject* o = smallGemsShopEntryBundleAB.get()) o->SetActive(bundles);
    }
};
