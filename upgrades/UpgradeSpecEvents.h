#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"
#include "upgrades/UpgradeSpecButtonType.h"

// How the upgrade buttons tell each other about an upgrade.
struct UpgradeSpecEvents {
    static inline engine::WorldLocal<engine::Event<UpgradeSpecButtonType>> OnUpgradePerformed;

    static void CallUpgradePerformed(UpgradeSpecButtonType buttonType) { OnUpgradePerformed->Raise(buttonType); }
};
