/*
 * Turns upgrade events into animator triggers on the player's character. Each event handler goes
 * through Animate, which checks the feature switch, finds the character if needed and sets the
 * trigger. The start button event sends the same character back to idle, and Start fills the info
 * panel once.
 */
#include "upgrades/UpgradeV3Manager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/anim/Animator.h"
#include "racers/HumanoidController.h"
#include "upgrades/UpgradePolishEvent.h"

namespace {

bool UpgradesOn() { return FeatureManager::Configuration().UpgradeV3(); }

engine::anim::Animator* AnimatorOf(engine::GameObject* player) {
    return player ? player->GetComponentInChildren<engine::anim::Animator>() : nullptr;
}

}  // namespace

void UpgradeV3Manager::OnEnable() {
    UpgradePolishEvent::OnDamageUpgrade->Add(this, &UpgradeV3Manager::PowerAnimation);
    UpgradePolishEvent::OnGlideUpgrade->Add(this, &UpgradeV3Manager::SpeedAnimation);
    UpgradePolishEvent::OnPassiveIncomeUpgrade->Add(this, &UpgradeV3Manager::PassiveIncomeAnimation);
    EventBus::OnStartButton->Add(this, &UpgradeV3Manager::OnStartButton);
}

void UpgradeV3Manager::OnDisable() {
    UpgradePolishEvent::OnDamageUpgrade->Remove(this, &UpgradeV3Manager::PowerAnimation);
    UpgradePolishEvent::OnGlideUpgrade->Remove(this, &UpgradeV3Manager::SpeedAnimation);
    UpgradePolishEvent::OnPassiveIncomeUpgrade->Remove(this, &UpgradeV3Manager::PassiveIncomeAnimation);
    EventBus::OnStartButton->Remove(this, &UpgradeV3Manager::OnStartButton);
}

void UpgradeV3Manager::Start() { FillInfoPanel(); }

// Copies what the _speed widgets currently display, so they must hold their text and sprite before
// Start runs. Each pair is copied only when both ends are set.
void UpgradeV3Manager::FillInfoPanel() {
    if (!UpgradesOn()) return;
    if (_title && _speed.title) _title->SetText(_speed.title->text());
    if (_icon && _speed.icon) _icon->SetSprite(_speed.icon->sprite());
    if (_statDescription && _speed.statDescription) _statDescription->SetText(_speed.statDescription->text());
}

// The scene search runs only while _player is empty. If no humanoid is marked isPlayer, it stays
// empty and the next Animate searches again.
void UpgradeV3Manager::SetPlayer() {
    if (_player) return;
    for (Controller::HumanoidController* humanoid : engine::Object::FindObjectsOfType<Controller::HumanoidController>())
        if (humanoid->isPlayer) {
            _player = &humanoid->gameObject();
            return;
        }
}

void UpgradeV3Manager::Animate(const char* trigger) {
    if (!UpgradesOn()) return;
    SetPlayer();
    if (engine::anim::Animator* animator = AnimatorOf(_player.get())) animator->SetTrigger(trigger);
}

// Does not search for the player: if _player is still empty, AnimatorOf returns null and nothing
// is played.
void UpgradeV3Manager::OnStartButton() {
    if (engine::anim::Animator* animator = AnimatorOf(_player.get())) animator->Play("Base Layer.idle", 0, 0.0f);
}
