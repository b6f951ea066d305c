#pragma once

#include "cards/ShowcaseCharacter.h"
#include "collection/ShopItemsPreviewManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

// A particle burst above the main-menu character when an upgrade succeeds.
class UpgradePolish : public engine::Component {
public:
    static constexpr float HeightAboveCharacter = 2.0f;

    engine::Ref<engine::render::ParticleSystem> damageEffect;
    engine::Ref<engine::render::ParticleSystem> glideEffect;
    engine::Ref<engine::render::ParticleSystem> passiveIncomeEffect;

    void PlayDamageEffect() { Play(damageEffect); }
    void PlayGlideEffect() { Play(glideEffect); }
    void PlayPassiveIncomeEffect() { Play(passiveIncomeEffect); }
    void StopAllEffect();
    // Above the skin shop's preview character with the skin shop on, else above the showcase's; the
    // world origin when that stage shows no character.
    engine::Vector3 GetEffectPosition();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const engine::Ref<engine::render::ParticleSystem>& effect);

    engine::Ref<ShowcaseCharacter> _showcaseCharacter;
    engine::Ref<ShopItemsPreviewManager> _shopItemsPreviewManager;
};
