#pragma once

#include <vector>

#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace Trevant::Features::Missions {

class MissionsView;

// The missions tab: the three mission cards in slot order under the medal track.
class MissionsScreen : public Trevant::UISystem::UIScreen {
public:
    std::vector<engine::Ref<MissionsView>> _missionsViews;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<MissionsScreen>(); }

    // Hears the missions manager once it exists, and fills the cards from its missions when they
    // are already loaded (the manager may start before or after the screen).
    void Attach();
    void UpdateViews();
    void MissionUpdateByIndex(int slot);
    void OnOpened() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool attached = false;
};

}  // namespace Trevant::Features::Missions
