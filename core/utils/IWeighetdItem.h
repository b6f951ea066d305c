#pragma once

namespace Util {

// An item that takes part in a weighted random choice.
class IWeighetdItem {
public:
    virtual ~IWeighetdItem() = default;
    virtual int Weight() const = 0;
};

}  // namespace Util
