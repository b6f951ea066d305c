#pragma once

#include "events/PoolEventScreen.h"

namespace engine::ui {
class Image;
}

namespace Trevant::Features::CollectToWinEvent {

class CollectToWinEventManager;

// The collect-to-win event screen: the pool screen in the season's skin, with the pick-up icon on
// the rows and no play button (points come from normal races).
class CollectToWinEventScreen : public PoolEventScreen {
public:
    // Vertical units the decorations slide in from.
    static constexpr float IntroOffset = 100.0f;

    engine::Ref<engine::ui::Image> _descriptionIcon;
    engine::Ref<engine::ui::Image> _winRequirementIcon;
    engine::Ref<engine::ui::Image> _topDecoration;
    engine::Ref<engine::ui::Image> _bottomDecoration;
    engine::Ref<CollectToWinEventManager> _collectToWinEventManager;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CollectToWinEventScreen>(); }
    PoolEventManager* Manager() const override;

    void DoIntroAnimation();
    // Time's up on the label once the record says so; the state is left as it is.
    void SetFinishTimerText();

protected:
    void OnOpening() override { DoIntroAnimation(); }
    void ShowEndedCountDown() override { SetFinishTimerText(); }
    void OnCountDownEnded() override;
    std::shared_ptr<engine::render::Sprite> RowProgressIcon() const override;
    void HideForWin() override;
    void RaiseOpponentsOnFail() override;
    void DressFailScreen() override;

private:
    CollectToWinEventManager* Event() const;
};

}  // namespace Trevant::Features::CollectToWinEvent
