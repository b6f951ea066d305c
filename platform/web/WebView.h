#pragma once

#include "platform/runtime/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::web {

struct WebViewOptions {
    bool transparent = false;
    bool zoom = true;
    std::string userAgent;  // empty: the default
};

struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The embedded web view stand-in, a component on the object that shows it. Only https pages of
// the web client's allow-listed hosts load; there is no script bridge and no file scheme. A
// refused URL raises the error callback on the main thread at the next dispatcher drain.
// Headless: nothing is drawn; tests raise page loads and errors.
class WebView : public Component {
public:
    static constexpr bool Duplicable = false;

    void Init(std::function<void(const std::string& message)> onError,
              std::function<void(const std::string& url)> onPageLoaded, WebViewOptions options = {});
    void SetMargins(int left, int top, int right, int bottom) { margins_ = WebViewMargins{left, top, right, bottom}; }
    void SetVisibility(bool visible) { visible_ = visible; }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    // False, with the error callback to come, when the URL is refused.
    bool Load(const std::string& url);
    // Destroys this component (at the end of the frame).
    void DestroyView();

    bool IsInitialised() const { return initialised_; }
    bool IsVisible() const { return visible_; }
    const WebViewMargins& Margins() const { return margins_; }
    const WebViewOptions& Options() const { return options_; }
    // The page asked for last, or empty.
    const std::string& CurrentUrl() const { return currentUrl_; }
    const std::vector<std::string>& LoadRequests() const { return loads_; }

    // Test controls: the page finished loading (the current URL when none is given), or failed.
    void EmitPageLoaded(std::optional<std::string> url = std::nullopt);
    void EmitError(const std::string& message);

private:
    std::function<void(const std::string&)> onError_;
    std::function<void(const std::string&)> onPageLoaded_;
    WebViewOptions options_;
    WebViewMargins margins_;
    bool initialised_ = false;
    bool visible_ = false;
    std::string currentUrl_;
    std::vector<std::string> loads_;
};

}  // namespace engine::web
