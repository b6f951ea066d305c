#pragma once

#include <utility>

#include "core/utils/IWeighetdItem.h"

namespace Util {

// An item with its weight, both fixed at construction.
template <class T>
class WeightedItem : public IWeighetdItem {
public:
    WeightedItem(T item, int weight) : _item(std::move(item)), _weight(weight) {}

    const T& Item() const { return _item; }
    int Weight() const override { return _weight; }

private:
    T _item;
    int _weight;
};

}  // namespace Util
