/*
 * Counts each upgrade kind's progress in the key-value store, one step per UpgradeSpec call. Glide
 * and passive income read that count back, while damage reports the level held by the live
 * UpgradeManager.
 */
#include "platform/storage/KeyValueStore.h"
#include "upgrades/UpgradeLevelInterface.h"
#include "upgrades/UpgradeConst.h"
#include "upgrades/UpgradeManager.h"

namespace {

using engine::storage::KeyValueStore;

// A key not yet written reads as 0, so the first raise stores 1.
void RaiseStored(const char* key) { KeyValueStore::SetInt(key, KeyValueStore::GetInt(key, 0) + 1); }

}  // namespace

void GlideUpgradeSpec::UpgradeSpec() { RaiseStored(UpgradeConst::KEY_GLIDE); }
int GlideUpgradeSpec::GetUpgradeProgress() { return KeyValueStore::GetInt(UpgradeConst::KEY_GLIDE, 0); }

void DamageUpgradeSpec::UpgradeSpec() { RaiseStored(UpgradeConst::KEY_DAMAGE); }
int DamageUpgradeSpec::GetUpgradeProgress() {
    const UpgradeManager* manager = UpgradeManager::Instance();
    return manager ? manager->damageLevel : 1;
}

void PassiveIncomeUpgradeSpec::UpgradeSpec() { RaiseStored(UpgradeConst::KEY_PASSIVE_INCOME); }
int PassiveIncomeUpgradeSpec::GetUpgradeProgress() { return KeyValueStore::GetInt(UpgradeConst::KEY_PASSIVE_INCOME, 0); }
