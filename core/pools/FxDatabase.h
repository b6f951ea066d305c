#pragma once

#include <vector>

#include "core/pools/FxObjectItem.h"

namespace Fx {

// The effect catalogue (configuration asset).
class FxDatabase {
public:
    std::vector<FxObjectItem> fxList;

    const std::vector<FxObjectItem>& FXList() const { return fxList; }

    // Logs "Database has duplicates: " and the identifiers of every item sharing its kind and
    // identifier with another, or "Database is fine!".
    void ValidateDatabase() const;
    // By kind, keeping the order of items of one kind.
    void Sort();
};

}  // namespace Fx
