#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <deque>
#include <exception>

namespace engine {

// A small list of callbacks with removal tokens. Invoking runs the callbacks present when it
// starts, in the order added; callbacks removed meanwhile are skipped, ones added meanwhile wait
// for the next call. Nothing is caught: callers that must survive a throwing callback catch.
template <class... Args>
class CallbackList {
public:
    using Id = int;

    Id Add(std::function<void(Args...)> fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }

    void Remove(Id id) {
        for (auto& e : entries_) {
            if (e.id == id) {
                e.id = 0;  // the function itself stays until compaction: it may be running
                dirty_ = true;
            }
        }
        if (depth_ == 0) Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        try {
            for (std::size_t i = 0; i < n; ++i) {
                // A deque keeps elements in place while callbacks add more.
                if (entries_[i].id != 0) entries_[i].fn(args...);
            }
        } catch (...) {
            --depth_;
            throw;
        }
        if (--depth_ == 0) Compact();
    }

    // Like Invoke, but a callback that throws does not stop the others: `onError` gets the
    // exception (as std::exception_ptr) and the next callback runs.
    template <class OnError>
    void InvokeEach(OnError&& onError, Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        // By iterator, cheaper than the deque's indexing. Only an Add changes the list while it
        // runs (compaction waits for the outermost call); it may invalidate the iterator, never
        // the entries, so after one the iterator is taken again from the index.
        auto it = entries_.begin();
        for (std::size_t i = 0; i < n; ++i, ++it) {
            if (it->id == 0) continue;
            const Id lastId = lastId_;
            try {
                it->fn(args...);
            } catch (...) {
                onError(std::current_exception());
            }
            if (lastId_ != lastId) it = entries_.begin() + static_cast<std::ptrdiff_t>(i);
        }
        if (--depth_ == 0) Compact();
    }

    bool Empty() const {
        for (const auto& e : entries_)
            if (e.id != 0) return false;
        return true;
    }
    std::size_t Size() const {
        std::size_t count = 0;
        for (const auto& e : entries_)
            if (e.id != 0) ++count;
        return count;
    }
    void Clear() {
        for (auto& e : entries_) e.id = 0;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        if (!dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
        dirty_ = false;
    }
    std::deque<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
