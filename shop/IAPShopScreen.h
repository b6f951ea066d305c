#pragma once

#include <optional>

#include "core/currency/CurrencyType.h"
#include "ui/views/UIScreen.h"

// The shop tab. Its catalogue rows and scrolling come with the shop.
class IAPShopScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<IAPShopScreen>(); }

    // Asks the shop to bring the currency's row into view; the scrolling comes with the shop, so
    // only the request is kept.
    void Focus(CurrencyType currencyType) { focusedCurrency = currencyType; }
    std::optional<CurrencyType> focusedCurrency;
};
