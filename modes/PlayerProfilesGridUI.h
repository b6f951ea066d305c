#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "race/PlayerProfile.h"

class BotPreRunProfile;
namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
class Scrollbar;
class TextLabel;
}  // namespace engine::ui

// The pre-race grid: one tile per racer of the round, the player's at his start place, filled
// while the countdown runs with a running count of the racers.
class PlayerProfilesGridUI : public engine::Component {
public:
    static constexpr int ImagesPerRow = 4;

    engine::Ref<engine::GameObject> tileTemplate;
    engine::Ref<engine::ui::TextLabel> totalPlayersCount;
    engine::Ref<engine::ui::RectTransform> scrollContent;
    engine::Ref<engine::ui::Scrollbar> scrollbar;
    engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
    std::vector<engine::Ref<BotPreRunProfile>> playerProfileObjects;
    float totalDuration = 0.0f;
    float profileDuration = 0.0f;

    // Rebuilds the grid and fills it over `duration` seconds.
    void Show(float duration);
    void Clear();
    void CreateAndAddProfileObject();
    static void SetProfile(const std::shared_ptr<PlayerProfile>& playerProfile, BotPreRunProfile* playerProfileObject,
                           bool isMainPlayer);
    void SetTotalPlayersCount(int value);
    void Scroll(int amount);
    void CalculateContentSize(int numberOfProfiles, int imagesPerRow);

private:
    engine::Routine Fill();
};
