#include "events/JurassicRaceRewardManager.h"

#include <algorithm>

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "cards/CardPackScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardScreen.h"
#include "events/JurassicRaceRewardView.h"
#include "events/JurassicRaceScreen.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"

namespace Trevant::Features::JurassicRace {

namespace {

using Missions::MissionsRewardType;
using Trevant::UISystem::UIManager;

// After a coin or gem grant, before the event closes.
constexpr float kCloseDelay = 1.5f;

}  // namespace

void JurassicRaceRewardManager::Start() {
    if (!_jurassicRaceManager) _jurassicRaceManager = JurassicRaceManager::Instance();
}

JurassicRaceManager* JurassicRaceRewardManager::Manager() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

void JurassicRaceRewardManager::ReportWinner(int playerId) {
    // A place past the designer's list has no view to mark; the count still decides the end.
    if (JurassicRaceRewardView* view = GetRewardViewById(winners.Value()))
        view->SetWinner(playerId);
    else
        engine::Log::Warning(engine::system::Format("JurassicRaceRewardManager: no reward view for place {0}.",
                                                    winners.Value()));
    if (playerId <= 0)
        SetEndRace(EventStates::Complete_Win);
    else
        AddWinner(playerId);
    if (winners.Value() > 2) SetEndRace(EventStates::Complete_Loose);
}

void JurassicRaceRewardManager::AddWinner(int playerId) {
    if (JurassicRaceManager* manager = Manager())
        if (auto* participant = manager->GetPlayerByID(playerId)) participant->SetWinPosition(winners.Value());
    winners.SetValue(winners.Value() + 1);
}

void JurassicRaceRewardManager::SetEndRace(EventStates state) {
    raceEnded = true;
    if (JurassicRaceManager* manager = Manager()) manager->JurassicRaceData().SetState(state);
}

bool JurassicRaceRewardManager::IsRaceEnded() const {
    if (raceEnded) return true;
    const JurassicRaceManager* manager = Manager();
    if (!manager) return false;
    const EventStates state = manager->JurassicRaceData().GetState();
    return state == EventStates::Complete_Win || state == EventStates::Complete_Loose ||
           state == EventStates::Complete_TimeUp;
}

int JurassicRaceRewardManager::MainPlayerRacePosition() const {
    const JurassicRaceManager* manager = Manager();
    if (!manager) return -1;
    std::vector<JurassicRaceManager::EventPlayerData*> list;
    for (const auto& participant : manager->EventPlayersData()) list.push_back(participant.get());
    const std::vector<int> order = JurassicRaceManager::GetOrderedIDs(list);
    const auto it = std::find(order.begin(), order.end(), 0);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

JurassicRaceRewardView* JurassicRaceRewardManager::GetRewardViewById(int id) const {
    if (id < 0 || id >= GetRewardsCount()) return nullptr;
    return _rewards[static_cast<std::size_t>(id)].get();
}

const RewardSettings* JurassicRaceRewardManager::GetRewardSettings() const {
    const JurassicRaceManager* manager = Manager();
    const int place = MainPlayerRacePosition();
    if (!manager || place < 0) return nullptr;
    const auto& rewards = manager->Config().JurassicRaceRewardSettings();
    if (place >= static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<std::size_t>(place)];
}

const RewardSettings* JurassicRaceRewardManager::GetRewardSettingsByType(MissionsRewardType type) const {
    if (const JurassicRaceManager* manager = Manager())
        for (const RewardSettings& reward : manager->Config().JurassicRaceRewardSettings())
            if (reward.RewardType == type) return &reward;
    engine::Log::Warning(engine::system::Format("Reward of type : {0} not found.",
                                                engine::system::Enum<MissionsRewardType>::ToString(type)));
    return nullptr;
}

void JurassicRaceRewardManager::CloseEventDelayed() {
    engine::tween::DelayedCall(
        kCloseDelay,
        [this] {
            if (JurassicRaceManager* manager = Manager()) manager->CloseEvent();
        },
        true)
        .SetTarget(*this);
}

void JurassicRaceRewardManager::GrantReward(MissionsRewardType rewardType, int amount, bool isDouble,
                                            engine::Transform* startPosition) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    const JurassicRaceManager* manager = Manager();
    switch (rewardType) {
        case MissionsRewardType::Coins:
            if (isDouble) amount *= 2;
            if (wallet) wallet->AddBalance(CurrencyType::Coins, amount, Tracking::TransactionPlacement::jurassicRace, startPosition);
            CloseEventDelayed();
            break;
        case MissionsRewardType::Gems:
            if (isDouble && manager) amount += manager->Config().ExtraGems();
            if (wallet) wallet->AddBalance(CurrencyType::Gems, amount, Tracking::TransactionPlacement::jurassicRace, startPosition);
            CloseEventDelayed();
            break;
        case MissionsRewardType::CardPack: ClaimCardPack(); break;
    }
}

void JurassicRaceRewardManager::ClaimCardPack() {
    if (UIManager* ui = UIManager::Instance()) ui->Clean();
    auto close = [ref = engine::Ref<JurassicRaceRewardManager>(this)] {
        if (JurassicRaceRewardManager* self = ref.get())
            if (JurassicRaceManager* manager = self->Manager()) manager->CloseEvent();
    };
    if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
        if (auto* packs = Cards::CardPackManager::Instance()) {
            packs->OpenCardPack(::CardRarity::None, close, ::ScreenPlacement::jurassic_race);
            // A pack that could not open never calls back: the event closes without it.
            const UIManager* ui = UIManager::Instance();
            if (ui && dynamic_cast<const Cards::CardPackScreen*>(ui->CurrentScreen())) return;
        }
    } else if (UIManager* ui = UIManager::Instance()) {
        const JurassicRaceManager* manager = Manager();
        if (auto* screen = ui->OpenScreen<::CardPackOpeningScreen>(); screen && manager) {
            const auto& settings = manager->JurassicRaceKDSettings();
            screen->StartCardPackSequence(
                Cards::CardPack(settings.GetCardpackRewardType(), settings.GetCardpackAmount(), ::CardRarity::None),
                ::ScreenPlacement::jurassic_race, close);
            return;
        }
    }
    // Without a pack screen the reward cannot be shown; the event still closes.
    engine::Log::Warning("JurassicRaceRewardManager: no card pack screen to open the reward on.");
    close();
}

