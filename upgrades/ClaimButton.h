#pragma once

#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/ui/TextLabel.h"

// The claim button of the offline-income popup: pays the income plainly, shows the coin pile for
// how full the offline time was, and brings up the multiplied claim once a video is available.
class ClaimButton : public engine::Component {
public:
    // A fill threshold of the coin pile; `index` is kept for the designer only.
    struct SpriteList {
        int index = 0;
        int percentage = 0;
        SD_JSON_RECORD(SpriteList, index, percentage)
    };
    // Designer data: the pile's thresholds, in order.
    struct Settings {
        static constexpr std::string_view DataFile = "upgrades/ClaimButton.json";
        std::vector<SpriteList> objectList;
        static Settings Load();
        SD_JSON_RECORD(Settings, objectList)
    };

    engine::Ref<engine::ui::TextLabel> goldAmountText;
    engine::Ref<engine::ui::TextLabel> claimAmountText;
    engine::Ref<engine::ui::TextLabel> claimMultiplierAmountText;
    engine::Ref<engine::GameObject> rewardedClaimButton;
    std::vector<SpriteList> objectList;
    // The pile's pictures, position for position with objectList (at least as many).
    std::vector<engine::Ref<engine::GameObject>> objects;
    bool isMultiplierAvailable = false;
    engine::Template coinParticles;

    static constexpr float ParticlesLifetime = 7.5f;

    // Writes the coins a claim pays on the button's two labels.
    void ShowEarned(int coins);
    // Pays the offline income, closes the popup and plays the claim.
    void Claim();
    // A copy of the claim's coin burst where `at` stands, gone after ParticlesLifetime.
    static void SpawnCoinParticles(const engine::Template& particles, const engine::Transform& at);
    // Shows the picture of the first threshold at or above `percentage` (the last one from 100 on);
    // hides none.
    void SetCoinImageActive(int percentage);

protected:
    void Update() override;
};
