#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class CupData;
class CupProgressView;

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::render {
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

// The current cup in small: its name, one dot per race and the reward waiting after the last dot.
// Placed on the main menu, the level end, the round's screen and the roulette screen.
class CupHUD : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> _cupName;
    engine::Ref<engine::GameObject> _activeState;
    engine::Ref<engine::GameObject> _completedState;
    engine::Ref<CupProgressView> _progressView;
    engine::Ref<engine::ui::Image> _reward;
    std::shared_ptr<engine::render::Sprite> _oldPackSprite;
    std::shared_ptr<engine::render::Sprite> _newPackSprite;

    // The reward's place after the last dot.
    static constexpr float RewardOffsetX = 40.0f, RewardOffsetY = 10.0f;

    void Initialize();
    void SetCup(const CupData& cup);
    void UpdateCup(const CupData& cup);
    void UpdateState(const CupData& cup);
    void UpdateRewardPosition();
    // The level end's victory and the passed round: the completed look with a punch.
    void ForceSetCompletedState();
    // The current race's dot pops completed or failed; nothing at progress 0.
    void ForceSetCurrentDotToCompleted();
    void ForceSetCurrentDotToFailed();

    void OnCupChanged(CupData& cup) { UpdateCup(cup); }
    void OnCupUnlocked(CupData& cup) { SetCup(cup); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(bool completed);
    static int CurrentProgress();
};