void JurassicRaceRewardManager::ShowScreen() {
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    JurassicRaceScreen* screen = manager->GetJurassicRaceScreen();
    const EventStates state = manager->JurassicRaceData().GetState();
    const int place = MainPlayerRacePosition();
    const bool failed = state == EventStates::Complete_Loose ||
                        (state == EventStates::Complete_TimeUp && (place > 2 || manager->GetPlayerProgress(0) == 0));
    const RewardSettings* reward = failed ? nullptr : GetRewardSettings();
    if (!failed && !reward)
        engine::Log::Warning(engine::system::Format("JurassicRaceRewardManager: no reward for place {0}.", place));
    if (!reward) {
        if (screen) screen->SetFinishScreen(false);
        return;
    }
    if (screen) screen->SetFinishScreen(true);
    const RewardSettings shown = *reward;
    engine::tween::DelayedCall(
        2.0f * manager->Config().AutoShowScreenDelay(),
        [shown] {
            UIManager* ui = UIManager::Instance();
            if (auto* rewardScreen = ui ? ui->OpenScreen<JurassicRaceRewardScreen>() : nullptr) {
                rewardScreen->_jurassicRaceRewardSettings = shown;
                rewardScreen->UpdateView();
            }
        },
        true)
        .SetTarget(*this);
}

void JurassicRaceRewardManager::Clean() {
    winners.Clean();
    raceEnded = false;
    for (const auto& view : _rewards)
        if (view) view->Clean();
}

}  // namespace Trevant::Features::JurassicRace
