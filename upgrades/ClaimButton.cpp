/*
 * Shows the passive income, pays it out on a claim with particles and sound, and reveals a
 * rewarded button once a video is ready.
 */
#include "upgrades/ClaimButton.h"

#include <string>

#include "core/audio/SoundEffect.h"
#include "core/data/DataManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Transform.h"
#include "upgrades/UpgradeSpecAPI.h"

ClaimButton::Settings ClaimButton::Settings::Load() {
    return Trevant::Common::Utils::LoadDataFile<Settings>("ClaimButton", DataFile);
}

void ClaimButton::ShowEarned(int coins) {
    if (goldAmountText) goldAmountText->SetText("Earned: " + std::to_string(coins));
    if (claimAmountText) claimAmountText->SetText(std::to_string(coins));
}

void ClaimButton::Claim() {
    // Pays the current spec value, not the number last given to ShowEarned.
    DataManager::AddCoins(*UpgradeSpecAPI::passiveIncomeSpecValue);
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
    SpawnCoinParticles(coinParticles, transform());
    if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayPassiveClaim();
}

void ClaimButton::SpawnCoinParticles(const engine::Template& particles, const engine::Transform& at) {
    if (!particles) return;
    // The copy is given a position but no parent, and is destroyed after ParticlesLifetime.
    engine::GameObject* copy = engine::Object::Instantiate(particles, at.position(), engine::Quat::identity);
    engine::Object::Destroy(copy, ParticlesLifetime);
}

// Activates the object at the index of the first threshold not below percentage, so objectList
// must be in ascending order. With thresholds 25, 50 and 100, a percentage of 40 picks index 1.
// Objects activated earlier are not switched off.
void ClaimButton::SetCoinImageActive(int percentage) {
    for (std::size_t i = 0; i < objectList.size(); ++i) {
        if (objectList[i].percentage < percentage) continue;
        if (i < objects.size() && objects[i]) objects[i]->SetActive(true);
        return;
    }
    // Reached only when every threshold is below percentage.
    if (percentage >= 100 && !objects.empty() && objects.back()) objects.back()->SetActive(true);
}

void ClaimButton::Update() {
    // Polls each frame until a video is available; the flag then stops further checks.
    if (isMultiplierAvailable || !KelmorTarvo::IsRewardedVideoAvailable()) return;
    if (rewardedClaimButton) rewardedClaimButton->SetActive(true);
    isMultiplierAvailable = true;
}
