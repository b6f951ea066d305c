/*
 * Swaps, shuffles, rotates, samples and searches vectors in place or by value. The reference
 * overloads forward to the pointer ones, which hold the checks. Checks run before the first
 * element moves, so a rejected call changes nothing. Missing lists and indexes past the end are
 * logged, while a negative index that gets past those tests throws ArgumentOutOfRangeError.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/Errors.h"

namespace KelmorPackages::Tech::ExtensionMethodsList {

// List helpers of the publisher's packages. The forms taking a pointer accept a missing list; a
// refused call logs an error and leaves the list as it was.
class ExtensionMethodsList {
public:
    ExtensionMethodsList() = delete;

    template <class T>
    static void Swap(std::vector<T>* _List, int _FirstIndex, int _SecondIndex) {
        if (!_List) {
            engine::Log::Error("Can't swap indexes, the list is null");
            return;
        }
        const int count = static_cast<int>(_List->size());
        // The upper bound is tested before the lower one, so with three elements the pair -1 and 3
        // is logged, while -1 and 2 goes on to throw.
        if (_FirstIndex >= count || _SecondIndex >= count) {
            engine::Log::Error("Can't swap indexes, the list is out of range : " +
                               std::to_string(std::max(_FirstIndex, _SecondIndex)) + " > " + std::to_string(count));
            return;
        }
        CheckIndex(_FirstIndex);
        CheckIndex(_SecondIndex);
        std::swap((*_List)[static_cast<std::size_t>(_FirstIndex)], (*_List)[static_cast<std::size_t>(_SecondIndex)]);
    }
    template <class T>
    static void Swap(std::vector<T>& _List, int _FirstIndex, int _SecondIndex) {
        Swap(&_List, _FirstIndex, _SecondIndex);
    }

    // Each index swaps with a uniformly drawn index of the whole list.
    template <class T>
    static void Shuffle(std::vector<T>* _List) {
        if (!_List) {
            engine::Log::Error("Can't shuffle, the list is null");
            return;
        }
        for (int i = 0; i < static_cast<int>(_List->size()); ++i) {
            // The upper bound is exclusive, which keeps j a valid index; j may equal i, and the
            // element then stays where it is in this step.
            const int j = engine::Random::Range(0, static_cast<int>(_List->size()));
            std::swap((*_List)[static_cast<std::size_t>(i)], (*_List)[static_cast<std::size_t>(j)]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& _List) {
        Shuffle(&_List);
    }

    // Rotation: a positive offset brings the last `offset` elements to the front, a negative one
    // sends the first `-offset` elements to the end.
    template <class T>
    static void Shift(std::vector<T>* _List, int _Offset) {
        if (!_List) {
            engine::Log::Error("Can't shift, the list is null");
            return;
        }
        const int count = static_cast<int>(_List->size());
        const int magnitude = _Offset < 0 ? -_Offset : _Offset;
        // An offset as long as the list is refused too: with five elements, 4 and -4 pass but 5
        // and -5 do not. Zero is let through even for an empty list and moves nothing.
        if (magnitude >= count && _Offset != 0) {
            engine::Log::Error("Can't shift, the list does not have enough elements");
            return;
        }
        if (_Offset > 0) {
            // The element at the middle iterator becomes the first: for 1 2 3 4 5 and offset 2
            // that is 4, giving 4 5 1 2 3.
            std::rotate(_List->begin(), _List->end() - _Offset, _List->end());
        } else if (_Offset < 0) {
            // For 1 2 3 4 5 and offset -2 the middle is 3, giving 3 4 5 1 2.
            std::rotate(_List->begin(), _List->begin() + magnitude, _List->end());
        }
    }
    template <class T>
    static void Shift(std::vector<T>& _List, int _Offset) {
        Shift(&_List, _Offset);
    }

    // A uniformly drawn element; T's default for an empty list.
    template <class T>
    static T GetRandomValue(const std::vector<T>& _List) {
        // Comes before the draw because an empty list has no index to draw; T must be default
        // constructible for this.
        if (_List.empty()) return T{};
        return _List[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_List.size())))];
    }

    // Every element of `values` occurs in the list (repeats need one occurrence).
    template <class T>
    static bool ContainsAll(const std::vector<T>& _List, const std::vector<T>& values) {
        // An empty values list gives true. Each value costs a linear search, so the time grows
        // with the product of both sizes.
        for (const T& value : values) {
            if (std::find(_List.begin(), _List.end(), value) == _List.end()) return false;
        }
        return true;
    }

    // Exchanges the inclusive ranges [base first, base second] and [dest first, dest second], which
    // must be ordered and must not overlap; the ranges may differ in length.
    template <class T>
    static void SwapRange(std::vector<T>* _List, int _BaseFirstIndex, int _BaseSecondIndex, int _DestFirstIndex,
                          int _DestSecondIndex) {
        if (!_List) {
            engine::Log::Error("Can't swap index range, the list is null");
            return;
        }
        const int count = static_cast<int>(_List->size());
        const int largest = std::max({_BaseFirstIndex, _BaseSecondIndex, _DestFirstIndex, _DestSecondIndex});
        if (largest >= count) {
            engine::Log::Error("Can't swap index range, the list is out of range : " + std::to_string(largest) + " > " +
                               std::to_string(count));
            return;
        }
        // Checking the smallest of the four is enough to rule out a negative index among them.
        CheckIndex(std::min({_BaseFirstIndex, _BaseSecondIndex, _DestFirstIndex, _DestSecondIndex}));
        // Equal ends are allowed and mean a range of one element.
        if (_BaseFirstIndex > _BaseSecondIndex || _DestFirstIndex > _DestSecondIndex) {
            engine::Log::Error(
                "Can't swap index range, baseFirstIndex < baseSecondIndex OR destFirstIndex < destSecondIndex");
            return;
        }
        int firstLow = _BaseFirstIndex, firstHigh = _BaseSecondIndex;
        int secondLow = _DestFirstIndex, secondHigh = _DestSecondIndex;
        // Puts the range that starts earlier first, so the overlap test and the rebuild below need
        // to handle one order only.
        if (secondLow < firstLow) {
            std::swap(firstLow, secondLow);
            std::swap(firstHigh, secondHigh);
        }
        // Ends are inclusive, so 0 to 2 and 2 to 4 overlap by sharing index 2, while 0 to 1 and 2
        // to 3 are merely adjacent and pass.
        if (firstHigh >= secondLow) {
            engine::Log::Error("Can't swap index range, the ranges overlap");
            return;
        }
        std::vector<T>& list = *_List;
        std::vector<T> result;
        result.reserve(list.size());
        // Appends nothing when from is greater than to, so an empty head, gap or tail needs no
        // special case.
        const auto append = [&](int from, int to) {
            for (int i = from; i <= to; ++i) result.push_back(std::move(list[static_cast<std::size_t>(i)]));
        };
        // The five pieces cover each index once, with the two ranges trading places. For a b c d e
        // f with ranges 0 to 1 and 3 to 5, the result is d e f c a b.
        append(0, firstLow - 1);
        append(secondLow, secondHigh);
        append(firstHigh + 1, secondLow - 1);
        append(firstLow, firstHigh);
        append(secondHigh + 1, count - 1);
        // The old elements have been moved from, so the list has to take over the rebuilt vector.
        list = std::move(result);
    }
    template <class T>
    static void SwapRange(std::vector<T>& _List, int _BaseFirstIndex, int _BaseSecondIndex, int _DestFirstIndex,
                          int _DestSecondIndex) {
        SwapRange(&_List, _BaseFirstIndex, _BaseSecondIndex, _DestFirstIndex, _DestSecondIndex);
    }

private:
    // Tests the lower bound only; callers compare against the list's size beforehand.
    static void CheckIndex(int index) {
        if (index < 0) {
            throw engine::system::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }
};

}  // namespace KelmorPackages::Tech::ExtensionMethodsList
