#pragma once

#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsDateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/WorldLocal.h"
#include "platform/system/TimeSpan.h"

class SpecialOfferView;
struct SpecialOffer;

namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

// The stored window start, read from the store once per world and kept with every change, so the
// per-frame checks read no store.
struct SpecialOfferPromptStart {
    bool loaded = false;
    bool has = false;
    engine::system::DateTime start;
};

// Times the special offer: a race prepared at a level that is a multiple of the record's interval
// arms the prompt, the next main-menu opening shows it and starts a stored window of the record's
// hours, during which the shop also offers it.
class SpecialOfferPromptManager : public SingletonMB<SpecialOfferPromptManager> {
public:
    static constexpr std::string_view SPECIAL_OFFER_PROMPT_DATE_TIME_KEY = "SPECIAL_OFFER_PROMPT_DATE_TIME";
    static constexpr std::string_view COOLDOWN_FORMAT = "hh\\:mm\\:ss";

    engine::Ref<SpecialOfferView> specialOfferView;
    // The local time at which the last prompt showed.
    PlayerPrefsVars::PlayerPrefsDateTime ShowPromptTime;
    float originalPrice = 0.0f;
    float price = 9.99f;
    bool mustShow = false;
    bool countdownStarted = false;

    // Heard by the shop's panel, which may come up before or after this manager.
    static inline engine::WorldLocal<engine::Event<>> OnCountdownStarted;
    static inline engine::WorldLocal<engine::Event<>> OnCountDownEnded;

    SpecialOfferPromptManager();

    int discountPercent() const;
    int coinsQuantity() const;
    int gemsQuanity() const;
    std::string cardPackID() const;
    int cardsQuantity() const;

    // Read from the stored window, so they answer without a manager too.
    static bool IsCountdownInProgress();
    static engine::system::TimeSpan GetCountdownTimeSpan();
    static std::string GetCountdownFormattedString();

    void CheckSpecialOfferVisibility();
    void TryBuy();
    void OnBuyResult(bool wasSuccessful);
    void Initialize();
    void OnReadyToRace();
    void OnScreenOpened(Trevant::UISystem::UIScreen* screen);
    void TryShowPrompt();
    void StartCountdown();
    void ClearCountdown();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::PerInstance<engine::Subscription> _initialized;
    engine::PerInstance<engine::Subscription> _specialOfferBought;
    engine::PerInstance<engine::Subscription> _noAdsBought;
    engine::PerInstance<engine::Subscription> _readyToRace;
    bool _listeningToScreens = false;

    using StoredStart = SpecialOfferPromptStart;
    static inline engine::WorldLocal<StoredStart> _storedStart;
    static const StoredStart& PromptStart();
};
