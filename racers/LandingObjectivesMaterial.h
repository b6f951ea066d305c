#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tween.h"
#include "racers/LandingObjectivesConfig.h"

// Draws the race's target rings on the pool's landing plane by feeding the layout to its shader,
// and shrinks them away once the player has landed.
class LandingObjectivesMaterial : public engine::Component {
public:
    static constexpr int MaxRingsSupported = 10;
    static constexpr float ScaleDownAnimationDuration = 0.5f;

    std::shared_ptr<const LandingObjectivesConfig> _config;
    std::shared_ptr<engine::render::Material> _materialInstance;
    engine::Ref<engine::Transform> _defaultLandingSpot;

    const std::vector<TargetRing>& Rings() const;

    void OnRaceStart();
    void OnEnterPool();
    void UpdateShaderProperties() { UpdateShaderProperties(_materialInstance.get()); }
    void UpdateShaderProperties(engine::render::Material* material);
    void ChangeScale(float scale) { ChangeScale(_materialInstance.get(), scale); }
    void ChangeScale(engine::render::Material* material, float scale);
    // Designer check: which rings the default landing spot falls in.
    void ValidateDefaultPosition() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
    engine::PerInstance<engine::tween::Tween> shrink_;
    engine::PerInstance<std::vector<float>> scratch_;
};
