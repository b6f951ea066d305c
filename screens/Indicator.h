#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIView.h"

class PlayerProfile;
class ProfileView;

// A racer's marker on the course progress bar, with the leader's crown and the player's tag.
class Indicator : public Trevant::UISystem::UIView {
public:
    // The marker stands for a bot.
    bool ai = false;
    engine::Ref<engine::GameObject> crown;
    engine::Ref<engine::GameObject> youTag;
    // The 0-based race position at which the crown shows.
    int crownPositions = 0;
    engine::Ref<ProfileView> profileView;

    bool IsVisible() const;
    // Places the marker along a bar of the width: 0 the left end, 1 the right end.
    void SetProgress(float containerWidth, float percentage, int positionInRace);
    void CheckCrownVisibility(int positionInRace);
    void SetProfile(const PlayerProfile* profile);
    void Show() { Open(true, nullptr); }
    void Hide() { Close(true, nullptr); }

protected:
    void Start() override;
};
