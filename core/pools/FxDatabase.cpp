/*
 * Checks the effect catalogue for repeated items and orders it by kind, reporting both outcomes to
 * the log. Validation only reads the list, while sorting rearranges it in place.
 */
#include "core/pools/FxDatabase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/runtime/Log.h"

namespace Fx {

void FxDatabase::ValidateDatabase() const {
    // Groups in order of their first item.
    std::vector<std::vector<const FxObjectItem*>> groups;
    for (const FxObjectItem& item : fxList) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
            return g.front()->Type() == item.Type() && g.front()->Identifier() == item.Identifier();
        });
        if (group == groups.end()) {
            // A group starts with one item, so front() in the search above has something to
            // compare with.
            groups.push_back({&item});
        } else {
            group->push_back(&item);
        }
    }
    std::string duplicates;
    for (const auto& group : groups) {
        if (group.size() < 2) continue;
        // Two items of one kind that are both named "stars" are reported as "stars, stars".
        for (const FxObjectItem* item : group) {
            if (!duplicates.empty()) duplicates += ", ";
            duplicates += item->Identifier();
        }
    }
    if (duplicates.empty()) {
        engine::Log::Info("Database is fine!");
    } else {
        engine::Log::Error("Database has duplicates: " + duplicates);
    }
}

void FxDatabase::Sort() {
    // Stability matters because GetPoolFxPrefab takes the first item of a kind.
    std::stable_sort(fxList.begin(), fxList.end(),
                     [](const FxObjectItem& a, const FxObjectItem& b) { return a.Type() < b.Type(); });
    engine::Log::Info("Sorted!");
}

}  // namespace Fx
