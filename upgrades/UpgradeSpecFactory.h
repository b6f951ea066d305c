#pragma once

#include <memory>

#include "upgrades/UpgradeLevelInterface.h"
#include "upgrades/UpgradeSpecButtonController.h"
#include "upgrades/UpgradeSpecButtonView.h"
#include "upgrades/UpgradeSpecChecker.h"

// Makes the parts of an upgrade button.
struct UpgradeSpecFactory {
    // None for a value outside the three types.
    static std::shared_ptr<IUpgradeSpec> CreateUpgradeSpec(UpgradeSpecButtonController::ButtonType type);
    static std::shared_ptr<UpgradeSpecButtonView> CreateButtonView(
        engine::Ref<engine::ui::TextLabel> coinText, engine::Ref<engine::ui::TextLabel> lvlText,
        engine::Ref<engine::ui::Image> coinImage, engine::Ref<engine::ui::Image> videoImage_NotEnoughMoney,
        engine::Ref<engine::ui::Image> videoImage_IsSameIndex, engine::Ref<engine::ui::Button> btn);
    static std::shared_ptr<UpgradeSpecChecker> CreateChecker() { return std::make_shared<UpgradeSpecChecker>(); }
};
