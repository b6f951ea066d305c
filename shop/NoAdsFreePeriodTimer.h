#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

// Shows the time left of a running ads-free period; a tap explains it in the tooltip.
class NoAdsFreePeriodTimer : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> _text;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::ui::RectTransform> _tooltipAnchor;
    engine::Ref<engine::ui::Button> _button;

    // "1h 02m", "4m 05s", or whole seconds rounded up ("59s"); at or below 0 reads "0s".
    static std::string FormatTimeLeft(double seconds);
    bool IsPeriodActive() const { return _isPeriodActive; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Register();
    void OnPeriodStart();
    void OnPeriodEnd();
    void ShowTooltip();

    bool _isPeriodActive = false;
    // The shown value, so the label is rebuilt only when it changes.
    long long _shownKey = -1;
    engine::PerInstance<engine::Subscription> _stateLoaded, _periodStart, _periodEnd, _click;
};
