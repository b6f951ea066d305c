#pragma once

#include <string>

namespace engine::console {

class Screen;

// A page of the page console. A page fills a fresh screen in SetupScreen; the console builds it
// once when first shown, or every time it is shown when ReSetupScreenOnShown says so.
class DebugPage {
public:
    virtual ~DebugPage() = default;

    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    virtual void SetupScreen(Screen& screen) = 0;

    // The picture beside the page's title, by name; empty for none.
    const std::string& Icon() const { return icon_; }
    void SetIcon(std::string icon) { icon_ = std::move(icon); }

private:
    std::string icon_;
};

}  // namespace engine::console
