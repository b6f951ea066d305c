/*
 * Hands out the reward places of a pool event, decides when the race is over, and pays the
 * player's reward. ReportWinner takes each finisher: the player's finish ends the race as a win,
 * an opponent's takes the next place, and the third opponent placed ends it as a loss. ShowScreen
 * later reads the stored end state and the standing to choose the failed view or the reward
 * screen. GrantReward pays out and leads to the manager's CloseEvent, after a short delay for
 * currency or through the pack screen's callback for a card pack.
 */
#include "events/PoolEventRewardManager.h"

#include <algorithm>

#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "cards/CardPackScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "events/PoolEventManager.h"
#include "events/PoolEventRewardView.h"
#include "events/PoolEventScreen.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"

namespace Trevant::Features {

namespace {

using Missions::MissionsRewardType;
using Trevant::UISystem::UIManager;

// After a coin or gem grant, before the event closes.
constexpr float kCloseDelay = 1.5f;

}  // namespace

// The current count of winners is the 0-based place being taken, so the view has to be marked
// before AddWinner raises it. The player's own finish does not raise the count: it stays the
// number of opponents ahead.
void PoolEventRewardManager::ReportWinner(int playerId) {
    // A place past the designer's list has no view to mark; the count still decides the end.
    if (PoolEventRewardView* view = GetRewardViewById(winners.Value()))
        view->SetWinner(playerId);
    else
        engine::Log::Warning(engine::system::Format("{0}: no reward view for place {1}.", gameObject().name(),
                                                    winners.Value()));
    if (playerId <= 0)
        SetEndRace(EventStates::Complete_Win);
    else
        AddWinner(playerId);
    // With places 0 and 1 taken, the next opponent gets place 2 and the count becomes 3, so no
    // reward place is left for the player.
    if (winners.Value() > 2) SetEndRace(EventStates::Complete_Loose);
}

void PoolEventRewardManager::AddWinner(int playerId) {
    if (PoolEventManager* manager = Manager())
        if (auto* participant = manager->GetPlayerByID(playerId)) participant->SetWinPosition(winners.Value());
    // Raised after the position is stored, so the first opponent gets 0. The count moves on even
    // when the id has no participant.
    winners.SetValue(winners.Value() + 1);
}

void PoolEventRewardManager::SetEndRace(EventStates state) {
    raceEnded = true;
    // The flag above lasts for this run of the app, while the state goes into the event data;
    // IsRaceEnded consults both.
    if (PoolEventManager* manager = Manager()) manager->Data().SetState(state);
}

bool PoolEventRewardManager::IsRaceEnded() const {
    if (raceEnded) return true;
    const PoolEventManager* manager = Manager();
    if (!manager) return false;
    return PoolEventManager::IsEndState(manager->Data().GetState());
}

int PoolEventRewardManager::MainPlayerRacePosition() const {
    const PoolEventManager* manager = Manager();
    if (!manager) return -1;
    // Worked out afresh rather than read from the manager's order list. A player who has finished
    // holds no win position but has full progress, so they come right after the placed opponents:
    // with two of them placed, the result is 2.
    const std::vector<int> order = PoolEventManager::GetOrderedIDs(manager->Participants());
    const auto it = std::find(order.begin(), order.end(), 0);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

PoolEventRewardView* PoolEventRewardManager::GetRewardViewById(int id) const {
    if (id < 0 || id >= GetRewardsCount()) return nullptr;
    return _rewards[static_cast<std::size_t>(id)].get();
}

const RewardSettings* PoolEventRewardManager::GetRewardSettings() const {
    const PoolEventManager* manager = Manager();
    const int place = MainPlayerRacePosition();
    if (!manager || place < 0) return nullptr;
    const auto& rewards = manager->RewardList();
    if (place >= static_cast<int>(rewards.size())) return nullptr;
    // Points into the manager's own list, so a caller that needs the entry later has to copy it.
    return &rewards[static_cast<std::size_t>(place)];
}

const RewardSettings* PoolEventRewardManager::GetRewardSettingsByType(MissionsRewardType type) const {
    if (const PoolEventManager* manager = Manager())
        for (const RewardSettings& reward : manager->RewardList())
            if (reward.RewardType == type) return &reward;
    engine::Log::Warning(engine::system::Format("Reward of type : {0} not found.",
                                                engine::system::Enum<MissionsRewardType>::ToString(type)));
    return nullptr;
}

void PoolEventRewardManager::CloseEventDelayed() {
    // The call is tied to this component through SetTarget, since the lambda holds a bare this.
    engine::tween::DelayedCall(
        kCloseDelay,
        [this] {
            if (PoolEventManager* manager = Manager()) manager->CloseEvent();
        },
        true)
        .SetTarget(*this);
}

void PoolEventRewardManager::GrantReward(MissionsRewardType rewardType, int amount, bool isDouble,
                                         engine::Transform* startPosition) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    const PoolEventManager* manager = Manager();
    switch (rewardType) {
        case MissionsRewardType::Coins:
            // Doubling happens here, so callers pass the plain amount: 50 coins become 100, while
            // gems gain the configured extra instead, 20 with an extra of 10 becoming 30.
            if (isDouble) amount *= 2;
            if (wallet) wallet->AddBalance(CurrencyType::Coins, amount, CurrencyPlacement(), startPosition);
            CloseEventDelayed();
            break;
        case MissionsRewardType::Gems:
            if (isDouble && manager) amount += manager->ExtraGems();
            if (wallet) wallet->AddBalance(CurrencyType::Gems, amount, CurrencyPlacement(), startPosition);
            CloseEventDelayed();
            break;
        // The amount, the doubling and the start position play no part here: the pack comes from
        // the configuration or the pack manager, and its callback closes the event in place of the
        // timer.
        case MissionsRewardType::CardPack: ClaimCardPack(); break;
    }
}

void PoolEventRewardManager::ClaimCardPack() {
    if (UIManager* ui = UIManager::Instance()) ui->Clean();
    // The callback may run long after this call, so it holds a Ref and does nothing if the
    // component is gone by then.
    auto close = [ref = engine::Ref<PoolEventRewardManager>(this)] {
        if (PoolEventRewardManager* self = ref.get())
            if (PoolEventManager* manager = self->Manager()) manager->CloseEvent();
    };
    if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
        if (auto* packs = Cards::CardPackManager::Instance()) {
            packs->OpenCardPack(::CardRarity::None, close, CardPackPlacement());
            // A pack that could not open never calls back: the event closes without it.
            const UIManager* ui = UIManager::Instance();
            if (ui && dynamic_cast<const Cards::CardPackScreen*>(ui->CurrentScreen())) return;
        }
    } else if (UIManager* ui = UIManager::Instance()) {
        const PoolEventManager* manager = Manager();
        if (auto* screen = ui->OpenScreen<::CardPackOpeningScreen>(); screen && manager) {
            const auto& settings = manager->KDSettings();
            screen->StartCardPackSequence(
                Cards::CardPack(settings.GetCardpackRewardType(), settings.GetCardpackAmount(), ::CardRarity::None),
                CardPackPlacement(), close);
            return;
        }
    }
    // Without a pack screen the reward cannot be shown; the event still closes.
    engine::Log::Warning(gameObject().name() + ": no card pack screen to open the reward on.");
    close();
}

