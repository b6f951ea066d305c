/*
 * Holds references to one button's labels, images and click control, and switches them between a
 * paid and a free look. The references are set in the constructor, and an empty one is skipped
 * when a look is written.
 */
#pragma once

#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

// Writes an upgrade button's controls: the paid view with its price, or the free view behind a video.
class UpgradeSpecButtonView {
public:
    UpgradeSpecButtonView(engine::Ref<engine::ui::TextLabel> coinText, engine::Ref<engine::ui::TextLabel> lvlText,
                          engine::Ref<engine::ui::Image> coinImage, engine::Ref<engine::ui::Image> videoImage_NotEnoughMoney,
                          engine::Ref<engine::ui::Image> videoImage_IsSameIndex, engine::Ref<engine::ui::Button> btn);

    void SetButtonStatus(bool isEnabled, int coinAmount, int selfLevel);
    void SetRVView(int selfLevel, bool isSameIndex);

private:
    void SetLevel(int selfLevel);
    static void Show(const engine::Ref<engine::ui::Image>& image, bool show);

    // Members are initialised in this order, not in that of the constructor's parameters, where
    // btn comes last.
    engine::Ref<engine::ui::TextLabel> coinText;
    engine::Ref<engine::ui::TextLabel> lvlText;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Image> coinImage;
    engine::Ref<engine::ui::Image> videoImage_NotEnoughMoney;
    engine::Ref<engine::ui::Image> videoImage_IsSameIndex;
};
