/*
 * Listens for the three upgrade events while enabled and answers each with its own particle burst
 * over the menu character. The handlers all end in Play, which works out the position at that
 * moment, stops the bursts and starts the requested one. Each subscription made in OnEnable needs
 * its matching removal in OnDisable.
 */
#include "upgrades/UpgradePolish.h"

#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "upgrades/UpgradePolishEvent.h"

void UpgradePolish::OnEnable() {
    UpgradePolishEvent::OnDamageUpgrade->Add(this, &UpgradePolish::PlayDamageEffect);
    UpgradePolishEvent::OnGlideUpgrade->Add(this, &UpgradePolish::PlayGlideEffect);
    UpgradePolishEvent::OnPassiveIncomeUpgrade->Add(this, &UpgradePolish::PlayPassiveIncomeEffect);
}

void UpgradePolish::OnDisable() {
    UpgradePolishEvent::OnDamageUpgrade->Remove(this, &UpgradePolish::PlayDamageEffect);
    UpgradePolishEvent::OnGlideUpgrade->Remove(this, &UpgradePolish::PlayGlideEffect);
    UpgradePolishEvent::OnPassiveIncomeUpgrade->Remove(this, &UpgradePolish::PlayPassiveIncomeEffect);
}

void UpgradePolish::Play(const engine::Ref<engine::render::ParticleSystem>& effect) {
    if (!effect) return;
    effect->transform().SetPosition(GetEffectPosition());
    // Stops all three, the requested one included, so that bursts of different upgrades do not run
    // together.
    StopAllEffect();
    effect->Play();
}

void UpgradePolish::StopAllEffect() {
    for (const auto* effect : {&damageEffect, &glideEffect, &passiveIncomeEffect})
        if (*effect) (*effect)->Stop();
}

engine::Vector3 UpgradePolish::GetEffectPosition() {
    engine::GameObject* character = nullptr;
    if (FeatureManager::Configuration().SkinShop) {
        // Looked up on first use, and again as long as the reference is empty.
        if (!_shopItemsPreviewManager) _shopItemsPreviewManager = ShopItemsPreviewManager::Instance();
        if (_shopItemsPreviewManager) character = _shopItemsPreviewManager->currentCharacter.get();
    } else {
        if (!_showcaseCharacter) _showcaseCharacter = ShowcaseCharacter::Instance();
        if (_showcaseCharacter) character = _showcaseCharacter->currentCharacter.get();
    }
    if (!character) return engine::Vector3(0.0f);
    // A character at (1, 0, 3) puts the burst at (1, 2, 3).
    return character->transform().position() + engine::Vector3(0.0f, HeightAboveCharacter, 0.0f);
}
