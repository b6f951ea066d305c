/*
 * Compares a given coin amount with the price at the upgrade's present progress.
 */
#pragma once

#include <memory>

#include "upgrades/UpgradeLevelInterface.h"
#include "upgrades/UpgradeSpecPricesList.h"

// Tells whether a balance pays an upgrade's next level.
class UpgradeSpecChecker {
public:
    std::shared_ptr<IUpgradeSpec> Upgrade;
    const UpgradeSpecPricesList* priceList = nullptr;
    int totalUserMoney = 0;

    void InjectValues(std::shared_ptr<IUpgradeSpec> upgrade, const UpgradeSpecPricesList& prices, int money) {
        Upgrade = std::move(upgrade);
        // Only the address is kept, so the list must outlive its use here; the money is a copy and
        // needs a new InjectValues after each change.
        priceList = &prices;
        totalUserMoney = money;
    }
    bool CanUpgrade() const {
        // A balance equal to the price is enough; without an upgrade or a price list the answer is
        // false.
        return Upgrade && priceList && totalUserMoney >= priceList->GetPriceAtIndex(Upgrade->GetUpgradeProgress());
    }
};
