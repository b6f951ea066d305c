#pragma once

#include <string>

#include "core/pools/FxEnum.h"
#include "platform/runtime/Template.h"

namespace Fx {

// One entry of the effect catalogue: its kind, an identifier and the template whose root carries T.
template <class T>
class IFxItem {
public:
    virtual ~IFxItem() = default;
    virtual FxEnum Type() const = 0;
    virtual const std::string& Identifier() const = 0;
    virtual const engine::Template& Prefab() const = 0;
};

}  // namespace Fx
