#pragma once

// Something that ends a running power-up effect.
class IPowerUp {
public:
    virtual ~IPowerUp() = default;

    virtual void DisablePowerUp() = 0;
};
