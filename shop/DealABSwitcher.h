#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "shop/BundlesManager.h"

// The deals row's slot: the no-ads deal without bundles, the coins deal with them (read once).
class DealABSwitcher : public engine::Component {
public:
    engine::Ref<engine::GameObject> noAdsDeal;
    engine::Ref<engine::GameObject> coinsDeal;

protected:
    void Awake() override {
        const bool bundles = BundlesManager::IsEnabled();
        if (engine::GameObject* o = noAdsDeal.get()) o->SetActive(!bundles);
        if (engine::GameObject* o = coinsDeal.get()) o->SetActive(bundles);
    }
};
