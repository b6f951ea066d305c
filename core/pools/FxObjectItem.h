/*
 * Stores one catalogue entry and answers the item interface from its own fields. Validation
 * compares kind and identifier together, while the template lookup matches the kind alone and
 * takes the first entry found.
 */
#pragma once

#include <string>

#include "core/pools/FxObject.h"
#include "core/pools/IFxItem.h"

namespace Fx {

struct FxObjectItem final : IFxItem<FxObject> {
    FxEnum type = FxEnum::None;
    std::string id;
    engine::Template fxPrefab;

    FxObjectItem() = default;
    FxObjectItem(FxEnum itemType, std::string identifier, engine::Template prefab)
        : type(itemType), id(std::move(identifier)), fxPrefab(std::move(prefab)) {}

    FxEnum Type() const override { return type; }
    const std::string& Identifier() const override { return id; }
    const engine::Template& Prefab() const override { return fxPrefab; }
};

}  // namespace Fx
