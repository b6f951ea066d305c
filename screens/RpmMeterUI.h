#pragma once

#include <array>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"

class RpmMeterStartBoostManager;

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace Trevant::Features::StartBoost {

// The dial of the RPM-meter start boost during the countdown: the needle follows the meter, the
// zone icons swell while the needle is in their zone, and at "GO!" a closing animation (boost,
// miss or nothing) plays before the dial drops out of view. It only reads the meter.
class RpmMeterUI : public engine::Component {
public:
    static constexpr float FullAngleRange = 180.0f;
    static constexpr float StartAngle = 90.0f;
    static constexpr float IconActiveScale = 1.2f;
    static constexpr float IconTweenSeconds = 0.2f;
    static constexpr float ExitDrop = 600.0f;
    static constexpr float MissNeedleAngle = -155.0f;

    // ---- layout fields ----
    engine::Ref<engine::ui::Image> rpmIndicator;
    engine::Ref<engine::ui::Image> boostIcon;
    engine::Ref<engine::ui::Image> perfectBoostIcon;
    engine::Ref<engine::ui::Image> burnIcon;
    engine::Ref<engine::ui::CanvasGroup> rpmCanvasGroup;
    engine::Ref<engine::GameObject> rpmContainer;
    engine::Ref<engine::ui::Image> rpmBackground;
    engine::Ref<engine::GameObject> textContainer;
    engine::Ref<engine::ui::CanvasGroup> textContainerCanvasGroup;
    engine::Ref<engine::ui::TextLabel> topText;
    engine::Ref<engine::ui::TextLabel> bottomText;
    engine::Ref<engine::ui::TextLabel> missText;
    engine::Ref<engine::GameObject> missEmojiContainer;
    engine::Ref<engine::ui::Image> missEmojiBackground;
    engine::Ref<engine::ui::Image> missEmojiFace;
    engine::Ref<engine::ui::CanvasGroup> missEmojiBackgroundCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> missEmojiFaceCanvasGroup;

    engine::Color _flashColor{188.0f / 255.0f, 99.0f / 255.0f, 99.0f / 255.0f, 1.0f};

    // Deactivates the dial.
    void Hide();

    bool IsSpeedometer() const { return _isSpeedometer; }
    bool IsFollowingMeter() const { return _updateSpeedometerUI; }
    // The running closing animation.
    const engine::tween::Sequence& ClosingSequence() const { return _closing; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCountDownStart();
    void OnCountDownFinish();
    void UpdateIcon(engine::ui::Image* icon, bool active) const;
    void ResetVisuals();
    void CommonSetUp();
    void PlaySuccess();
    void PlayMiss();
    void PlayNoBoost();
    // Appends the dial's drop out of view to the sequence.
    void AppendExit(engine::tween::Sequence& sequence);
    void EndClosing(engine::tween::Sequence& sequence);

    bool _isRpmMeterEnabled = false;
    engine::Ref<RpmMeterStartBoostManager> _rpmMeterManager;
    bool _updateSpeedometerUI = false;
    bool _isSpeedometer = false;
    engine::Vector3 _rpmContainerOriginPosition{0.0f, 0.0f, 0.0f};
    std::array<engine::Ref<engine::ui::Image>, 4> _flashyImages;
    engine::tween::Sequence _closing;
    engine::PerInstance<engine::Subscription> _countDownStart;
    engine::PerInstance<engine::Subscription> _countDownFinish;
};

}  // namespace Trevant::Features::StartBoost
