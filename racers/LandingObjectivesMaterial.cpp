/*
 * Turns the race's ring layout into shader arrays at race start and shrinks the drawn rings to
 * nothing at pool entry. OnRaceStart takes the layout from the manager and UpdateShaderProperties
 * writes the whole set of properties; OnEnterPool then starts a tween whose updates go through
 * ChangeScale, which rewrites only the size arrays. The arrays are parallel: index i means the
 * same ring in each of them. The layout in _config is shared by all these steps, so without one
 * there is nothing to draw or shrink.
 */
#include "racers/LandingObjectivesMaterial.h"

#include <cmath>
#include <string>

#include "core/EventBus.h"
#include "platform/render/Shader.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "racers/LandingObjectivesManager.h"

namespace {

// Shader property ids, looked up once.
struct Ids {
    int planeScale = engine::render::Shader::PropertyToID("_PlaneScale");
    int numRings = engine::render::Shader::PropertyToID("_NumRings");
    int radii = engine::render::Shader::PropertyToID("_Radii");
    int colors = engine::render::Shader::PropertyToID("_Colors");
    int centers = engine::render::Shader::PropertyToID("_Centers");
    int borderColors = engine::render::Shader::PropertyToID("_BorderColors");
    int dashGapColors = engine::render::Shader::PropertyToID("_DashGapColors");
    int borderWidths = engine::render::Shader::PropertyToID("_BorderWidths");
    int isDashed = engine::render::Shader::PropertyToID("_IsDashed");
    int dashCounts = engine::render::Shader::PropertyToID("_DashCounts");
    int outerLineColors = engine::render::Shader::PropertyToID("_OuterLineColors");
    int outerLineWidths = engine::render::Shader::PropertyToID("_OuterLineWidths");
    int innerLineColors = engine::render::Shader::PropertyToID("_InnerLineColors");
    int innerLineWidths = engine::render::Shader::PropertyToID("_InnerLineWidths");
    int outerEffectMode = engine::render::Shader::PropertyToID("_OuterEffectMode");
    int effectColor = engine::render::Shader::PropertyToID("_EffectColor");
    int effectWidth = engine::render::Shader::PropertyToID("_EffectWidth");
    int foamSpeed = engine::render::Shader::PropertyToID("_FoamSpeed");
    int foamDensity = engine::render::Shader::PropertyToID("_FoamDensity");
    int foamBlobSize = engine::render::Shader::PropertyToID("_FoamBlobSize");
    int foamEdgeSharpness = engine::render::Shader::PropertyToID("_FoamEdgeSharpness");
    int waveSpeed = engine::render::Shader::PropertyToID("_WaveSpeed");
    int waveAmplitude = engine::render::Shader::PropertyToID("_WaveAmplitude");
    int waveFrequency = engine::render::Shader::PropertyToID("_WaveFrequency");
};

// The table is built at the first call, not at program load, and later calls return the same
// object.
const Ids& Id() {
    static const Ids ids;
    return ids;
}

// The channels keep their values and go r, g, b, a to x, y, z, w, because the array setter used
// below takes vectors.
engine::Vector4 ToVector(const engine::Color& c) { return engine::Vector4(c.r, c.g, c.b, c.a); }

// The result has MaxRingsSupported entries whatever the layout holds. With three rings, entries 0
// to 2 are filled and 3 to 9 stay zero; rings past the tenth are not read.
template <class F>
std::vector<float> Floats(const std::vector<TargetRing>& rings, F value) {
    std::vector<float> out(LandingObjectivesMaterial::MaxRingsSupported, 0.0f);
    for (std::size_t i = 0; i < rings.size() && i < out.size(); ++i) out[i] = value(rings[i]);
    return out;
}

// Same padding and cut-off as Floats, so that entry i of a vector array and of a float array
// belong to one ring.
template <class F>
std::vector<engine::Vector4> Vectors(const std::vector<TargetRing>& rings, F value) {
    std::vector<engine::Vector4> out(LandingObjectivesMaterial::MaxRingsSupported, engine::Vector4(0.0f));
    for (std::size_t i = 0; i < rings.size() && i < out.size(); ++i) out[i] = value(rings[i]);
    return out;
}

}  // namespace

