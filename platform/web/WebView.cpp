/*
 * Keeps the state of a web view and decides which addresses it accepts. Load asks the world's
 * WebClient; an accepted URL merely becomes the current one, and the page-loaded callback waits
 * for EmitPageLoaded. A refused URL is reported later through the dispatcher, and both Emit
 * methods log a standard exception from a callback instead of passing it on.
 */
#include "platform/web/WebView.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"
#include "platform/web/WebClient.h"

#include <exception>

namespace engine::web {

void WebView::Init(std::function<void(const std::string&)> onError, std::function<void(const std::string&)> onPageLoaded,
                   WebViewOptions options) {
    onError_ = std::move(onError);
    onPageLoaded_ = std::move(onPageLoaded);
    options_ = std::move(options);
    initialised_ = true;
}

bool WebView::Load(const std::string& url) {
    loads_.push_back(url);
    World* world = World::Current();
    // No world counts as a refusal. currentUrl_ then keeps its earlier value, though loads_ has
    // the attempt.
    if (world && world->Service<WebClient>().IsWebViewUrlAllowed(url)) {
        currentUrl_ = url;
        return true;
    }
    // The queued task may run after the view is gone, so it looks the view up again through the
    // Ref.
    Ref<WebView> self(this);
    const std::string message = "URL refused: " + url;
    MainThreadDispatcher::Enqueue([self, message] {
        // A view on its way out reports nothing.
        WebView* view = self.get();
        if (view && !view->IsDestroyRequested()) view->EmitError(message);
    });
    return false;
}

void WebView::DestroyView() { Object::Destroy(this); }

void WebView::EmitPageLoaded(std::optional<std::string> url) {
    if (!onPageLoaded_) return;
    // A copy, since the callback may call Load and change currentUrl_.
    const std::string loaded = url ? *url : currentUrl_;
    auto callback = onPageLoaded_;  // the callback may destroy or re-initialise the view
    try {
        callback(loaded);
    } catch (const std::exception& e) {
        Log::Error("Web view page-loaded callback failed: " + std::string(e.what()));
    }
}

void WebView::EmitError(const std::string& message) {
    if (!onError_) return;
    // Copied so that a callback calling Init does not replace the function being run.
    auto callback = onError_;
    try {
        callback(message);
    } catch (const std::exception& e) {
        Log::Error("Web view error callback failed: " + std::string(e.what()));
    }
}

}  // namespace engine::web
