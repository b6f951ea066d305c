#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyType.h"
#include "core/currency/TransactionPlacement.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "shop/BundleData.h"

class BundleView;
class IAPShopManager;

namespace engine {
class Transform;
}  // namespace engine

// Builds the shop's bundle section once the catalogue is ready: one row per row of the active
// bundle set, each holding its bundle views with the store's price and the original price the
// discount implies.
class BundlesManager : public SingletonMB<BundlesManager> {
public:
    struct BundleTemplate {
        BundleSize size = BundleSize::Small;
        engine::Template template_;
    };

    engine::Ref<engine::GameObject> bundlesSection;
    engine::Ref<engine::GameObject> bundleContainer;
    engine::Template rowTemplate;
    std::vector<BundleTemplate> bundleViewTemplates;
    engine::Ref<IAPShopManager> iAPShopManager;
    std::vector<BundleSet> bundleSets;
    float originalPrice = 0.0f;
    float price = 9.99f;
    std::map<int, engine::Ref<BundleView>> bundleViews;
    std::vector<engine::Ref<engine::GameObject>> rows;

    // Untitled bundles of each size made so far in the process; they number the default titles.
    static inline int smallBundleAmount = 0;
    static inline int mediumBundleAmount = 0;
    static inline int largeBundleAmount = 0;

    static bool IsEnabled();
    static bool IsAvailable() { return IsEnabled(); }
    const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows; }
    const std::map<int, engine::Ref<BundleView>>& BundleViews() const { return bundleViews; }

    void Initialize();
    engine::Template GetBundleTemplateBySize(BundleSize size) const;
    // The original-price text: `outputPrice` on two decimals with the currency text around the
    // digits of `inputPrice` ("$4.99" gives "$" + N, "4,99 €" gives N + "  €").
    static std::string ExtractCurrency(const std::string& inputPrice, float outputPrice);
    // By code points, so a currency sign stays whole.
    static std::string Reverse(const std::string& s);
    static void AddBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement transactionPlacement,
                           engine::Transform* origin);
    static void EnableNoAds();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _built = false;
    engine::PerInstance<engine::Subscription> _initialized;
};
