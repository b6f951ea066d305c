#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/SingletonMB.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Store.h"
#include "platform/runtime/PerInstance.h"

// One-instance in-app shop: buys a product through the kit's store and reports the outcome once.
class IAPShopManager : public SingletonMB<IAPShopManager> {
public:
    // A second purchase while one runs fails at once: the store holds one pending purchase.
    void Buy(std::string_view productId, std::function<void(bool success)> onResult) {
        if (_listener.value != 0) {
            if (onResult) onResult(false);
            return;
        }
        _product = std::string(productId);
        _onResult = std::move(onResult);
        engine::kit::Store& store = KelmorTarvo::Kit().GetStore();
        engine::kit::PurchaseListener listener;
        listener.onPurchaseComplete = [this](const engine::kit::ProductInfo& product) {
            if (product.productId != _product) return false;
            Finish(true);
            return true;
        };
        listener.onPurchaseFailure = [this](engine::kit::PurchaseFailureReason, const engine::kit::ProductInfo* product,
                                            const std::string&) {
            if (!product || product->productId == _product) Finish(false);
        };
        _listener.value = store.AddListener(std::move(listener));
        store.Purchase(_product);
    }
    bool IsPurchasing() const { return _listener.value != 0; }

protected:
    void OnDestroy() override { StopListening(); }

private:
    void StopListening() {
        if (_listener.value == 0) return;
        KelmorTarvo::Kit().GetStore().RemoveListener(_listener.value);
        _listener.value = 0;
    }
    void Finish(bool success) {
        StopListening();
        auto onResult = std::move(_onResult);
        _onResult = nullptr;
        if (onResult) onResult(success);
    }

    std::string _product;
    std::function<void(bool)> _onResult;
    engine::PerInstance<int> _listener;
};
