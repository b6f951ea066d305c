/*
 * Binds the mission cards to the slots of MissionsManager. Attach subscribes to the manager once;
 * after that, UpdateViews refills every card when the manager initialises and MissionUpdateByIndex
 * refills a single slot when its mission changes.
 */
#include "collection/missions/MissionsScreen.h"

#include "collection/missions/MissionsManager.h"
#include "collection/missions/MissionsRewardManager.h"
#include "collection/missions/MissionsView.h"
#include "platform/runtime/GameObject.h"
#include "racers/camera/CameraController.h"

namespace Trevant::Features::Missions {

void MissionsScreen::Start() {
    UIScreen::Start();
    Attach();
}

void MissionsScreen::OnDestroy() {
    MissionsManager* manager = MissionsManager::Instance();
    if (!attached || !manager) return;
    manager->OnInitialized.Remove(this, &MissionsScreen::UpdateViews);
    manager->OnMissionChanged.Remove(this, &MissionsScreen::MissionUpdateByIndex);
}

// Start and OnOpened both call this, so a manager missing at the first call is picked up when the
// screen opens. The attached flag keeps the handlers from being added twice and tells OnDestroy
// whether there are any to remove.
void MissionsScreen::Attach() {
    MissionsManager* manager = MissionsManager::Instance();
    if (attached || !manager) return;
    attached = true;
    manager->OnInitialized.Add(this, &MissionsScreen::UpdateViews);
    manager->OnMissionChanged.Add(this, &MissionsScreen::MissionUpdateByIndex);
    if (manager->IsInitialized()) UpdateViews();
}

void MissionsScreen::UpdateViews() {
    for (int i = 0; i < static_cast<int>(_missionsViews.size()); ++i) MissionUpdateByIndex(i);
}

void MissionsScreen::MissionUpdateByIndex(int slot) {
    if (slot < 0 || slot >= static_cast<int>(_missionsViews.size())) return;
    MissionsView* view = _missionsViews[static_cast<std::size_t>(slot)].get();
    if (!view) return;
    const MissionsManager* manager = MissionsManager::Instance();
    std::shared_ptr<MissionsData> mission;
    // A slot beyond the active missions keeps an empty pointer: with three cards and two missions,
    // slot 2 is hidden.
    if (manager && slot < static_cast<int>(manager->ActiveMissions.size()))
        mission = manager->ActiveMissions[static_cast<std::size_t>(slot)];
    if (!mission) {
        // Passing null makes the card drop its old mission's events and stop its countdown before
        // it is hidden.
        view->SetMission(nullptr, slot);
        view->gameObject().SetActive(false);
        return;
    }
    view->gameObject().SetActive(true);
    view->SetMission(std::move(mission), slot);
}

void MissionsScreen::OnOpened() {
    UIScreen::OnOpened();
    Attach();
    if (::CameraController* camera = ::CameraController::Instance()) camera->SetCameraActive(true);
    if (MissionsRewardManager* track = MissionsRewardManager::Instance()) track->CheckSoftLock();
}

}  // namespace Trevant::Features::Missions
