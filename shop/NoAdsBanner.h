#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "shop/BundlesManager.h"

// The shop's no-ads banner: shown only with bundles on (read once).
class NoAdsBanner : public engine::Component {
protected:
    void Awake() override { gameObject().SetActive(BundlesManager::IsEnabled()); }
};
