#include "upgrades/UpgradeSpecFactory.h"

#include <utility>

std::shared_ptr<IUpgradeSpec> UpgradeSpecFactory::CreateUpgradeSpec(UpgradeSpecButtonController::ButtonType type) {
    using ButtonType = UpgradeSpecButtonController::ButtonType;
    switch (type) {
        case ButtonType::Damage: return std::make_shared<DamageUpgradeSpec>();
        case ButtonType::PassiveIncome: return std::make_shared<PassiveIncomeUpgradeSpec>();
        case ButtonType::Glide: return std::make_shared<GlideUpgradeSpec>();
    }
    return nullptr;
}

std::shared_ptr<UpgradeSpecButtonView> UpgradeSpecFactory::CreateButtonView(
    engine::Ref<engine::ui::TextLabel> coinText, engine::Ref<engine::ui::TextLabel> lvlText,
    engine::Ref<engine::ui::Image> coinImage, engine::Ref<engine::ui::Image> videoImage_NotEnoughMoney,
    engine::Ref<engine::ui::Image> videoImage_IsSameIndex, engine::Ref<engine::ui::Button> btn) {
    return std::make_shared<UpgradeSpecButtonView>(std::move(coinText), std::move(lvlText), std::move(coinImage),
                                                   std::move(videoImage_NotEnoughMoney),
                                                   std::move(videoImage_IsSameIndex), std::move(btn));
}
