#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "platform/json/Json.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/system/EnumTable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/animation/CoinAnimator.h"
#include "upgrades/UpgradeInfos.h"

class UpgradeButton;

// The coin upgrade shop of the main menu: three buttons raising Glide, Damage and PassiveIncome
// for coins, with free offers behind rewarded videos and a tutorial on race numbers 1 to 3. It
// runs only while the newer upgrades are on and the hybrid meta game is off; otherwise its panel is
// hidden and the manager stays off.
class UpgradeManager : public SingletonMB<UpgradeManager> {
public:
    enum class UpgradeType : std::int32_t { Glide = 0, Damage = 1, PassiveIncome = 2, Null = 3, Speed = 4 };
    SD_ENUM_MEMBER(UpgradeType, Glide, Damage, PassiveIncome, Null, Speed)

    // The three price lists: Damage and Glide have their own, every other type the passive income's.
    struct UpgradeInfoManager {
        UpgradePricesListSO glidePrices;
        UpgradePricesListSO damagePrices;
        UpgradePricesListSO passiveIncomePrices;
        const UpgradePricesListSO& PricesOf(UpgradeType type) const {
            if (type == UpgradeType::Damage) return damagePrices;
            if (type == UpgradeType::Glide) return glidePrices;
            return passiveIncomePrices;
        }
        SD_JSON_RECORD(UpgradeInfoManager, glidePrices, damagePrices, passiveIncomePrices)
    };
    // Designer data of the shop.
    struct Settings {
        static constexpr std::string_view DataFile = "upgrades/UpgradeShop.json";
        UpgradeInfoManager upgradeInfoManager;
        int coinAnimationDivide = 10;
        float coinAnimationSpeed = 0.05f;
        static Settings Load();
        SD_JSON_RECORD(Settings, upgradeInfoManager, coinAnimationDivide, coinAnimationSpeed)
    };

    static std::string TypeName(UpgradeType type) { return engine::system::Enum<UpgradeType>::ToString(type); }

    int lastMoney = 0;
    bool isStart = false;
    int glideLevel = 1;
    int damageLevel = 1;
    int passiveIncomeLevel = 1;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> popupButton;
    engine::Ref<engine::ui::CanvasGroup> upgradeCanvasGroup;
    UpgradeInfoManager upgradeInfoManager;
    engine::Ref<UpgradeButton> gliderButton;
    engine::Ref<UpgradeButton> damageButton;
    engine::Ref<UpgradeButton> passiveIncomeButton;
    engine::Ref<engine::GameObject> tutorialMask;
    engine::Ref<Trevant::Common::Animation::CoinAnimator> coinAnimator;
    engine::Ref<engine::ui::RectTransform> coinFrom;
    engine::Ref<engine::ui::RectTransform> coinTo;
    int coinAnimationDivide = 10;
    float coinAnimationSpeed = 0.05f;
    int coinAmount = 0;

    void Apply(const Settings& settings);

    // The newer upgrades on and the hybrid meta game off: when the shop and the offline income run.
    static bool IsRunning();

    ButtonInfos GetButtonInfo(UpgradeType type, int index) const;
    static UpgradeType GetCurrentStandartFree();
    static void SaveStandartFree(UpgradeType type);
    void ChangeActivityOfCanvasGroup(bool state);
    void ShowUpgradeCanvas();
    void OnStartButton();
    void OnMainMenuShow();
    void CloseTutorialMask();
    void CloseAllPopup();
    void CheckFlow();
    void CheckPopUpRVButtonStatus();
    void OnSettingPanelChanged(bool isOpen) { ChangeActivityOfCanvasGroup(!isOpen); }

    // Flies coins for `amount`, then counts it into the old coin accessor by tens.
    void AnimateCoin(int amount);
    void StartAnimate();
    engine::Routine CoinAnimationCounter(int amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine StartRoutineOfShop();
};
