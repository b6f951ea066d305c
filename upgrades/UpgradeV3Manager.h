#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

// The look of one upgrade kind.
struct UpgradeButtonProperties {
    engine::Ref<engine::ui::TextLabel> title;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::TextLabel> statDescription;
};

// Plays the main-menu character's animation for the kind just upgraded, returns it to idle on play,
// and fills the upgrade info panel from its Speed entry.
class UpgradeV3Manager : public engine::Component {
public:
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::ui::TextLabel> _title;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::TextLabel> _statDescription;
    UpgradeButtonProperties _speed;

    void PowerAnimation() { Animate("upgradePower"); }
    void SpeedAnimation() { Animate("upgradeSpeed"); }
    void PassiveIncomeAnimation() { Animate("UpgradeIncome"); }
    void OnStartButton();
    // Finds the player's character model once.
    void SetPlayer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Animate(const char* trigger);
    void FillInfoPanel();
};
