/*
 * Turns the time since a stored tick count into offline coins at start-up and holds the values
 * that the upgrades currently give. Awake computes the income and fills the claim popup, and
 * Reward later pays that income multiplied. InjectUpgradeSpecValues copies the glide and damage
 * values into statics at each race start, so a level raised in between reaches them with the next
 * race.
 */
#include "upgrades/UpgradeSpecAPI.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Format.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "upgrades/UpgradeConst.h"
#include "upgrades/UpgradeLevelInterface.h"
#include "upgrades/UpgradeManager.h"

namespace {

using engine::storage::KeyValueStore;

std::int64_t NowTicks() { return engine::system::DeviceClock::Now().Ticks(); }

// The stored time of the last exit; an unreadable text counts as now, so it pays nothing.
std::int64_t LastEntrance(std::int64_t now) {
    // With nothing stored yet the default is the present moment, so a first start has no elapsed
    // time.
    const std::string text = KeyValueStore::GetString(UpgradeConst::KEY_PASSIVE_INCOME_TIME_VAL, std::to_string(now));
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: "12x" parses as 12 but leaves the x unread, and is refused.
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::Log::Warning(engine::system::Format(
            "UpgradeSpecAPI: the stored last entrance \"{0}\" is not a tick count; no offline income.", text));
        return now;
    }
    return ticks;
}

}  // namespace

float UpgradeSpecAPI::GetDamageSpecProgress() {
    float damage = *damageSpecValue;
    if (const PlayerController* player = PlayerController::Instance()) {
        const Controller::PlayerCharController* racer = player->characterController.get();
        const bool boosting =
            racer && racer->CharacterInteractionStatus() == Controller::CharInteractionStatus::Boosting;
        // The factor is applied once even when both states hold: a published 2 is returned as
        // 1998, while the stored value stays 2.
        if (player->SharkModeEnabled() || boosting) damage *= SharkOrBoostDamageFactor;
    }
    return damage;
}

void UpgradeSpecAPI::Awake() {
    if (!UpgradeManager::IsRunning()) return;
    const std::int64_t now = NowTicks();
    const std::int64_t lastEntrance = LastEntrance(now);
    // Must follow the read above, which would otherwise get the present time and find no time
    // passed. Writing it already here keeps the same span from being paid again if the game ends
    // without OnDestroy.
    KeyValueStore::SetString(UpgradeConst::KEY_PASSIVE_INCOME_TIME_VAL, std::to_string(now));
    const int income =
        passiveIncomeSystem.CalculateGold(lastEntrance, PassiveIncomeUpgradeSpec().GetUpgradeProgress(), percentage);
    passiveIncomeSpecValue = income;
    if (income >= 1) {
        if (ClaimButton* button = claimButton.get()) {
            button->ShowEarned(income);
            // Previews what Reward will pay: an income of 120 with a multiplier of 3 shows 360.
            if (button->claimMultiplierAmountText)
                button->claimMultiplierAmountText->SetText(std::to_string(passiveIncomeSystem.multiplier * income));
            button->SetCoinImageActive(percentage);
        }
        if (multiplierText) multiplierText->SetText("X" + std::to_string(passiveIncomeSystem.multiplier));
        if (claimPopup) claimPopup->SetActive(true);
    } else if (claimPopup) {
        claimPopup->SetActive(false);
    }
    multiplier = passiveIncomeSystem.multiplier;
}

void UpgradeSpecAPI::OnEnable() { EventBus::OnRaceStart->Add(this, &UpgradeSpecAPI::InjectUpgradeSpecValues); }

void UpgradeSpecAPI::OnDisable() { EventBus::OnRaceStart->Remove(this, &UpgradeSpecAPI::InjectUpgradeSpecValues); }

void UpgradeSpecAPI::OnDestroy() { StoreExitTime(); }

void UpgradeSpecAPI::StoreExitTime() {
    KeyValueStore::SetString(UpgradeConst::KEY_PASSIVE_INCOME_TIME_VAL, std::to_string(NowTicks()));
}

void UpgradeSpecAPI::InjectUpgradeSpecValues() {
    glideSpecValue = GlideUpgradeSpec().GetUpgradeProgress();
    damageSpecValue = damageSystem.GetPercentageByProgress(DamageUpgradeSpec().GetUpgradeProgress());
}

void UpgradeSpecAPI::Reward() {
    // The product is written back, so GetPassiveIncomeSpecProgress returns the multiplied amount
    // from here on.
    passiveIncomeSpecValue = *passiveIncomeSpecValue * multiplier;
    const int amount = *passiveIncomeSpecValue;
    if (ClaimButton* button = claimButton.get()) button->ShowEarned(amount);
    if (claimPopup) claimPopup->SetActive(false);
    DataManager::AddCoins(amount);
    ClaimButton::SpawnCoinParticles(coinParticles, transform());
    if (UpgradeManager* manager = UpgradeManager::Instance()) manager->AnimateCoin(amount);
}
