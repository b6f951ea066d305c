#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Missions {

class MissionsRewardBubble;

// The medal track on the missions screen: the bar, the sliding medal and the three rewards, and
// which rewards are due.
class MissionsRewardView : public engine::Component {
public:
    // Coins, gems, card pack.
    std::vector<engine::Ref<MissionsRewardBubble>> _missionsRewardBubbles;
    engine::Ref<engine::ui::RectTransform> _progressBarGroup;
    engine::Ref<engine::ui::Image> _fillBar;
    engine::Ref<engine::ui::RectTransform> _medal;
    engine::Ref<engine::ui::TextLabel> _medelsCount;
    engine::Ref<engine::GameObject> _rewarStepsDots;
    engine::Ref<engine::Transform> _overlayLayer;
    engine::Ref<engine::GameObject> _confettis;
    float _duration = 0.5f;

    void Initialize();
    void UpdateRewardBubbles(int resets);
    void SetProgress(int progress);
    // Moves the medal to `fraction` of the bar, then `callback`.
    void MedalPosition(float containerWidth, float fraction, std::function<void()> callback);
    void CheckReward();
    void PlayConfettis();
    engine::Transform* GetProgressMedal() const;
    engine::Transform* GetOverlayLayer() const { return _overlayLayer.get(); }

    // The bar's animations have run their course and nothing is left to pay.
    bool IsSettled() const { return _pendingMoves == 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResetsUpdate(int resets);
    void OnRewardProgressUpdate(int progress);

    int _pendingMoves = 0;
    bool _subscribed = false;
};

}  // namespace Trevant::Features::Missions
