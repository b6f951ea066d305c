#pragma once

#include "events/PoolEventScreen.h"

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The jurassic race screen: the pool screen with a play button that starts a race of the event.
class JurassicRaceScreen : public PoolEventScreen {
public:
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<JurassicRaceScreen>(); }

    PoolEventManager* Manager() const override;
    // Time's up on the countdown and in the record.
    void SetTimesUpText();
    void Callback_OnBackButtonClicked() override;
    void Callback_OnPlayButtonClicked();

protected:
    void Awake() override;
    void OnOpening() override;
    void ShowEndedCountDown() override { SetTimesUpText(); }
    void OnCountDownEnded() override;
    void HideForWin() override;
    void DressFailScreen() override { HideForWin(); }
    void RaiseOpponentsOnFail() override;

private:
    JurassicRaceManager* Jurassic() const;
};

}  // namespace Trevant::Features::JurassicRace
