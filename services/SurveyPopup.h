#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"
#include "ui/views/UIPopup.h"

class SimpleWebView;

// The survey page in an embedded web view; closes as soon as the page completes or fails, and
// reports which.
class SurveyPopup : public Trevant::UISystem::UIPopup {
public:
    static constexpr std::string_view WebViewTemplate = "SimpleWebView";

    engine::Ref<engine::GameObject> _webViewContainer;
    engine::Ref<engine::ui::TextLabel> _messageText;
    engine::Event<bool> OnComplete;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<SurveyPopup>(); }
    void Display(const std::string& url, const std::string& closeURLPattern);
    void Close();

    SimpleWebView* WebView() const { return _webView.get(); }

private:
    void OnWebViewComplete(bool success);

    engine::Ref<SimpleWebView> _webView;
    engine::PerInstance<engine::Subscription> _webViewDone;
    bool _success = false;
};
