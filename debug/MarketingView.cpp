/*
 * Shows the view in one game phase and hides it in the others, through a subscription taken on
 * waking.
 */
#include "debug/MarketingView.h"

#include "race/FSMManager.h"

void MarketingView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::MARKETING_OPTIONS)
        Show(nullptr);
    else
        Hide(nullptr);
}

void MarketingView::Awake() {
    View<MarketingView>::Awake();
    if (FSMManager* phases = FSMManager::Instance())
        _phase.value = phases->OnGamePhaseChanged.Subscribe([this](GamePhase phase) { OnGamePhaseChanged(phase); });
}

// The callback captures this, so it must not outlive the view.
void MarketingView::OnDestroy() { _phase.value.Reset(); }
