#pragma once

#include "core/pools/FxDatabase.h"
#include "core/pools/FxEnum.h"
#include "platform/runtime/Template.h"

namespace Utils {

class FxDatabaseUtils {
public:
    FxDatabaseUtils() = delete;

    // The template of the first catalogue item of that kind, else the fallback. Whether its root
    // carries the pooled component is checked when a pool instantiates it.
    static engine::Template GetPoolFxPrefab(const Fx::FxDatabase& fxDatabase, Fx::FxEnum fxEnum,
                                            const engine::Template& fallback = {}) {
        for (const Fx::FxObjectItem& item : fxDatabase.FXList()) {
            if (item.Type() == fxEnum) return item.Prefab();
        }
        return fallback;
    }
};

}  // namespace Utils
