#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "upgrades/UpgradeInfos.h"
#include "upgrades/UpgradeManager.h"

// One button of the coin upgrade shop: its level, the stat now and at the next level, the price,
// and the free offers (standard free when the next level is out of reach, golden free at a price
// of 0, the first click always free).
class UpgradeButton : public engine::Component {
public:
    static constexpr const char* TOTAL_UPGRADE_KEY = "TOTALUPGRADES";
    static constexpr const char* RewardedPlacement = "upgrade_rv";
    static constexpr float StatTweenSeconds = 0.3f;

    UpgradeManager::UpgradeType upgradeType = UpgradeManager::UpgradeType::Glide;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> statsBKG;
    // Its child 0 is the unit label, child 1 the value label.
    engine::Ref<engine::GameObject> statsBKGMax;
    engine::Ref<engine::GameObject> maxImage;
    engine::Ref<engine::GameObject> greenArrow;
    bool isFreeButton = false;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::TextLabel> levelText;
    engine::Ref<engine::ui::TextLabel> currentInfoText;
    engine::Ref<engine::ui::TextLabel> afterInfoText;
    engine::Ref<engine::ui::TextLabel> priceText;
    engine::Ref<engine::GameObject> standartFree;
    engine::Ref<engine::GameObject> goldenFree;
    engine::Ref<engine::GameObject> trueFree;

    // Clicks on this button, stored under TOTAL_UPGRADE_KEY + the object's name.
    int TotalUpgrades() const;
    void TotalUpgrades(int value) const;

    void FlowLogic(UpgradeButton* upgradeButtonSender);
    void CheckFlow() { FlowLogic(nullptr); }
    void CheckButtonStatus();
    void SetUI(const ButtonInfos& info);
    void SetButtonMax(int value);
    void SetStandartFree();
    void SetGoldenFree();
    void DisableStandartFreeButtons();
    // The click handler.
    void Upgrade();
    void UpgradeSucces();
    void VideoCallback(bool success);
    void CheckRV(bool hasRV);
    void AnimatedNumberCallBack(int value);
    void AnimatedNumberCallBack2(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int Level() const;
    ButtonInfos Info() const;
    void DisableFree(const engine::Ref<engine::GameObject>& badge);
    // The three badges off, with one status check.
    void DisableAllFree();
    void SetFree(const engine::Ref<engine::GameObject>& badge);
    void SetInteractable(bool value);
    void TweenNumber(engine::tween::Tween& running, const engine::Ref<engine::ui::TextLabel>& label, int to,
                     void (UpgradeButton::*write)(int));
    static void ApplyButtonHaptic();
    engine::Routine StartRoutineOfButton();

    // The stat tweens running; a new value for a label ends its running tween first.
    engine::PerInstance<engine::tween::Tween> currentInfoTween;
    engine::PerInstance<engine::tween::Tween> afterInfoTween;
    engine::PerInstance<int> rewardedToken;
    bool listensToKit = false;
};
