/*
 * Gives static access to the skybox, fog and ambient values of the current world. The statics hold
 * no data themselves: they all reach a State struct, whose member initialisers are the defaults a
 * new world starts with.
 */
#pragma once

#include <memory>

#include "platform/runtime/Color.h"

namespace engine::render {

// A forward declaration is enough to pass shared pointers around; callers that use the material
// itself need its full header.
class Material;

// Numbering starts at 1, so a zero value matches no mode.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The current world's scene-wide render settings (static access, per-world state).
class RenderSettings {
public:
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
    static float fogDensity();
    static void SetFogDensity(float d);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);

    // The per-world state behind the statics.
    struct State {
        std::shared_ptr<Material> skybox;
        bool fog = false;
        FogMode fogMode = FogMode::ExponentialSquared;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogStart = 0.0f;
        float fogEnd = 300.0f;
        float fogDensity = 0.01f;
        Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
    };
    // The reference points into the current world's render system, so fetch it again after a world
    // change.
    static State& state();
};

}  // namespace engine::render
