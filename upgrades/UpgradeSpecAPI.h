#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/WorldLocal.h"
#include "platform/ui/TextLabel.h"
#include "upgrades/ClaimButton.h"
#include "upgrades/DamageSystem.h"
#include "upgrades/PassiveIncomeSystem.h"

// Offers the coins earned while the game was closed in a claim popup at start-up, and publishes the
// current glide and damage values at each race start. The offline time runs from the last time the
// game was left (stored on destruction) to now, on the device's local clock.
class UpgradeSpecAPI : public engine::Component {
public:
    DamageSystem damageSystem;
    PassiveIncomeSystem passiveIncomeSystem;
    engine::Ref<engine::GameObject> claimPopup;
    engine::Ref<ClaimButton> claimButton;
    engine::Ref<engine::ui::TextLabel> multiplierText;
    int multiplier = 1;
    int percentage = 0;
    engine::Template coinParticles;

    static inline engine::WorldLocal<int> glideSpecValue{0};
    static inline engine::WorldLocal<float> damageSpecValue{0.0f};
    // The offline income in coins, which the claims pay.
    static inline engine::WorldLocal<int> passiveIncomeSpecValue{0};

    static constexpr float SharkOrBoostDamageFactor = 999.0f;

    static int GetGlideSpecProgress() { return *glideSpecValue; }
    static int GetPassiveIncomeSpecProgress() { return *passiveIncomeSpecValue; }
    // The published damage, 999 times as much while the player is a shark or boosts.
    static float GetDamageSpecProgress();

    // Publishes the glide and damage upgrades' current values.
    void InjectUpgradeSpecValues();
    // The multiplied claim.
    void Reward();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void StoreExitTime();
};
