/*
 * Loads the bundle sets and builds the shop's bundle rows once the shop has its catalogue. Start
 * either hides the section, builds at once or waits for the shop's report; Initialize then picks a
 * set, creates a view per bundle by size and fills it with store prices. The title counters are
 * raised here and read by the views during their Setup. The static helpers credit currencies and
 * no-ads for the views.
 */
#include "shop/BundlesManager.h"

#include <algorithm>
#include <exception>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"
#include "platform/ui/RectTransform.h"
#include "shop/BundleView.h"
#include "shop/IAPShopManager.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"

BundleSets BundleSets::Load() {
    BundleSets sets = Trevant::Common::Utils::LoadDataFile<BundleSets>("BundleSets", DataFile);
    // Sets the amount of no-ads items to -1 whatever the data says, so that their amount label
    // stays hidden.
    for (BundleSet& set : sets.bundleSets)
        for (auto& row : set.bundleDatas)
            for (BundleData& bundle : row)
                for (BundleItemData& item : bundle.bundleItemDatas) item.CheckForNoAds();
    return sets;
}

bool BundlesManager::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().Bundles); }

void BundlesManager::Start() {
    SingletonMB::Start();
    if (!IsEnabled()) {
        if (engine::GameObject* section = bundlesSection.get()) section->SetActive(false);
        return;
    }
    IAPShopManager* shop = IAPShopManager::Instance();
    iAPShopManager = shop;
    if (!shop) return;
    // A shop that is already initialized may not report again, so the rows are built now;
    // otherwise the subscription below does it.
    if (shop->IsInitialized()) {
        Initialize();
        return;
    }
    engine::Ref<BundlesManager> self(this);
    _initialized.value = shop->Initialized.Subscribe([self] {
        if (BundlesManager* manager = self.get()) manager->Initialize();
    });
}

void BundlesManager::OnDestroy() { _initialized.value.Reset(); }

engine::Template BundlesManager::GetBundleTemplateBySize(BundleSize size) const {
    // The first entry of a size wins; without one the empty template makes Initialize log an error
    // and skip the bundle.
    for (const BundleTemplate& entry : bundleViewTemplates)
        if (entry.size == size) return entry.template_;
    return {};
}

void BundlesManager::Initialize() {
    // The rows are built once; a second catalogue report adds none.
    _initialized.value.Reset();
    if (_built) return;
    if (!FeatureManager::Configuration().Bundles) {
        if (engine::GameObject* container = bundleContainer.get()) container->SetActive(false);
        return;
    }
    _built = true;
    engine::GameObject* container = bundleContainer.get();
    if (!container || bundleSets.empty()) return;
    int s = FeatureManager::Configuration().Bundles.Config().BundleSetIndex;
    // An index outside the list falls back to the first set: with two sets, both -1 and 2 give 0.
    // The empty list was turned away above, so that set exists.
    if (s < 0 || s >= static_cast<int>(bundleSets.size())) s = 0;
    const engine::kit::Store& store = KelmorTarvo::Kit().GetStore();
    const auto& set = bundleSets[static_cast<std::size_t>(s)].bundleDatas;
    for (std::size_t k = 0; k < set.size(); ++k) {
        engine::GameObject* row = engine::Object::Instantiate(rowTemplate, &container->transform());
        if (!row) continue;
        for (const BundleData& d : set[k]) {
            const engine::Template viewTemplate = GetBundleTemplateBySize(d.size);
            engine::GameObject* object = viewTemplate ? engine::Object::Instantiate(viewTemplate, &row->transform()) : nullptr;
            BundleView* view = object ? object->GetComponent<BundleView>() : nullptr;
            if (!view) {
                engine::Log::Error("BundlesManager: no bundle view for the size " +
                                   std::string(engine::system::Enum<BundleSize>::ToString(d.size)));
                continue;
            }
            // Counted before Setup, which puts the number into the default title. A bundle with
            // its own title uses up no number, so the numbering has no gaps.
            if (d.overwrittenTitle.empty()) {
                switch (d.size) {
                    case BundleSize::Small: ++smallBundleAmount; break;
                    case BundleSize::Medium: ++mediumBundleAmount; break;
                    case BundleSize::Large: ++largeBundleAmount; break;
                }
            }
            if (const auto info = store.GetPriceInfo(d.id)) price = static_cast<float>(info->price);
            const std::string text = store.GetLocalizedPrice(d.id).value_or("");
            // Works back from the discounted store price: 7.50 at 25 percent is 7.50 / 0.75 =
            // 10.00. Without a discount it equals the price.
            originalPrice = price / (1.0f - d.discountPercent / 100.0f);
            view->Setup(d, text, ExtractCurrency(text, originalPrice));
            bundleViews[static_cast<int>(k)] = view;
            auto* rowRect = row->GetComponent<engine::ui::RectTransform>();
            auto* viewRect = object->GetComponent<engine::ui::RectTransform>();
            // The row keeps its width and takes the height of the view; with several views in a
            // row the last one decides.
            if (rowRect && viewRect)
                rowRect->SetSizeDelta(engine::Vector2(rowRect->sizeDelta().x, viewRect->sizeDelta().y));
        }
        rows.emplace_back(row);
    }
    // Refreshed after the loop, when the added rows have their final heights.
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (auto* screen = ui->GetScreen<IAPShopScreen>()) screen->RefreshScrollRect();
}

// Formats the number with two decimals and borrows the currency sign from the store's price text.
// The search goes by bytes, which is fine for UTF-8, as no multi-byte character contains a digit
// byte.
std::string BundlesManager::ExtractCurrency(const std::string& inputPrice, float outputPrice) {
    const std::string number = engine::system::Format("{0:0.00}", outputPrice);
    try {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        const auto first = std::find_if(inputPrice.begin(), inputPrice.end(), isDigit);
        // A sign in front is kept as it stands: "$7.50" with 10 gives "$10.00".
        if (first != inputPrice.begin()) return std::string(inputPrice.begin(), first) + number;
        // Otherwise the text after the last digit follows a space: "7,50€" gives "10.00 €". A text
        // without any sign, or an empty one, gives the bare number.
        const auto last = std::find_if(inputPrice.rbegin(), inputPrice.rend(), isDigit);
        if (last != inputPrice.rbegin()) return number + " " + std::string(last.base(), inputPrice.end());
        return number;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return number;
    }
}

std::string BundlesManager::Reverse(const std::string& s) {
    // Reversed by code point, since reversing bytes would break multi-byte characters.
    std::u32string codePoints = engine::system::Text::ToCodePoints(s);
    std::reverse(codePoints.begin(), codePoints.end());
    return engine::system::Text::FromCodePoints(codePoints);
}

void BundlesManager::AddBalance(CurrencyType currencyType, int quantity,
                                Tracking::TransactionPlacement transactionPlacement, engine::Transform* origin) {
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->AddBalance(currencyType, quantity, transactionPlacement, origin);
}

void BundlesManager::EnableNoAds() {
    // Ads go off before the event is raised, so its listeners run with the switch already made.
    KelmorTarvo::Kit().GetAds().SwitchAdsOff();
    if (IAPShopManager* shop = IAPShopManager::Instance()) shop->NoAdsBought.Raise();
}
