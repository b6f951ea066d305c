#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"

namespace engine::render {
class Material;
}  // namespace engine::render

// One-instance keeper of the race's tube colour: picks it before the course is built, and every
// piece without a fixed material wears it.
class ColorManager : public SingletonMB<ColorManager> {
public:
    // The colour of the first two races.
    static constexpr int FirstRacesColorIndex = 4;
    // A new course draws its colour from the first this many materials.
    static constexpr int DrawnColors = 5;

    // The colours; at least DrawnColors of them.
    std::vector<std::shared_ptr<engine::render::Material>> TubeMaterials;
    // Index of the race's colour in the palette; -1 before one is picked.
    int CurrentColorIndex = -1;
    // The material every piece without a fixed material wears.
    std::shared_ptr<engine::render::Material> TubeMaterial;
    // The tubes' water surface, plain and animated.
    std::shared_ptr<engine::render::Material> WaterMaterial;
    std::shared_ptr<engine::render::Material> WaterAnimatedMaterial;

    // Picks the race's tube colour: a new course draws one, a replayed course keeps its stored
    // one, the first two races use FirstRacesColorIndex, and an override wins over all.
    void Init();
    // A negative index clears the override; it takes effect at the next Init.
    void OverrideColorIndex(int index) { _colorIndexOverride = index < 0 ? -1 : index; }
    int ColorIndexOverride() const { return _colorIndexOverride; }
    bool IsColorOverridden() const { return _colorIndexOverride >= 0; }

protected:
    void Awake() override;

private:
    int _colorIndexOverride = -1;
};
