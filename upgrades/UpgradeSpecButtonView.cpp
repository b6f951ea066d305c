/*
 * Writes the two looks of an upgrade button from plain values, without reading coins or progress
 * itself. Each look sets the whole button, including the images it hides, so a caller can switch
 * between them in either order. UpgradeSpecButtonController has methods of the same names that
 * write the same texts and images, so a change to the look concerns both.
 */
#include "upgrades/UpgradeSpecButtonView.h"

#include <string>
#include <utility>

#include "platform/runtime/GameObject.h"

// The parameters share the members' names: inside the parentheses below the parameter is meant,
// outside them the member.
UpgradeSpecButtonView::UpgradeSpecButtonView(engine::Ref<engine::ui::TextLabel> coinText,
                                             engine::Ref<engine::ui::TextLabel> lvlText,
                                             engine::Ref<engine::ui::Image> coinImage,
                                             engine::Ref<engine::ui::Image> videoImage_NotEnoughMoney,
                                             engine::Ref<engine::ui::Image> videoImage_IsSameIndex,
                                             engine::Ref<engine::ui::Button> btn)
    : coinText(std::move(coinText)),
      lvlText(std::move(lvlText)),
      btn(std::move(btn)),
      coinImage(std::move(coinImage)),
      videoImage_NotEnoughMoney(std::move(videoImage_NotEnoughMoney)),
      videoImage_IsSameIndex(std::move(videoImage_IsSameIndex)) {}

void UpgradeSpecButtonView::SetButtonStatus(bool isEnabled, int coinAmount, int selfLevel) {
    if (btn) btn->SetInteractable(isEnabled);
    if (coinText) coinText->SetText(std::to_string(coinAmount));
    SetLevel(selfLevel);
    Show(coinImage, true);
    Show(videoImage_IsSameIndex, false);
    Show(videoImage_NotEnoughMoney, false);
}

void UpgradeSpecButtonView::SetRVView(int selfLevel, bool isSameIndex) {
    if (btn) btn->SetInteractable(true);
    if (coinText) coinText->SetText("FREE");
    SetLevel(selfLevel);
    Show(coinImage, false);
    Show(videoImage_IsSameIndex, isSameIndex);
    // Exactly one of the two video images shows, telling a regular free step from a price out of
    // reach.
    Show(videoImage_NotEnoughMoney, !isSameIndex);
}

void UpgradeSpecButtonView::SetLevel(int selfLevel) {
    if (lvlText) lvlText->SetText("LVL " + std::to_string(selfLevel + 1));
}

void UpgradeSpecButtonView::Show(const engine::Ref<engine::ui::Image>& image, bool show) {
    if (image) image->gameObject().SetActive(show);
}
