#pragma once

#include "platform/console/DebugPage.h"
#include "platform/console/Screen.h"
#include "platform/console/Widget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::console {

// The page console: registered pages, listed by order index (then registration order), one of
// them shown at a time. Pages are built headless into widget trees that tests read and drive.
// Usable on its own or as a world service.
class PageConsole {
public:
    PageConsole() = default;
    PageConsole(const PageConsole&) = delete;
    PageConsole& operator=(const PageConsole&) = delete;

    // Registering the same page twice keeps one entry.
    void AddPage(std::shared_ptr<DebugPage> page);
    void RemovePage(const DebugPage& page);
    std::vector<DebugPage*> Pages() const;
    DebugPage* FindPage(std::string_view title) const;

    // Shows a page, building it when it has no tree yet or asks to be rebuilt on every show;
    // its text functions are read again. Returns the page's tree, or null for an unknown page.
    Widget* Show(std::string_view title);
    Widget* Show(DebugPage& page);
    void Hide();
    bool IsShown() const { return shown_ != nullptr; }
    DebugPage* ShownPage() const;
    Widget* ShownRoot() const;
    // How many times a page's set-up has run.
    int BuildCount(const DebugPage& page) const;

    // Re-reads every text function of the shown page.
    void Refresh();

    // A user's actions on the shown page, by widget path ("Levels/Complete Race"). Each returns
    // false when there is no such widget or it does not take the action.
    bool Press(std::string_view path);
    bool Type(std::string_view path, std::string text);
    // Types the text into an input button and presses it.
    bool Submit(std::string_view path, std::string text);
    bool SetToggle(std::string_view path, bool on);
    bool Pick(std::string_view path);
    Widget* Find(std::string_view path) const;

private:
    struct Entry {
        std::shared_ptr<DebugPage> page;
        std::unique_ptr<Screen> screen;
        int builds = 0;
    };
    Entry* FindEntry(const DebugPage& page);
    const Entry* FindEntry(const DebugPage& page) const;

    std::vector<Entry> entries_;
    Entry* shown_ = nullptr;
    // A rebuilt page's old tree stays alive until the next show, so an action that rebuilds
    // its own page never pulls the widget it runs in out from under itself.
    std::vector<std::unique_ptr<Screen>> retired_;
};

}  // namespace engine::console
