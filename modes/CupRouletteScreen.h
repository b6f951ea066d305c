#pragma once

#include <functional>

#include "ui/views/UIScreen.h"

namespace Trevant::Features::CupRoulette {

// The world roulette screen.
class CupRouletteScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CupRouletteScreen>(); }

    // Spins the roulette and calls `callback` (may be none) at its end; the spin comes with the
    // roulette, so the callback runs at once.
    void StartRoulette(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

}  // namespace Trevant::Features::CupRoulette
