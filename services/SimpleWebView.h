#pragma once

#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"
#include "platform/web/WebView.h"
#include "platform/runtime/Component.h"

// An embedded web view on a page, which completes when a loaded address contains the close
// pattern (success) or a page fails to load (failure). An empty pattern never completes.
class SimpleWebView : public engine::Component {
public:
    static constexpr float CloseDelaySeconds = 2.0f;
    static constexpr int TopMargin = 100;
    static constexpr const char* ErrorMessage = "An error occurred while loading the survey\nclosing, try again later.";

    engine::Event<bool> OnComplete;
    engine::Ref<engine::ui::TextLabel> _messageText;

    void Display(const std::string& url, const std::string& closeURLPattern);
    void HandleError(const std::string& msg);
    void HandleClose();
    void Close();
    void Kill();

    engine::web::WebView* View() const { return _webview.get(); }

private:
    void StartDelayedClose();

    engine::Ref<engine::web::WebView> _webview;
    std::string _closeURLPattern;
};
