/*
 * Fills a container with one icon per target ring at race start, plus an effect for big rings, and
 * empties it at pool entry. The container's children are the only record of what was created, so
 * whatever is spawned here must be parented to it for ClearRewards to find it.
 */
#include "racers/LandingObjectivesPoolReward.h"

#include "core/EventBus.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "racers/LandingObjectivesManager.h"

void LandingObjectivesPoolReward::Start() {
    auto& subs = subscriptions_.value;
    subs.push_back(EventBus::OnRaceStart->Subscribe([this] { OnRaceStart(); }));
    subs.push_back(EventBus::OnEnterPool->Subscribe([this] { OnEnterPool(); }));
}

void LandingObjectivesPoolReward::OnDestroy() { subscriptions_.value.clear(); }

void LandingObjectivesPoolReward::OnRaceStart() {
    // Comes before the checks, so icons of an earlier race go even when this race has no layout,
    // and a new set is not added on top of an old one.
    ClearRewards();
    const LandingObjectivesManager* manager = LandingObjectivesManager::Instance();
    if (!manager || !manager->IsEnabled()) return;
    _config = manager->CurrentConfig;
    if (_config) UpdateRewards();
}

void LandingObjectivesPoolReward::OnEnterPool() {
    const LandingObjectivesManager* manager = LandingObjectivesManager::Instance();
    if (manager && manager->IsEnabled()) ClearRewards();
}

void LandingObjectivesPoolReward::UpdateRewards() {
    if (!_config) return;
    const float scale = _config->GlobalScale;
    for (const TargetRing& ring : _config->Rings) {
        // The offset is scaled in local space and then taken to the world. Offset (2, 3) at scale
        // 2 gives the local point (4, 1.5, 6).
        const engine::Vector3 ringCenter = transform().TransformPoint(
            engine::Vector3(ring.centerOffset.x * scale, RewardYPosOffset, ring.centerOffset.y * scale));
        CreateRewardView(ringCenter, ring);
        if (ring.size == TargetRing::Size::Big)
            CreateBigRewardFx(ring.rewardType, ringCenter - engine::Vector3(0.0f, RewardYPosOffset, 0.0f));
    }
}

void LandingObjectivesPoolReward::CreateRewardView(const engine::Vector3& ringCenter, const TargetRing& ring) {
    engine::GameObject* icon = engine::Object::Instantiate(_iconTemplate, _container.get());
    if (!icon) return;
    // The position is set after parenting. An icon without a sprite renderer stays in place with
    // the template's look.
    icon->transform().SetPosition(ringCenter);
    if (auto* renderer = icon->GetComponent<engine::render::SpriteRenderer>()) renderer->SetSprite(ring.rewardIcon);
}

void LandingObjectivesPoolReward::CreateBigRewardFx(CurrencyType currencyType, const engine::Vector3& position) {
    // Coins is the fallback: a currency other than SkipIts or Gems gets the coin effect.
    const engine::Template& fx = currencyType == CurrencyType::SkipIts ? _bigSkipItsFx
                                 : currencyType == CurrencyType::Gems  ? _bigGemsFx
                                                                        : _bigCoinsFx;
    if (engine::GameObject* effect = engine::Object::Instantiate(fx, _container.get()))
        effect->transform().SetPosition(position);
}

void LandingObjectivesPoolReward::ClearRewards() {
    if (!_container) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = _container->childCount() - 1; i >= 0; --i) engine::Object::Destroy(_container->GetChild(i)->gameObject());
}
