/*
 * Runs one purchase at a time and tells the registered listeners how it went. Purchase either
 * marks a product as pending or posts a failure for later; completing, failing or cancelling then
 * ends the pending one and notifies listeners. The ready and failed reports set the state that
 * Purchase checks and that AddListener replays to latecomers. Each round of notices walks a copy
 * of the listener list, so a callback may add or remove listeners without upsetting the loop.
 * Prices, from the catalogue or SetPrice, travel with the purchase notices.
 */
#include "platform/kit/Store.h"

#include "platform/runtime/Log.h"

#include "platform/json/Json.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>

namespace engine::kit {

std::string_view StoreFailureReasonName(StoreFailureReason reason) {
    switch (reason) {
        case StoreFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case StoreFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "PurchasingUnavailable";
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {

// Keeps one listener's std::exception from reaching the store or the listeners after it: the error
// is logged under the notice's name and the round goes on. Other thrown types pass through.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Store listener ") + what + " failed: " + e.what());
    }
}

}  // namespace

int Store::AddListener(PurchaseListener listener) {
    const int id = nextId_++;
    // Stored before the replay below, so a callback that throws still leaves its listener
    // registered. The replay calls the local copy, which stays valid if the callback adds
    // listeners and the vector reallocates.
    listeners_.push_back(Entry{id, listener});
    if (state_ == State::Ready && listener.onInitializeSuccess) {
        Guarded("initialize success", [&] { listener.onInitializeSuccess(); });
    } else if (state_ == State::Failed && listener.onInitializeFailure) {
        Guarded("initialize failure", [&] { listener.onInitializeFailure(failure_); });
    }
    return id;
}

void Store::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Store::ReportReady() {
    // Set before the round: a listener added from inside a callback is not in the copied list, but
    // AddListener sees Ready and tells it at once, so it hears the report exactly once.
    state_ = State::Ready;
    for (const Entry& e : Snapshot()) {
        if (e.listener.onInitializeSuccess) Guarded("initialize success", [&] { e.listener.onInitializeSuccess(); });
    }
}

void Store::ReportFailed(StoreFailureReason reason) {
    state_ = State::Failed;
    failure_ = reason;
    for (const Entry& e : Snapshot()) {
        if (e.listener.onInitializeFailure) Guarded("initialize failure", [&] { e.listener.onInitializeFailure(reason); });
    }
}

void Store::Purchase(std::string_view productId) {
    // Recorded before any check, so refused requests are listed too.
    requests_.emplace_back(productId);
    if (!purchasesEnabled_ || state_ != State::Ready) {
        FailLater(std::string(productId), PurchaseFailureReason::PurchasingUnavailable, "The store is not available");
        return;
    }
    if (pending_) {
        FailLater(std::string(productId), PurchaseFailureReason::ExistingPurchasePending, "Another purchase is in progress");
        return;
    }
    pending_ = std::string(productId);
    pendingIsNoAdsButton_ = false;
}

void Store::BuyNoAds() {
    // The flag may only mark a purchase started by this very call. With "coins" already pending,
    // Purchase refuses the new request and pending_ still holds "coins"; without wasPending,
    // completing "coins" would switch the ads off.
    const bool wasPending = pending_.has_value();
    Purchase(noAdsProductId_);
    if (!wasPending && pending_) pendingIsNoAdsButton_ = true;
}

void Store::FailLater(std::string productId, PurchaseFailureReason reason, std::string description) {
    // The lambda owns its strings because it runs after this call has returned; the product's
    // prices are looked up then, not now.
    poster_.Post([this, productId = std::move(productId), reason, description = std::move(description)] {
        NotifyFailure(productId, reason, description);
    });
}

void Store::NotifyFailure(const std::string& productId, PurchaseFailureReason reason, const std::string& description) {
    // Listeners get a pointer to this local, valid only during the callback.
    const ProductInfo info = GetProduct(productId);
    for (const Entry& e : Snapshot()) {
        if (e.listener.onPurchaseFailure) Guarded("purchase failure", [&] { e.listener.onPurchaseFailure(reason, &info, description); });
    }
}

bool Store::CompletePendingPurchase() {
    if (!pending_) return false;
    // Copied and cleared before anyone is told, so a listener can start the next purchase from its
    // callback without being refused as ExistingPurchasePending.
    const std::string id = *pending_;
    const bool noAdsButton = pendingIsNoAdsButton_;
    pending_.reset();
    pendingIsNoAdsButton_ = false;
    // Runs ahead of the listeners, so the switch happens whether or not one of them handles the
    // purchase.
    if (noAdsButton && switchAdsOff_) switchAdsOff_();
    const ProductInfo info = GetProduct(id);
    lastHandledBy_ = -1;
    for (const Entry& e : Snapshot()) {
        if (!e.listener.onPurchaseComplete) continue;
        // Stays false when the callback throws, so the purchase is offered to the next listener.
        // Listeners are asked in the order they were added, and the first to answer true ends the
        // round.
        bool handled = false;
        Guarded("purchase complete", [&] { handled = e.listener.onPurchaseComplete(info); });
        if (handled) {
            lastHandledBy_ = e.id;
            break;
        }
    }
    return true;
}

bool Store::FailPendingPurchase(PurchaseFailureReason reason, std::string description) {
    if (!pending_) return false;
    const std::string id = *pending_;
    // Cleared first, so a listener may retry the purchase from its failure callback.
    pending_.reset();
    pendingIsNoAdsButton_ = false;
    NotifyFailure(id, reason, description);
    return true;
}

bool Store::CancelPendingPurchase() { return FailPendingPurchase(PurchaseFailureReason::UserCancelled, "User cancelled the purchase"); }

void Store::RaiseProductsListChanged(std::vector<std::string> ids) {
    for (const Entry& e : Snapshot()) {
        if (e.listener.onProductsListChanged) Guarded("products list changed", [&] { e.listener.onProductsListChanged(ids); });
    }
}

void Store::SetPrice(std::string productId, std::optional<std::string> localizedPrice, std::optional<PriceInfo> info) {
    // Replaces the whole entry: passing no text or no info drops what was known before.
    prices_[std::move(productId)] = Price{std::move(localizedPrice), std::move(info)};
}

std::optional<std::string> Store::GetLocalizedPrice(std::string_view productId) const {
    const auto it = prices_.find(productId);
    // Empty both for an unknown product and for a known one without a price text.
    return it == prices_.end() ? std::nullopt : it->second.text;
}

std::optional<PriceInfo> Store::GetPriceInfo(std::string_view productId) const {
    const auto it = prices_.find(productId);
    return it == prices_.end() ? std::nullopt : it->second.info;
}

ProductInfo Store::GetProduct(std::string_view productId) const {
    // An unknown id still gives a ProductInfo, with the id filled in and both prices empty.
    return ProductInfo{std::string(productId), GetLocalizedPrice(productId), GetPriceInfo(productId)};
}

void Store::LoadCatalogue(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        prices_.clear();
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const json::DocumentResult parsed = json::Json::Parse(text.str());
        if (!parsed.ok) throw std::runtime_error(parsed.message);
        const json::Value& doc = parsed.value;
        if (!doc.is_object()) throw std::runtime_error("the catalogue is not an object");
        const auto products = doc.find("products");
        // An object without "products" counts as an empty catalogue, not a bad one, so the old
        // prices go.
        if (products == doc.end()) {
            prices_.clear();
            return;
        }
        if (!products->is_object()) throw std::runtime_error("\"products\" is not an object");
        // All or nothing: a bad entry leaves the prices as they were.
        std::map<std::string, Price, std::less<>> read;
        for (const auto& [id, entry] : products->items()) {
            if (!entry.is_object()) throw std::runtime_error("product \"" + id + "\" is not an object");
            Price price;
            if (const auto t = entry.find("localizedPrice"); t != entry.end()) price.text = t->get<std::string>();
            // The currency code is read only beside a price: an entry with "isoCurrencyCode" alone
            // gets no PriceInfo.
            if (const auto p = entry.find("price"); p != entry.end()) {
                PriceInfo info;
                info.price = p->get<double>();
                if (const auto c = entry.find("isoCurrencyCode"); c != entry.end()) info.isoCurrencyCode = c->get<std::string>();
                price.info = info;
            }
            read[id] = std::move(price);
        }
        prices_ = std::move(read);
    } catch (const std::exception& e) {
        Log::Error("Store catalogue \"" + path + "\" could not be read: " + e.what());
    }
}

}  // namespace engine::kit
