#pragma once

#include <memory>

#include "upgrades/UpgradeLevelInterface.h"
#include "upgrades/UpgradeSpecButtonType.h"

// Makes the upgrade of a button type.
struct UpgradeSpecFactory {
    // None for a value outside the three types.
    static std::shared_ptr<IUpgradeSpec> CreateUpgradeSpec(UpgradeSpecButtonType type);
};
