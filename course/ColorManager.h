#pragma once

#include <memory>

#include "core/SingletonMB.h"

namespace engine::render {
class Material;
}  // namespace engine::render

// One-instance keeper of the race's tube colour.
class ColorManager : public SingletonMB<ColorManager> {
public:
    // Index of the race's colour in the palette; -1 before one is picked.
    int CurrentColorIndex = -1;
    // The material every piece without a fixed material wears.
    std::shared_ptr<engine::render::Material> TubeMaterial;

    // Picks the race's tube colour. The palette and the pick come with the tube colours.
    void Init() {}
};
