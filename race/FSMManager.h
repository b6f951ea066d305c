#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "race/GamePhase.h"

// One-instance phase of the game. It enters the main menu on its first frame; only ChangePhase
// moves it on.
class FSMManager : public SingletonMB<FSMManager> {
public:
    engine::Event<GamePhase> OnGamePhaseChanged;

    GamePhase CurrentPhase() const { return m_CurrentPhase; }
    void ChangePhase(GamePhase phase) {
        m_CurrentPhase = phase;
        OnGamePhaseChanged.Raise(phase);
    }

protected:
    void Start() override { ChangePhase(GamePhase::MAIN_MENU); }

private:
    GamePhase m_CurrentPhase = GamePhase::MAIN_MENU;
};
