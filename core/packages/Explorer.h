#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/system/Errors.h"

namespace Kelmor::Utils {

// A list with a selection and change events. Pointer-like items that are null are refused where
// the list would otherwise hold "nothing". After Dispose the lists are gone, the events have no
// subscribers and every operation does nothing.
template <class T>
class Explorer {
public:
    std::vector<T> Items;
    std::vector<int> Selection;

    engine::Event<> collectionChanged;
    engine::Event<T> itemAdded;
    engine::Event<int> itemRemoved;
    engine::Event<std::vector<int>> contextClicked;
    engine::Event<std::vector<int>> selectionChanged;

    const T& operator[](int index) const { return Items.at(static_cast<std::size_t>(index)); }
    void Set(int index, T item) {
        if (_disposed || IsNothing(item)) return;
        Items.at(static_cast<std::size_t>(index)) = std::move(item);
    }

    // An index outside the list appends.
    void Insert(int index, T item) {
        if (_disposed || IsNothing(item)) return;
        if (index < 0 || index >= static_cast<int>(Items.size())) {
            Items.push_back(item);
        } else {
            Items.insert(Items.begin() + index, item);
        }
        itemAdded.Raise(item);
    }

    // The selected indexes are not shifted; only the index itself leaves the selection.
    void RemoveAt(int index) {
        if (_disposed) return;
        Items.erase(Items.begin() + CheckedIndex(index));
        itemRemoved.Raise(index);
        const auto it = std::find(Selection.begin(), Selection.end(), index);
        if (it != Selection.end()) Selection.erase(it);
    }

    void Fill(const std::vector<T>& items) {
        if (_disposed) return;
        Items.clear();
        if (items.empty()) return;
        Items.insert(Items.end(), items.begin(), items.end());
        collectionChanged.Raise();
    }

    // The items only; the selection stays and nothing is raised.
    void Clear() {
        if (_disposed) return;
        Items.clear();
    }

    void Select(std::vector<int> indexes) {
        if (_disposed) return;
        Selection = indexes;
        selectionChanged.Raise(std::move(indexes));
    }

    void ContextClick(std::vector<int> selection) {
        if (_disposed) return;
        contextClicked.Raise(std::move(selection));
    }

    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        Selection.clear();
        Items.clear();
        collectionChanged.Clear();
        itemAdded.Clear();
        itemRemoved.Clear();
        contextClicked.Clear();
        selectionChanged.Clear();
    }

    bool IsDisposed() const { return _disposed; }

private:
    static bool IsNothing(const T& item) {
        if constexpr (std::is_pointer_v<T> || requires { item == nullptr; }) {
            return item == nullptr;
        } else {
            return false;
        }
    }
    std::ptrdiff_t CheckedIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(Items.size())) {
            throw engine::system::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return index;
    }

    bool _disposed = false;
};

}  // namespace Kelmor::Utils
