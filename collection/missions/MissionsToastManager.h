#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"

namespace Trevant::Features::Missions {

class MissionsData;
class MissionsToastView;

// Shows a short toast for each mission as soon as it completes, one after the other.
class MissionsToastManager : public SingletonMB<MissionsToastManager> {
public:
    engine::Ref<MissionsToastView> _missionsToastView;
    std::vector<std::shared_ptr<MissionsData>> _missionsQueue;
    int queueIndex = 0;
    bool isBusy = false;

    void Show(MissionsData& mission);
    void ShowMissionFromQueue();
    void OnComplete();
    void ResetQueue();
};

}  // namespace Trevant::Features::Missions
