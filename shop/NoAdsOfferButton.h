#pragma once

#include <optional>
#include <string>

#include "platform/kit/KitSettings.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

class NoAdsOfferPopup;

// Opens the no-ads offer popup; shown while the offer's feature is on and the kit's ads are on,
// re-decided after each close of its popup.
class NoAdsOfferButton : public engine::Component {
public:
    engine::Ref<NoAdsOfferPopup> _offerPopup;
    std::string _noAdsBundleId;
    std::optional<engine::kit::KitSettings> _settings;

    static bool IsOfferActive();
    void CheckOfferAvailability();
    void OnClick();
    void OnOfferPopupClosed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _closed;
};
