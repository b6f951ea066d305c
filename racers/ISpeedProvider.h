#pragma once

// Something whose speed drives speed effects.
class ISpeedProvider {
public:
    virtual ~ISpeedProvider() = default;
    // World units per second.
    virtual float CurrentSpeed() const = 0;
};
