/*
 * Maps a button type to a newly made upgrade object, so each call with a known type gives its
 * caller a separate one.
 */
#include "upgrades/UpgradeSpecFactory.h"

std::shared_ptr<IUpgradeSpec> UpgradeSpecFactory::CreateUpgradeSpec(UpgradeSpecButtonType type) {
    using ButtonType = UpgradeSpecButtonType;
    switch (type) {
        case ButtonType::Damage: return std::make_shared<DamageUpgradeSpec>();
        case ButtonType::PassiveIncome: return std::make_shared<PassiveIncomeUpgradeSpec>();
        case ButtonType::Glide: return std::make_shared<GlideUpgradeSpec>();
    }
    return nullptr;
}
