#pragma once

#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "ui/views/UIPopup.h"

// The no-ads offer: the kit's ready-made button buys its no-ads product; the popup closes itself
// once the kit's ads are off. The close button appears after the record's delay.
class NoAdsOfferPopup : public Trevant::UISystem::UIPopup {
public:
    static constexpr float CloseButtonFadeSeconds = 0.7f;

    engine::Ref<engine::ui::TextLabel> _titleText;
    engine::Ref<engine::ui::TextLabel> _descriptionText;
    engine::Ref<engine::ui::TextLabel> _noAdsText;
    engine::Ref<engine::ui::TextLabel> _offlineText;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _noAdsButton;
    engine::Ref<engine::ui::CanvasGroup> _closeButtonCanvasGroup;
    engine::Ref<engine::GameObject> fxConfettiTopObject;
    engine::Ref<engine::GameObject> fxConfettiBotObject;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<NoAdsOfferPopup>(); }
    void PreOpen() override;
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void HandleCloseButton();
    void Dismiss() { Close(); }

protected:
    void Awake() override;
    // The buttons are set by the scene after creation: wired on the first frame.
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _adsSwitch;
    engine::PerInstance<engine::Subscription> _buy;
    engine::PerInstance<engine::Subscription> _close;
    engine::tween::Tween _closeDelay;
};
