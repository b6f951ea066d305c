#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsDateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

// Advertises the bundles on the main menu: from the record's level on, each main-menu opening
// shows a copy of the second bundle row at most once per stored window of the record's minutes;
// a window ending while the menu is open shows it again at once.
class ShopPromptManager : public SingletonMB<ShopPromptManager> {
public:
    static constexpr std::string_view SHOP_PROMPT_DATE_TIME_KEY = "SHOP_PROMPT_DATE_TIME";

    PlayerPrefsVars::PlayerPrefsDateTime ShowPromptTime;
    bool mustShow = false;
    bool countdownStarted = false;
    engine::Event<> OnCountdownStarted;
    engine::Event<> OnCountDownEnded;

    ShopPromptManager();

    // Starts watching a running window it finds.
    bool IsCountdownInProgress();
    engine::system::TimeSpan GetCountdownTimeSpan() const;
    void Initialize();
    void OnReadyToRace();
    void OnScreenOpened(Trevant::UISystem::UIScreen* screen);
    void TryShowPrompt();
    void StartCountdown();
    void ClearCountdown();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _initialized;
    engine::PerInstance<engine::Subscription> _readyToRace;
    bool _listeningToScreens = false;
    bool _warnedNoRow = false;
    // The stored start, kept with every change so the per-frame check reads no store.
    bool _hasStart = false;
    engine::system::DateTime _start;
};