const std::vector<TargetRing>& LandingObjectivesMaterial::Rings() const {
    // A reference is returned, so the empty list must outlive the call; a local one would leave
    // the caller with a dangling reference.
    static const std::vector<TargetRing> none;
    return _config ? _config->Rings : none;
}

void LandingObjectivesMaterial::Start() {
    auto& subs = subscriptions_.value;
    subs.push_back(EventBus::OnRaceStart->Subscribe([this] { OnRaceStart(); }));
    subs.push_back(EventBus::OnEnterPool->Subscribe([this] { OnEnterPool(); }));
}

// The event callbacks and the tween's update hold a plain pointer to this component, so both must
// end with it.
void LandingObjectivesMaterial::OnDestroy() {
    subscriptions_.value.clear();
    shrink_.value.Kill();
}

void LandingObjectivesMaterial::OnRaceStart() {
    const LandingObjectivesManager* manager = LandingObjectivesManager::Instance();
    if (!manager || !manager->IsEnabled()) return;
    // A null layout is taken over too, and the next call then hides the object. Sharing ownership
    // keeps the rings alive here even if the manager moves on to another layout.
    _config = manager->CurrentConfig;
    UpdateShaderProperties(_materialInstance.get());
}

void LandingObjectivesMaterial::UpdateShaderProperties(engine::render::Material* material) {
    if (!material) return;
    if (!_config) {
        gameObject().SetActive(false);
        return;
    }
    // Needed after a race without a layout, which left the object inactive.
    gameObject().SetActive(true);
    const auto& rings = _config->Rings;
    // Ten rings pass, eleven are refused as a whole: the error is logged and the material keeps
    // the values it had, since nothing has been written yet.
    if (static_cast<int>(rings.size()) > MaxRingsSupported) {
        engine::Log::Error("This target supports a maximum of " + std::to_string(MaxRingsSupported) + " rings, but " +
                           std::to_string(rings.size()) + " were provided.");
        return;
    }
    const Ids& id = Id();
    // The scale applies to lengths: radii, border and line widths and the effect width. With a
    // GlobalScale of 2, a radius of 1.5 reaches the shader as 3. Colours, flags and dash counts go
    // in unscaled.
    const float scale = _config->GlobalScale;
    const engine::Vector3 planeScale = transform().lossyScale();
    material->SetVector(id.planeScale, engine::Vector4(planeScale.x, planeScale.y, planeScale.z, 0.0f));
    material->SetInt(id.numRings, static_cast<int>(rings.size()));
    material->SetFloatArray(id.radii, Floats(rings, [scale](const TargetRing& r) { return scale * r.radius; }));
    material->SetVectorArray(id.colors, Vectors(rings, [](const TargetRing& r) { return ToVector(r.color); }));
    // The offset is two-dimensional and its y is the ground's z axis: an offset of (2, 3) becomes
    // (2, 0, 3, 0).
    material->SetVectorArray(id.centers, Vectors(rings, [](const TargetRing& r) {
                                 return engine::Vector4(r.centerOffset.x, 0.0f, r.centerOffset.y, 0.0f);
                             }));
    material->SetVectorArray(id.borderColors, Vectors(rings, [](const TargetRing& r) { return ToVector(r.borderColor); }));
    material->SetVectorArray(id.dashGapColors, Vectors(rings, [](const TargetRing& r) { return ToVector(r.dashGapColor); }));
    material->SetFloatArray(id.borderWidths, Floats(rings, [scale](const TargetRing& r) { return scale * r.borderWidth; }));
    // The flag travels in a float array, as 1 or 0.
    material->SetFloatArray(id.isDashed, Floats(rings, [](const TargetRing& r) { return r.isDashed ? 1.0f : 0.0f; }));
    material->SetFloatArray(id.dashCounts, Floats(rings, [](const TargetRing& r) { return r.dashCount; }));
    material->SetVectorArray(id.outerLineColors,
                             Vectors(rings, [](const TargetRing& r) { return ToVector(r.outerLineColor); }));
    material->SetFloatArray(id.outerLineWidths,
                            Floats(rings, [scale](const TargetRing& r) { return scale * r.outerLineWidth; }));
    material->SetVectorArray(id.innerLineColors,
                             Vectors(rings, [](const TargetRing& r) { return ToVector(r.innerLineColor); }));
    material->SetFloatArray(id.innerLineWidths,
                            Floats(rings, [scale](const TargetRing& r) { return scale * r.innerLineWidth; }));
    material->SetFloat(id.outerEffectMode, static_cast<float>(_config->EffectMode));
    material->SetColor(id.effectColor, _config->EffectColor);
    material->SetFloat(id.effectWidth, scale * _config->EffectWidth);
    material->SetFloat(id.foamSpeed, _config->FoamSpeed);
    material->SetFloat(id.foamDensity, _config->FoamDensity);
    material->SetFloat(id.foamBlobSize, _config->FoamBlobSize);
    material->SetFloat(id.foamEdgeSharpness, _config->FoamEdgeSharpness);
    material->SetFloat(id.waveSpeed, _config->WaveSpeed);
    material->SetFloat(id.waveAmplitude, _config->WaveAmplitude);
    material->SetFloat(id.waveFrequency, _config->WaveFrequency);
}

