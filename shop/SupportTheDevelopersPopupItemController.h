#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

// One item of the support popup: bought through the shop, it stores that the player has bought,
// switches the kit's ads off, grants its goods one after another and closes the popup.
class SupportTheDevelopersPopupItemController : public engine::Component {
public:
    static constexpr float FirstGrantDelay = 0.35f;
    static constexpr float GrantInterval = 0.5f;

    std::string productID;
    engine::Ref<engine::ui::Button> button;
    int coinAmount = 0;
    int gemAmount = 0;
    int skipitAmount = 0;
    engine::Ref<engine::ui::TextLabel> priceText;
    engine::Ref<engine::ui::RectTransform> coinIconPosition;
    engine::Ref<engine::ui::RectTransform> gemIconPosition;
    engine::Ref<engine::ui::RectTransform> skipItIconPosition;
    engine::RoutineHandle PurchaseAnimationRoutineC;

    void TryBuy();
    void OnBuyResult(bool wasSuccessful);

protected:
    void Start() override;

private:
    engine::Routine PurchaseAnimationRoutine();
};
