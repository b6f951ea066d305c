/*
 * Keeps a list of debug pages, builds a page's widget tree when it is shown, and sends user
 * actions to that tree by path. Show is the step the rest depends on: it sets shown_, and until
 * then Find, Press and the other actions return null or false. shown_ points into entries_, so
 * AddPage and RemovePage must work it out again after changing the vector. Replaced trees move to
 * retired_ and are destroyed at the next Show.
 */
#include "platform/console/PageConsole.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>

namespace engine::console {

void PageConsole::AddPage(std::shared_ptr<DebugPage> page) {
    if (!page || FindEntry(*page)) return;
    // push_back may reallocate entries_ and leave shown_ dangling, so the page's address is
    // remembered and looked up again afterwards.
    const DebugPage* shownPage = shown_ ? shown_->page.get() : nullptr;
    entries_.push_back(Entry{std::move(page), nullptr, 0});
    shown_ = shownPage ? FindEntry(*shownPage) : nullptr;
}

void PageConsole::RemovePage(const DebugPage& page) {
    // Worked out before the erase, which may destroy the page that the parameter refers to.
    // Removing the shown page leaves nothing shown.
    const DebugPage* shownPage = shown_ && shown_->page.get() != &page ? shown_->page.get() : nullptr;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->page.get() == &page) {
            // The tree is retired rather than destroyed, because the removal may have been started
            // by an action of one of its widgets.
            if (it->screen) retired_.push_back(std::move(it->screen));
            entries_.erase(it);
            break;
        }
    }
    shown_ = shownPage ? FindEntry(*shownPage) : nullptr;
}

std::vector<DebugPage*> PageConsole::Pages() const {
    std::vector<DebugPage*> pages;
    for (const auto& e : entries_) pages.push_back(e.page.get());
    // Being stable, the sort keeps registration order among pages with equal order indexes. If two
    // pages share a title, FindPage returns the first in this order.
    std::stable_sort(pages.begin(), pages.end(),
                     [](DebugPage* a, DebugPage* b) { return a->GetOrderIndex() < b->GetOrderIndex(); });
    return pages;
}

DebugPage* PageConsole::FindPage(std::string_view title) const {
    for (DebugPage* page : Pages()) {
        if (page->GetTitle() == title) return page;
    }
    return nullptr;
}

PageConsole::Entry* PageConsole::FindEntry(const DebugPage& page) {
    for (auto& e : entries_) {
        if (e.page.get() == &page) return &e;
    }
    return nullptr;
}

const PageConsole::Entry* PageConsole::FindEntry(const DebugPage& page) const {
    for (const auto& e : entries_) {
        if (e.page.get() == &page) return &e;
    }
    return nullptr;
}

Widget* PageConsole::Show(std::string_view title) {
    DebugPage* page = FindPage(title);
    return page ? Show(*page) : nullptr;
}

Widget* PageConsole::Show(DebugPage& page) {
    retired_.clear();
    Entry* entry = FindEntry(page);
    // An unknown page leaves the currently shown one in place.
    if (!entry) return nullptr;
    if (!entry->screen || page.ReSetupScreenOnShown()) {
        if (entry->screen) retired_.push_back(std::move(entry->screen));
        entry->screen = std::make_unique<Screen>();
        // Counted before the set-up runs, so a build that throws counts too.
        ++entry->builds;
        try {
            // After an exception the widgets added so far are kept and shown. The page is not
            // built again on later shows unless it asks for that each time.
            page.SetupScreen(*entry->screen);
        } catch (const std::exception& e) {
            Log::Error("Console page \"" + page.GetTitle() + "\" failed to build: " + e.what());
        } catch (...) {
            Log::Error("Console page \"" + page.GetTitle() + "\" failed to build: unknown error");
        }
    }
    shown_ = entry;
    entry->screen->Root().Refresh();
    return &entry->screen->Root();
}

void PageConsole::Hide() { shown_ = nullptr; }

DebugPage* PageConsole::ShownPage() const { return shown_ ? shown_->page.get() : nullptr; }

Widget* PageConsole::ShownRoot() const { return shown_ && shown_->screen ? &shown_->screen->Root() : nullptr; }

int PageConsole::BuildCount(const DebugPage& page) const {
    const Entry* e = FindEntry(page);
    return e ? e->builds : 0;
}

void PageConsole::Refresh() {
    if (Widget* root = ShownRoot()) root->Refresh();
}

Widget* PageConsole::Find(std::string_view path) const {
    Widget* root = ShownRoot();
    return root ? root->Find(path) : nullptr;
}

bool PageConsole::Press(std::string_view path) {
    Widget* w = Find(path);
    return w && w->Press();
}

bool PageConsole::Type(std::string_view path, std::string text) {
    Widget* w = Find(path);
    return w && w->Type(std::move(text));
}

bool PageConsole::Submit(std::string_view path, std::string text) {
    Widget* w = Find(path);
    // Type accepts only input buttons and number fields, so a path to a plain button returns false
    // here without pressing it.
    return w && w->Type(std::move(text)) && w->Press();
}

bool PageConsole::SetToggle(std::string_view path, bool on) {
    Widget* w = Find(path);
    // The kind is checked because Widget::SetOn also accepts foldouts.
    return w && w->Kind() == WidgetKind::Checkbox && w->SetOn(on);
}

bool PageConsole::Pick(std::string_view path) {
    Widget* w = Find(path);
    return w && w->Pick();
}

}  // namespace engine::console