void LandingObjectivesMaterial::OnEnterPool() {
    if (!_config) return;
    // An earlier shrink must stop first, or two tweens would write the same arrays in turn.
    shrink_.value.Kill();
    // Starting from GlobalScale makes the shrink begin at the sizes UpdateShaderProperties wrote,
    // so the rings do not jump.
    shrink_.value = engine::tween::Virtual<float>(_config->GlobalScale, 0.0f, ScaleDownAnimationDuration,
                                                  [this](const float& value) { ChangeScale(value); });
    shrink_.value.SetTarget(*this);
}

// The scale is absolute and takes the place of GlobalScale. Sizes are worked out from the
// unchanged layout at each call, so rounding does not pile up: a radius of 4 at scale 0.5 gives 2,
// whatever the call before wrote.
void LandingObjectivesMaterial::ChangeScale(engine::render::Material* material, float scale) {
    if (!material) return;
    const auto& rings = Rings();
    const Ids& id = Id();
    // Runs at every update of the shrink: one reused buffer.
    std::vector<float>& values = scratch_.value;
    values.assign(MaxRingsSupported, 0.0f);
    // The member pointer selects which size is scaled. Each use overwrites the same leading
    // entries of the buffer, so the zeros behind the last ring survive all four uses.
    const auto set = [&](int property, float TargetRing::*field) {
        for (std::size_t i = 0; i < rings.size() && i < values.size(); ++i) values[i] = scale * (rings[i].*field);
        material->SetFloatArray(property, values);
    };
    set(id.radii, &TargetRing::radius);
    set(id.borderWidths, &TargetRing::borderWidth);
    set(id.outerLineWidths, &TargetRing::outerLineWidth);
    set(id.innerLineWidths, &TargetRing::innerLineWidth);
}

// Height is ignored and the border does not count as inside. For a ring of radius 5 at offset (1,
// 2) and a spot at x 4, z 6, the differences are 3 and 4, the distance is 5, and the ring is not
// hit. The loop does not stop at the first hit, so overlapping rings are each logged.
void LandingObjectivesMaterial::ValidateDefaultPosition() const {
    if (!_defaultLandingSpot) return;
    const engine::Vector3 spot = _defaultLandingSpot->position();
    bool any = false;
    const auto& rings = Rings();
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const float dx = spot.x - rings[i].centerOffset.x;
        const float dz = spot.z - rings[i].centerOffset.y;
        if (rings[i].radius > std::sqrt(dx * dx + dz * dz)) {
            engine::Log::Info("Default spot hits ring at index " + std::to_string(i));
            any = true;
        }
    }
    if (!any) engine::Log::Error("Default spot doesn't have any ring spot.");
}
