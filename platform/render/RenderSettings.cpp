/*
 * Forwards each static getter and setter to the settings struct inside the current RenderSystem.
 * The system is looked up again on every call, so no value is carried from one world to another.
 * Values are stored as given and independently: setting a fog density, for example, does not
 * switch fog on.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderSystem.h"

namespace engine::render {

// Goes through Current(), so even a getter can be the call that creates the world's render system.
RenderSettings::State& RenderSettings::state() { return RenderSystem::Current().settings(); }

std::shared_ptr<Material> RenderSettings::skybox() { return state().skybox; }
// The settings share ownership of the material until another one, or null, replaces it.
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { state().skybox = std::move(material); }
bool RenderSettings::fog() { return state().fog; }
void RenderSettings::SetFog(bool on) { state().fog = on; }
FogMode RenderSettings::fogMode() { return state().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { state().fogMode = mode; }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { state().fogColor = color; }
float RenderSettings::fogStartDistance() { return state().fogStart; }
void RenderSettings::SetFogStartDistance(float d) { state().fogStart = d; }
float RenderSettings::fogEndDistance() { return state().fogEnd; }
void RenderSettings::SetFogEndDistance(float d) { state().fogEnd = d; }
float RenderSettings::fogDensity() { return state().fogDensity; }
void RenderSettings::SetFogDensity(float d) { state().fogDensity = d; }
Color RenderSettings::ambientLight() { return state().ambient; }
void RenderSettings::SetAmbientLight(const Color& color) { state().ambient = color; }

}  // namespace engine::render
