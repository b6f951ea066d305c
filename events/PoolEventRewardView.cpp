/*
 * Draws one reward place of a pool event and remembers who took it. The stored winner id steers
 * the rest: at -1 the card keeps its full look and moves to the given target, and with a winner
 * set it dims and heads for that participant's row. UpdateView fills in the picture, amount and
 * medal and ends in SetLockedState, which also runs when a move finishes.
 */
#include "events/PoolEventRewardView.h"

#include "events/EventPoolRowView.h"
#include "events/PoolEventManager.h"
#include "events/PoolEventRewardManager.h"
#include "events/PoolEventScreen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features {

PlayerPrefsVars::PlayerPrefsInt& PoolEventRewardView::Bound() {
    // Created on first use because the key is built from Id, a public field that can be filled in
    // after construction. Prefix "P" and Id 2 give "P_2_WinnerPlayer"; changing Id afterwards does
    // not rebind the value.
    if (!winnerPlayer) winnerPlayer.emplace(WinnerKey(_prefix, Id), -1, true);
    return *winnerPlayer;
}

int PoolEventRewardView::WinnerPlayer() const {
    // A const method can't create the bound value, so until Bound has run this reads the same key
    // through a temporary, with the same default of -1.
    return winnerPlayer ? winnerPlayer->Value() : PlayerPrefsVars::PlayerPrefsInt(WinnerKey(_prefix, Id), -1).Value();
}

void PoolEventRewardView::Start() {
    Bound();
    const PoolEventRewardManager* rewards = Rewards();
    UpdateView(rewards ? rewards->GetRewardSettingsByType(RewardType) : nullptr);
}

void PoolEventRewardView::UpdateView(const RewardSettings* settings) {
    if (settings) {
        if (engine::ui::Image* image = RewardImage.get())
            image->SetSprite(Trevant::UISystem::Building::NamedSprite(settings->RewardSprite));
        const PoolEventRewardManager* rewards = Rewards();
        if (engine::ui::TextLabel* amount = RewardAmountText.get())
            if (const PoolEventManager* manager = rewards ? rewards->Manager() : nullptr)
                amount->SetText(std::to_string(settings->GetAmount(manager->KDSettings())));
    }
    if (engine::ui::Image* medal = RewardMedal.get())
        medal->SetSprite(Trevant::UISystem::Building::NamedSprite(RewardMedalSprite));
    SetLockedState();
}

void PoolEventRewardView::SetLockedState() {
    if (WinnerPlayer() == -1) return;
    for (const auto& object : {SparklesFX, Rays, CardIcon})
        if (engine::GameObject* shown = object.get()) shown->SetActive(false);
    if (engine::ui::TextLabel* amount = RewardAmountText.get()) amount->gameObject().SetActive(false);
    if (engine::ui::Image* image = RewardImage.get()) {
        // Changing alpha alone keeps the image's tint, and running this twice gives the same look.
        engine::Color color = image->color();
        color.a = LockedAlpha;
        image->SetColor(color);
    }
}

void PoolEventRewardView::SetWinner(int playerId) { Bound().SetValue(playerId); }

void PoolEventRewardView::MoveRewardViewTo(PoolEventScreen& screen, const engine::Vector3& target) {
    engine::Vector3 destination = target;
    // A taken place overrides the target with its winner's row; if that row can't be found, the
    // target still applies.
    if (const int winner = WinnerPlayer(); winner != -1)
        if (const auto* row = screen.GetPoolRowViewById(winner)) destination = row->GetRewardPosition();
    // The view may be destroyed during the one-second move, so the callback goes through a Ref and
    // checks it.
    engine::tween::Move(transform(), destination, MoveDuration)
        .SetTarget(*this)
        .OnComplete([ref = engine::Ref<PoolEventRewardView>(this)] {
            if (PoolEventRewardView* self = ref.get()) self->SetLockedState();
        });
}

void PoolEventRewardView::Clean() { Bound().Clean(); }

}  // namespace Trevant::Features
