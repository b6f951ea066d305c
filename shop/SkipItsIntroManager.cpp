/*
 * Arms and opens the skip-its intro through up to three subscriptions made at start-up. The wallet
 * one records the first gain of skip-its, the ready-to-race one sets `mustShow` for a player who
 * qualifies, and the screen one turns that flag into a popup. Two stored keys carry the outcome
 * from one run to the next, while the flag lives only in memory.
 */
#include "shop/SkipItsIntroManager.h"

#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "modes/LeaguesManager.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/MainMenuScreen.h"
#include "shop/SkipItsIntroPopup.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"

using Store = engine::storage::KeyValueStore;

void SkipItsIntroManager::Start() {
    // Skip-its locked at start-up: no intro for the rest of this run.
    if (!SkipItsManager::IsSkipItsEnabled()) return;
    const engine::Ref<SkipItsIntroManager> self(this);
    if (!Store::HasKey(HAS_SKIP_ITS_BOUGHT_ONCE_KEY)) {
        if (auto* wallet = CurrencyManager::Instance())
            _balance.value = wallet->CurrencyBalanceChanged.Subscribe([self](CurrencyType type, int change, engine::Transform*) {
                SkipItsIntroManager* intro = self.get();
                // Only a gain of skip-its counts: a change of +3 sets the key, while -1 for one
                // spent, or a change in another currency, does not.
                if (!intro || type != CurrencyType::SkipIts || change <= 0) return;
                Store::SetInt(HAS_SKIP_ITS_BOUGHT_ONCE_KEY, 1);
                intro->_balance.value = {};
            });
    }
    if (Store::HasKey(WAS_SKIP_ITS_INTRO_SHOWN_KEY)) return;
    _readyToRace.value = EventBus::OnReadyToRace->Subscribe([self] {
        if (SkipItsIntroManager* intro = self.get()) intro->OnReadyToRace();
    });
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        _screenOpened.value = ui->OnScreenOpened.Subscribe([self](Trevant::UISystem::UIScreen* screen) {
            SkipItsIntroManager* intro = self.get();
            if (!intro || !intro->mustShow || !dynamic_cast<MainMenuScreen*>(screen)) return;
            if (auto* manager = Trevant::UISystem::UIManager::Instance()) manager->OpenPopup<SkipItsIntroPopup>();
            // Cleared on opening, not on collecting. The shown key is written only by
            // SetSkipItsIntroShown, so an intro left uncollected can be armed again by a later
            // race.
            intro->mustShow = false;
        });
}

void SkipItsIntroManager::OnReadyToRace() {
    const auto* leagues = Trevant::Features::Leagues::LeaguesManager::Instance();
    // A rank completion still pending puts the intro off to a later ready-to-race.
    if (leagues && leagues->IsPendingCompletedRank()) return;
    const int raceNumber = DataManager::GetRaceSettings().RaceNum + 1;
    // With a first appearance of 5, RaceNum 3 gives race 4 and stops here, while RaceNum 4 gives
    // race 5 and goes on.
    if (raceNumber < FeatureManager::Configuration().SkipIts.Config().IntroFirstTimeAppearance) return;
    if (Store::GetInt(HAS_SKIP_ITS_BOUGHT_ONCE_KEY) == 0 && Store::GetInt(WAS_SKIP_ITS_INTRO_SHOWN_KEY) == 0)
        mustShow = true;
}

void SkipItsIntroManager::SetSkipItsIntroShown() {
    Store::SetInt(WAS_SKIP_ITS_INTRO_SHOWN_KEY, 1);
    // Without this subscription no later race in this run sets the flag, and the stored key makes
    // the next Start return before subscribing.
    _readyToRace.value = {};
    mustShow = false;
}
