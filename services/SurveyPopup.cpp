/*
 * Creates the web view from a template under its container, loads the page and passes the result
 * on. The endings meet in Close, which reports the stored result, so closing before the page has
 * finished reports false.
 */
#include "services/SurveyPopup.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"
#include "services/SimpleWebView.h"

void SurveyPopup::Display(const std::string& url, const std::string& closeURLPattern) {
    _success = false;
    const engine::Template original = engine::TemplateRegistry::Current().Load(WebViewTemplate);
    engine::GameObject* container = _webViewContainer.get();
    SimpleWebView* web = original.IsValid()
                             ? engine::Object::Instantiate<SimpleWebView>(original, container ? &container->transform() : nullptr)
                             : nullptr;
    if (!web) {
        engine::Log::Error("SurveyPopup: the template \"SimpleWebView\" is missing");
        OnWebViewComplete(false);
        return;
    }
    _webView = web;
    const engine::Ref<SurveyPopup> self(this);
    // Subscribed before the page is loaded so that an early failure is not missed.
    _webViewDone.value = web->OnComplete.Subscribe([self](bool success) {
        if (SurveyPopup* popup = self.get()) popup->OnWebViewComplete(success);
    });
    web->Display(url, closeURLPattern);
}

void SurveyPopup::OnWebViewComplete(bool success) {
    _success = success;
    Close();
}

void SurveyPopup::Close() {
    // Dropped before anything else: the web view's delayed Close raises false, which would
    // otherwise overwrite a success and close the popup again.
    _webViewDone.value = {};
    if (SimpleWebView* web = _webView.get()) web->Kill();
    _webView = nullptr;
    OnComplete(_success);
    UIPopup::Close();
}
