#pragma once

// A course object that a racer collects (booster, gem, coin, chest key).
class ICollectable {
public:
    virtual ~ICollectable() = default;

    // Removes or hides the collected object.
    virtual void Collect() = 0;
};
