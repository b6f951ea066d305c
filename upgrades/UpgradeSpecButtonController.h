#pragma once

#include <memory>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "upgrades/UpgradeLevelInterface.h"
#include "upgrades/UpgradeSpecButtonType.h"
#include "upgrades/UpgradeSpecPricesList.h"

// One button of the newer upgrade panel: the next level of its upgrade for coins, or for a video on
// every N-th level and whenever the price is out of reach. It initialises itself on the first rise
// of the balance it sees, and again on every later rise.
class UpgradeSpecButtonController : public engine::Component {
public:
    using ButtonType = UpgradeSpecButtonType;

    struct UpgradeSpecSettings {
        // N: every N-th progress is offered behind a video; 0 or less offers no such step.
        int rewardedVideoCount = 5;
        SD_JSON_RECORD(UpgradeSpecSettings, rewardedVideoCount)
    };
    // Designer data of the panel's three buttons.
    struct DesignerData {
        static constexpr std::string_view DataFile = "upgrades/UpgradeSpecButtons.json";
        UpgradeSpecSettings settings;
        UpgradeSpecPricesList damagePrices;
        UpgradeSpecPricesList passiveIncomePrices;
        UpgradeSpecPricesList glidePrices;
        const UpgradeSpecPricesList& PricesOf(ButtonType type) const;
        static DesignerData Load();
        SD_JSON_RECORD(DesignerData, settings, damagePrices, passiveIncomePrices, glidePrices)
    };

    static constexpr const char* RewardedPlacement = "upgrade_spec_rv";

    ButtonType upgradeType = ButtonType::Damage;
    // None until the first initialisation.
    std::shared_ptr<IUpgradeSpec> Upgrade;
    UpgradeSpecSettings settings;
    UpgradeSpecPricesList priceList;
    engine::Ref<engine::ui::TextLabel> coinText;
    engine::Ref<engine::ui::TextLabel> lvlText;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Image> coinImage;
    engine::Ref<engine::ui::Image> videoImage_NotEnoughMoney;
    engine::Ref<engine::ui::Image> videoImage_IsSameIndex;
    engine::Ref<engine::GameObject> popup;
    bool isRV = false;
    int lastMoney = 0;

    void Init();
    void CheckButtonStatus(ButtonType type);
    // The click handler of btn.
    void OnClick();
    void VideoCallback(bool success);
    void CheckMoneyChanges();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { CheckMoneyChanges(); }

private:
    void Upgraded();
    // The paid view with its price, or the free view behind a video.
    void SetButtonStatus(bool isEnabled, int coinAmount, int selfLevel);
    void SetRVView(int selfLevel, bool isSameIndex);
    void SetLevel(int selfLevel);
    static void HidePanelTutorialMask();
};