void PoolEventRewardManager::ShowScreen() {
    PoolEventManager* manager = Manager();
    if (!manager) return;
    PoolEventScreen* screen = EventScreen();
    const EventStates state = manager->Data().GetState();
    const int place = MainPlayerRacePosition();
    // Running out of time fails a player outside the first three, and also one without progress:
    // if everyone stands at 0, the tie rule puts the player in place 0, which would otherwise earn
    // the first reward.
    const bool failed = state == EventStates::Complete_Loose ||
                        (state == EventStates::Complete_TimeUp && (place > 2 || manager->GetPlayerProgress(0) == 0));
    const RewardSettings* reward = failed ? nullptr : GetRewardSettings();
    if (!failed && !reward)
        engine::Log::Warning(engine::system::Format("{0}: no reward for place {1}.", gameObject().name(), place));
    if (!reward) {
        if (screen) screen->SetFinishScreen(false);
        return;
    }
    if (screen) screen->SetFinishScreen(true);
    // The delayed call keeps its own copy, so it does not depend on the manager's list staying
    // unchanged until it runs.
    const RewardSettings shown = *reward;
    engine::tween::DelayedCall(
        2.0f * manager->AutoShowScreenDelay(), [this, shown] { OpenRewardScreen(shown); }, true)
        .SetTarget(*this);
}

void PoolEventRewardManager::Clean() {
    winners.Clean();
    // Left set, this flag would make ReportWin drop every finisher of the next run.
    raceEnded = false;
    for (const auto& view : _rewards)
        if (view) view->Clean();
}

}  // namespace Trevant::Features
