#include "events/JurassicRaceRewardView.h"

#include "events/EventPoolRowView.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceScreen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::JurassicRace {

PlayerPrefsVars::PlayerPrefsInt& JurassicRaceRewardView::Bound() {
    if (!winnerPlayer) winnerPlayer.emplace(WinnerKey(Id), -1, true);
    return *winnerPlayer;
}

int JurassicRaceRewardView::WinnerPlayer() const {
    return winnerPlayer ? winnerPlayer->Value() : PlayerPrefsVars::PlayerPrefsInt(WinnerKey(Id), -1).Value();
}

void JurassicRaceRewardView::Start() {
    Bound();
    const JurassicRaceManager* manager = JurassicRaceManager::Instance();
    const JurassicRaceRewardManager* rewards = manager ? manager->RewardManager() : nullptr;
    UpdateView(rewards ? rewards->GetRewardSettingsByType(RewardType) : nullptr);
}

void JurassicRaceRewardView::UpdateView(const RewardSettings* settings) {
    if (settings) {
        if (engine::ui::Image* image = RewardImage.get())
            image->SetSprite(Trevant::UISystem::Building::NamedSprite(settings->RewardSprite));
        if (engine::ui::TextLabel* amount = RewardAmountText.get())
            if (const JurassicRaceManager* manager = JurassicRaceManager::Instance())
                amount->SetText(std::to_string(settings->GetAmount(manager->JurassicRaceKDSettings())));
    }
    if (engine::ui::Image* medal = RewardMedal.get())
        medal->SetSprite(Trevant::UISystem::Building::NamedSprite(RewardMedalSprite));
    SetLockedState();
}

void JurassicRaceRewardView::SetLockedState() {
    if (WinnerPlayer() == -1) return;
    for (const auto& object : {SparklesFX, Rays, CardIcon})
        if (engine::GameObject* shown = object.get()) shown->SetActive(false);
    if (engine::ui::TextLabel* amount = RewardAmountText.get()) amount->gameObject().SetActive(false);
    if (engine::ui::Image* image = RewardImage.get()) {
        engine::Color color = image->color();
        color.a = LockedAlpha;
        image->SetColor(color);
    }
}

void JurassicRaceRewardView::SetWinner(int playerId) { Bound().SetValue(playerId); }

void JurassicRaceRewardView::MoveRewardViewTo(JurassicRaceScreen& screen, const engine::Vector3& target) {
    engine::Vector3 destination = target;
    if (const int winner = WinnerPlayer(); winner != -1)
        if (const auto* row = screen.GetPoolRowViewById(winner)) destination = row->GetRewardPosition();
    engine::tween::Move(transform(), destination, MoveDuration)
        .SetTarget(*this)
        .OnComplete([ref = engine::Ref<JurassicRaceRewardView>(this)] {
            if (JurassicRaceRewardView* self = ref.get()) self->SetLockedState();
        });
}

void JurassicRaceRewardView::Clean() {
    Bound().Clean();
}

}  // namespace Trevant::Features::JurassicRace
