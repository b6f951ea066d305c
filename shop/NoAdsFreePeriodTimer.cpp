/*
 * Keeps a countdown label in step with the ads-free period. Start subscribes to the button and to
 * the state-loaded event, then Register hooks the period's start and end events and applies the
 * current state at once. Those two handlers switch the container and the active flag, which Update
 * and ShowTooltip check before asking AdsController for the remaining seconds. DisplayKey picks
 * the unit for both the text and the change test, so the two can't disagree.
 */
#include "shop/NoAdsFreePeriodTimer.h"

#include <cmath>

#include "core/data/PlayerDataManager.h"
#include "platform/system/Format.h"
#include "shop/AdsController.h"
#include "ui/shapes/UITooltip.h"

namespace {

// Whole hours and minutes, whole minutes and seconds, or seconds rounded up.
long long DisplayKey(double seconds, int& unit) {
    // Negative time counts as zero, so no key falls below 0. As an example, 3725 s gives unit 2
    // and key 62 (minutes), which FormatTimeLeft splits into 62 / 60 and 62 % 60 for "1h 02m".
    if (seconds <= 0.0) seconds = 0.0;
    if (seconds >= 3600.0) {
        unit = 2;
        return static_cast<long long>(seconds / 60.0);
    }
    if (seconds >= 60.0) {
        unit = 1;
        return static_cast<long long>(seconds);
    }
    unit = 0;
    // Rounding up keeps the last fraction of a second visible: 0.2 s left still reads "1s".
    return static_cast<long long>(std::ceil(seconds));
}

}  // namespace

std::string NoAdsFreePeriodTimer::FormatTimeLeft(double seconds) {
    int unit = 0;
    const long long key = DisplayKey(seconds, unit);
    using engine::system::Format;
    if (unit == 2) return Format("{0:D1}h {1:D2}m", key / 60, key % 60);
    if (unit == 1) return Format("{0:D1}m {1:D2}s", key / 60, key % 60);
    return Format("{0:D1}s", key);
}

void NoAdsFreePeriodTimer::Start() {
    if (auto* button = _button.get()) {
        const engine::Ref<NoAdsFreePeriodTimer> self(this);
        _click.value = button->onClick.Subscribe([self] {
            if (NoAdsFreePeriodTimer* timer = self.get()) timer->ShowTooltip();
        });
    }
    const engine::Ref<NoAdsFreePeriodTimer> self(this);
    _stateLoaded.value = Data::PlayerDataManager::StateLoadedEvent->Subscribe([self] {
        if (NoAdsFreePeriodTimer* timer = self.get()) timer->Register();
    });
    // The records may have been loaded before this widget started: take the period as it stands.
    Register();
}

void NoAdsFreePeriodTimer::Register() {
    // A set start subscription means the hookup is done, so a later state-loaded event can't
    // subscribe twice. While the controller or its period manager is absent, nothing is set and
    // the next such event tries again.
    if (_periodStart.value) return;
    auto* ads = AdsController::Instance();
    AdsFreePeriodManager* period = ads ? ads->GetAdsFreePeriodManager() : nullptr;
    if (!period) return;
    const engine::Ref<NoAdsFreePeriodTimer> self(this);
    _periodStart.value = period->PeriodStartEvent.Subscribe([self] {
        if (NoAdsFreePeriodTimer* timer = self.get()) timer->OnPeriodStart();
    });
    _periodEnd.value = period->PeriodEndEvent.Subscribe([self] {
        if (NoAdsFreePeriodTimer* timer = self.get()) timer->OnPeriodEnd();
    });
    if (period->IsAdsFreePeriodActive())
        OnPeriodStart();
    else
        OnPeriodEnd();
}

void NoAdsFreePeriodTimer::OnPeriodStart() {
    if (auto* container = _container.get()) container->SetActive(true);
    _isPeriodActive = true;
    // Keys are never negative, so -1 makes the next Update write the label whatever the last
    // period left there.
    _shownKey = -1;
}

void NoAdsFreePeriodTimer::OnPeriodEnd() {
    if (auto* container = _container.get()) container->SetActive(false);
    _isPeriodActive = false;
}

void NoAdsFreePeriodTimer::Update() {
    if (!_isPeriodActive || !_text) return;
    const auto* ads = AdsController::Instance();
    if (!ads) return;
    const double left = ads->AdsFreeTimeRemainingInSeconds();
    int unit = 0;
    // The factor 3 leaves room for units 0 to 2, so equal numbers in different units still differ:
    // 62 minutes gives 62 * 3 + 2 = 188, 62 seconds gives 187.
    const long long key = DisplayKey(left, unit) * 3 + unit;
    if (key == _shownKey) return;
    _shownKey = key;
    _text->SetText(FormatTimeLeft(left));
}

void NoAdsFreePeriodTimer::ShowTooltip() {
    if (!_isPeriodActive) return;
    auto* tooltip = UITooltip::Instance();
    const auto* ads = AdsController::Instance();
    if (!tooltip || !ads || !_tooltipAnchor) return;
    tooltip->ShowTooltip("Ad Free Experience For: " + FormatTimeLeft(ads->AdsFreeTimeRemainingInSeconds()),
                         _tooltipAnchor->transform(), engine::Vector2(0.0f, 0.0f));
}

void NoAdsFreePeriodTimer::OnDestroy() {
    _stateLoaded.value = {};
    _periodStart.value = {};
    _periodEnd.value = {};
    _click.value = {};
}
