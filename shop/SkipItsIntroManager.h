#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

// Introduces skip-its once: armed at a ready-to-race late enough in the career for a player who
// never had any, it opens the intro popup (with free skip-its) at the next main menu.
class SkipItsIntroManager : public SingletonMB<SkipItsIntroManager> {
public:
    static constexpr std::string_view HAS_SKIP_ITS_BOUGHT_ONCE_KEY = "HAS_SKIP_ITS_BOUGHT_ONCE";
    static constexpr std::string_view WAS_SKIP_ITS_INTRO_SHOWN_KEY = "WAS_SKIP_ITS_INTRO_SHOWN";

    bool MustShowSkipItsIntro() const { return mustShow; }
    // The intro's gift was collected: it never arms again.
    void SetSkipItsIntroShown();

protected:
    void Start() override;

private:
    void OnReadyToRace();

    bool mustShow = false;
    engine::PerInstance<engine::Subscription> _balance;
    engine::PerInstance<engine::Subscription> _readyToRace;
    engine::PerInstance<engine::Subscription> _screenOpened;
};
