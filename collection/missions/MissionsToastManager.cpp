/*
 * Queues completed missions and feeds them to the toast view. Show appends a mission and, when
 * isBusy is not set, brings up the backdrop and starts the display; the view's callback leads to
 * OnComplete, which moves queueIndex on or clears everything.
 */
#include "collection/missions/MissionsToastManager.h"

#include "collection/missions/MissionsData.h"
#include "collection/missions/MissionsToastView.h"
#include "platform/runtime/GameObject.h"
#include "services/AnalyticsController.h"

namespace Trevant::Features::Missions {

void MissionsToastManager::Show(MissionsData& mission) {
    // The queue keeps its own view of the mission: the stored values are what it shows.
    _missionsQueue.push_back(std::make_shared<MissionsData>(mission.SettingsPtr()));
    AnalyticsController::TrackMissionComplete(mission);
    if (isBusy) return;
    isBusy = true;
    if (MissionsToastView* view = _missionsToastView.get()) {
        view->SetBackGroundVisibility(0.5f);
        view->gameObject().SetActive(true);
    }
    ShowMissionFromQueue();
}

void MissionsToastManager::ShowMissionFromQueue() {
    if (queueIndex < 0 || queueIndex >= static_cast<int>(_missionsQueue.size())) return;
    MissionsToastView* view = _missionsToastView.get();
    if (!view) {
        // Without a view each entry counts as shown at once, so the queue still drains to
        // ResetQueue.
        OnComplete();
        return;
    }
    engine::Ref<MissionsToastManager> self = this;
    view->Show(*_missionsQueue[static_cast<std::size_t>(queueIndex)], [self] {
        if (self) self->OnComplete();
    });
}

void MissionsToastManager::OnComplete() {
    // Entries stay in the list while queueIndex advances, and the list is cleared after the last
    // one. With three missions, index 0 and 1 step on and index 2 resets.
    if (queueIndex >= static_cast<int>(_missionsQueue.size()) - 1) {
        ResetQueue();
        return;
    }
    ++queueIndex;
    isBusy = false;
    ShowMissionFromQueue();
}

void MissionsToastManager::ResetQueue() {
    isBusy = false;
    queueIndex = 0;
    _missionsQueue.clear();
    if (MissionsToastView* view = _missionsToastView.get()) {
        view->SetBackGroundVisibility(0.0f);
        view->gameObject().SetActive(false);
    }
}

}  // namespace Trevant::Features::Missions
