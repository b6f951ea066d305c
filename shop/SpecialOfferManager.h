#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyType.h"
#include "core/currency/TransactionPlacement.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

class IAPShopManager;
class SpecialOfferView;
struct SpecialOffer;

namespace engine {
class Transform;
}  // namespace engine

// The special offer's shop panel: shown while the offer is unlocked by the first-time flow, the
// kit's ads are on and, when the offer is timed, its prompt's window runs. Not used with bundles.
class SpecialOfferManager : public SingletonMB<SpecialOfferManager> {
public:
    engine::Ref<engine::GameObject> specialOffersContainer;
    engine::Ref<SpecialOfferView> specialOfferView;
    engine::Ref<IAPShopManager> iAPShopManager;
    float originalPrice = 0.0f;
    float price = 9.99f;

    static const SpecialOffer& Record();
    int discountPercent() const;
    int coinsQuantity() const;
    int gemsQuanity() const;
    std::string cardPackID() const;
    int cardsQuantity() const;

    // The first-time flow's gate only; the record's own switch is the prompt's.
    static bool IsEnabled();
    static bool IsAvailable();
    void CheckSpecialOfferVisibility();
    void Initialize();
    // Fills `view` with the store's price of the offer and the record's quantities; `price` and
    // `originalPrice` take the prices used.
    static void SetupView(SpecialOfferView& view, float& price, float& originalPrice);
    static std::string ExtractCurrency(const std::string& inputPrice, float outputPrice);
    static std::string Reverse(const std::string& s);
    void TryBuy();
    void OnBuyResult(bool wasSuccessful);
    static void AddBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement transactionPlacement,
                           engine::Transform* origin);
    static void EnableNoAds();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _initialized;
    engine::PerInstance<engine::Subscription> _specialOfferBought;
    engine::PerInstance<engine::Subscription> _noAdsBought;
    engine::PerInstance<engine::Subscription> _countdownStarted;
    engine::PerInstance<engine::Subscription> _countdownEnded;
};
