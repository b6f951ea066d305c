/*
 * Shows a page in a web view added to this object and turns the view's callbacks into OnComplete.
 * A load failure or a matching address reports its result at once and also starts a delayed Close,
 * while Kill can end the view without a report.
 */
#include "services/SimpleWebView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

void SimpleWebView::Display(const std::string& url, const std::string& closeURLPattern) {
    gameObject().SetActive(true);
    // Stored before Init, because the loaded callback compares addresses with it.
    _closeURLPattern = closeURLPattern;
    engine::web::WebView& view = gameObject().AddComponent<engine::web::WebView>();
    _webview = &view;
    const engine::Ref<SimpleWebView> self(this);
    view.Init(
        [self](const std::string& message) {
            if (SimpleWebView* web = self.get()) web->HandleError(message);
        },
        [self](const std::string& loaded) {
            SimpleWebView* web = self.get();
            // An empty pattern would match the first page: it never completes the survey.
            if (web && !web->_closeURLPattern.empty() && loaded.find(web->_closeURLPattern) != std::string::npos)
                web->HandleClose();
        },
        engine::web::WebViewOptions{false, true, {}});
    view.SetMargins(0, TopMargin, 0, 0);
    view.SetVisibility(true);
    view.Load(url);
}

void SimpleWebView::HandleError(const std::string& msg) {
    engine::Log::Warning("WebView ERR: " + msg);
    if (auto* text = _messageText.get()) text->SetText(ErrorMessage);
    if (auto* view = _webview.get()) view->DestroyView();
    _webview = nullptr;
    StartDelayedClose();
    OnComplete(false);
}

void SimpleWebView::HandleClose() {
    StartDelayedClose();
    // Reported before the delayed Close, which raises OnComplete with false as well, so a listener
    // should act on the first result and then unsubscribe.
    OnComplete(true);
}

void SimpleWebView::StartDelayedClose() {
    const engine::Ref<SimpleWebView> self(this);
    engine::tween::DelayedCall(
        CloseDelaySeconds,
        [self] {
            if (SimpleWebView* web = self.get()) web->Close();
        },
        true)
        .SetTarget(*this);
}

void SimpleWebView::Close() {
    Kill();
    OnComplete(false);
}

void SimpleWebView::Kill() {
    // The reference doubles as a guard: it is cleared before the object is destroyed, so a second
    // call does nothing.
    if (!_webview) return;
    _webview = nullptr;
    engine::Object::Destroy(gameObject());
}
