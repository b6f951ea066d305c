/*
 * Turns a start-boost meter into a moving dial and, when the countdown ends, into one of three
 * closing animations. Awake decides once whether the dial is used; if not, nothing is subscribed
 * and Start switches the object off. Countdown start resets the visuals and lets Update follow the
 * meter; countdown finish stops that and builds a tween sequence. Each sequence passes through
 * CommonSetUp, AppendExit and EndClosing in that order, and is kept in _closing, which must be
 * killed before another takes its place.
 */
#include "screens/RpmMeterUI.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/system/Mathf.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "race/RpmMeterStartBoostManager.h"

namespace Trevant::Features::StartBoost {

namespace {

using engine::tween::Ease;
namespace tw = engine::tween;

constexpr float ShakeStrength = 15.0f;
constexpr int ShakeVibrato = 25;
constexpr float ShakeRandomness = 90.0f;

template <class T>
engine::Transform* TransformOf(const engine::Ref<T>& ref) {
    T* object = ref.get();
    return object ? &object->transform() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.get()) c->gameObject().SetActive(active);
}

void SetScale(engine::Transform* t, float scale) {
    if (t) t->SetLocalScale(engine::Vector3(scale));
}

void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
    if (engine::ui::CanvasGroup* g = group.get()) g->SetAlpha(alpha);
}

}  // namespace

// Every early return leaves _isSpeedometer false and nothing sets it later, so the meter manager
// must exist by the time this runs, or the dial stays off for good.
void RpmMeterUI::Awake() {
    if (!FeatureManager::Configuration().StartBoost) return;
    _isRpmMeterEnabled = FeatureManager::Configuration().StartBoost.Config().RpmMeterIsEnabled;
    _rpmMeterManager = RpmMeterStartBoostManager::Instance();
    if (!_isRpmMeterEnabled || !_rpmMeterManager) return;
    _isSpeedometer = true;
    // Read before any animation moves the container, because the exit drop is measured from this
    // position.
    if (const engine::Transform* container = TransformOf(rpmContainer))
        _rpmContainerOriginPosition = container->localPosition();
    _flashyImages = {boostIcon, perfectBoostIcon, burnIcon, rpmBackground};
    // Both subscriptions last until OnDestroy, not merely while the object is active, so a hidden
    // dial still hears the next countdown and can show itself again.
    _countDownStart.value = EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); });
    _countDownFinish.value = EventBus::OnCountDownFinish->Subscribe([this] { OnCountDownFinish(); });
}

void RpmMeterUI::Start() { gameObject().SetActive(_isSpeedometer); }

// The sequence's completion and both handlers hold a bare this pointer, so they are all dropped
// before the component goes.
void RpmMeterUI::OnDestroy() {
    _closing.Kill();
    _countDownStart.value.Reset();
    _countDownFinish.value.Reset();
}

void RpmMeterUI::Hide() { gameObject().SetActive(false); }

// Kills a closing animation still playing from the last countdown, whose completion would
// otherwise hide the dial in the middle of this one.
void RpmMeterUI::OnCountDownStart() {
    _closing.Kill();
    if (engine::Transform* needle = TransformOf(rpmIndicator))
        needle->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, StartAngle));
    for (auto* icon : {boostIcon.get(), perfectBoostIcon.get(), burnIcon.get()}) UpdateIcon(icon, false);
    gameObject().SetActive(true);
    ResetVisuals();
    _updateSpeedometerUI = true;
}

void RpmMeterUI::Update() {
    if (!_isSpeedometer || !_updateSpeedometerUI) return;
    const RpmMeterStartBoostManager* meter = _rpmMeterManager.get();
    if (!meter) return;
    // A negative meter keeps the needle at the start angle.
    const float v = std::clamp(meter->SpeedometerValue, 0.0f, RpmMeterStartBoostManager::MaxThreshold);
    // At zero the needle stands at 90 degrees, at half of MaxThreshold at 90 - 0.5 x 180 = 0, and
    // at MaxThreshold at -90.
    if (engine::Transform* needle = TransformOf(rpmIndicator))
        needle->SetLocalEulerAngles(
            engine::Vector3(0.0f, 0.0f, StartAngle - v / RpmMeterStartBoostManager::MaxThreshold * FullAngleRange));
    UpdateIcon(boostIcon.get(), meter->IsWithinBoostZone());
    UpdateIcon(perfectBoostIcon.get(), meter->IsWithinPerfectBoostZone());
    UpdateIcon(burnIcon.get(), meter->IsWithinBurnoutZone());
}

// Starts a tween only when the icon is neither at its target nor already moving. If the zone
// changes halfway through a swell, the icon finishes it first and a later Update sends it back,
// which relies on being called each frame.
void RpmMeterUI::UpdateIcon(engine::ui::Image* icon, bool active) const {
    if (!icon) return;
    engine::Transform& t = icon->transform();
    const float target = active ? IconActiveScale : 1.0f;
    tw::TweenManager& tweens = tw::TweenManager::Current();
    if (engine::system::Mathf::Approximately(t.localScale().x, target) || tweens.IsTweening(t)) return;
    tweens.Kill(t);
    tw::Scale(t, target, IconTweenSeconds).SetEase(Ease::OutBack).SetLink(icon->gameObject());
}

void RpmMeterUI::ResetVisuals() {
    if (engine::Transform* container = TransformOf(rpmContainer)) {
        container->SetLocalScale(engine::Vector3(1.0f));
        container->SetLocalPosition(_rpmContainerOriginPosition);
    }
    SetScale(TransformOf(textContainer), 1.0f);
    SetAlpha(textContainerCanvasGroup, 0.0f);
    SetActive(textContainer, false);
    SetActive(rpmContainer, true);
    SetAlpha(rpmCanvasGroup, 1.0f);
    CommonSetUp();
}

// The common starting point of the closing animations. Top and bottom text wait at scale 2 to
// shrink into place, the miss text and emoji parts at 0 to grow, and the text group is active but
// transparent.
void RpmMeterUI::CommonSetUp() {
    SetActive(missText, false);
    SetActive(topText, false);
    SetActive(bottomText, false);
    SetAlpha(textContainerCanvasGroup, 0.0f);
    SetScale(TransformOf(topText), 2.0f);
    SetScale(TransformOf(bottomText), 2.0f);
    SetScale(TransformOf(missText), 0.0f);
    SetActive(missEmojiContainer, false);
    if (engine::Transform* container = TransformOf(rpmContainer)) container->SetLocalPosition(engine::Vector3(0.0f));
    SetActive(textContainer, true);
    SetActive(rpmContainer, true);
    // White undoes a flash colour left behind by a miss animation that was killed partway.
    for (const auto& image : _flashyImages)
        if (engine::ui::Image* i = image.get()) i->SetColor(engine::Color::white());
    SetScale(TransformOf(missEmojiBackground), 0.0f);
    SetScale(TransformOf(missEmojiFace), 0.0f);
}

void RpmMeterUI::OnCountDownFinish() {
    _updateSpeedometerUI = false;
    const RpmMeterStartBoostManager* meter = _rpmMeterManager.get();
    if (!_isSpeedometer || !meter) return;
    _closing.Kill();
    // The boost zones are tested before burnout, so a value lying in both counts as a success.
    if (meter->IsWithinBoostZone() || meter->IsWithinPerfectBoostZone())
        PlaySuccess();
    else if (meter->IsWithinBurnoutZone())
        PlayMiss();
    else
        PlayNoBoost();
}

// With all parts set, the dial bumps for 0.14 s and pauses for 0.1 s, the texts land within 0.2 s
// and stay for 0.8 s, the exit takes 0.4 s and the texts shrink within 0.2 s: about 1.84 s in all.
void RpmMeterUI::PlaySuccess() {
    CommonSetUp();
    SetActive(topText, true);
    SetActive(bottomText, true);
    tw::Sequence sequence = tw::Sequence::Create();
    if (engine::Transform* container = TransformOf(rpmContainer)) {
        sequence.Append(tw::Scale(*container, 1.3f, 0.08f).SetEase(Ease::InQuad));
        sequence.Append(tw::Scale(*container, 1.0f, 0.06f).SetEase(Ease::InQuad));
    }
    sequence.AppendInterval(0.1f);
    engine::Transform* top = TransformOf(topText);
    engine::Transform* bottom = TransformOf(bottomText);
    if (engine::ui::CanvasGroup* group = textContainerCanvasGroup.get())
        sequence.Append(engine::ui::TweenFade(*group, 1.0f, 0.15f));
    if (top) sequence.Join(tw::Scale(*top, 1.0f, 0.15f).SetEase(Ease::InBack));
    if (bottom) sequence.Join(tw::Scale(*bottom, 1.0f, 0.12f).SetEase(Ease::InBack).SetDelay(0.08f));
    sequence.AppendInterval(0.8f);
    AppendExit(sequence);
    if (top) sequence.Append(tw::Scale(*top, 0.0f, 0.1f).SetEase(Ease::InBack));
    if (bottom) sequence.Join(tw::Scale(*bottom, 0.0f, 0.1f).SetEase(Ease::InBack).SetDelay(0.1f));
    if (engine::ui::CanvasGroup* group = textContainerCanvasGroup.get())
        sequence.Join(engine::ui::TweenFade(*group, 0.0f, 0.1f));
    EndClosing(sequence);
}

// The joined effects fit into the one-second shake, so with the 0.1 s pause and the 0.4 s exit the
// animation lasts 1.5 s.
void RpmMeterUI::PlayMiss() {
    CommonSetUp();
    SetAlpha(textContainerCanvasGroup, 1.0f);
    SetActive(missText, true);
    SetActive(missEmojiContainer, true);
    tw::Sequence sequence = tw::Sequence::Create();
    if (engine::Transform* container = TransformOf(rpmContainer))
        sequence.Append(
            tw::ShakePosition(*container, 1.0f, ShakeStrength, ShakeVibrato, ShakeRandomness, true, false));
    else
        sequence.AppendInterval(1.0f);
    // An even number of yoyo loops ends on the starting white: 4 x 0.15 s runs there, back, there
    // and back.
    for (const auto& image : _flashyImages)
        if (engine::ui::Image* i = image.get())
            sequence.Join(
                engine::ui::TweenColor(*i, _flashColor, 0.15f).SetLoops(4, tw::LoopType::Yoyo).SetEase(Ease::InOutBack));
    engine::Transform* background = TransformOf(missEmojiBackground);
    engine::Transform* miss = TransformOf(missText);
    if (background) sequence.Join(tw::Scale(*background, 1.0f, 0.2f).SetEase(Ease::InBack));
    if (engine::Transform* face = TransformOf(missEmojiFace))
        sequence.Join(tw::Scale(*face, 1.0f, 0.1f).SetEase(Ease::InBack).SetDelay(0.1f));
    // The needle lands 65 degrees past the -90 of a full meter.
    if (engine::Transform* needle = TransformOf(rpmIndicator))
        sequence.Join(tw::LocalRotate(*needle, engine::Vector3(0.0f, 0.0f, MissNeedleAngle), 0.5f)
                          .SetEase(Ease::OutBounce));
    if (miss) {
        sequence.Join(tw::Scale(*miss, 1.0f, 0.15f).SetEase(Ease::InBack));
        sequence.Join(tw::ShakePosition(*miss, 0.8f, ShakeStrength, ShakeVibrato, ShakeRandomness, true, false));
    }
    sequence.AppendInterval(0.1f);
    AppendExit(sequence);
    if (miss) sequence.Join(tw::Scale(*miss, 0.0f, 0.15f).SetEase(Ease::InBack).SetDelay(0.1f));
    if (background) sequence.Join(tw::Scale(*background, 0.0f, 0.15f).SetEase(Ease::InBack).SetDelay(0.15f));
    EndClosing(sequence);
}

// Shows no text: a 0.5 s hold and the 0.4 s exit, 0.9 s together.
void RpmMeterUI::PlayNoBoost() {
    CommonSetUp();
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.AppendInterval(0.5f);
    AppendExit(sequence);
    EndClosing(sequence);
}

// Moves to ExitDrop below the stored origin, so an origin y of 40 ends at -560. The 0.3 s fade
// runs beside the move, and the dial is invisible before the drop ends.
void RpmMeterUI::AppendExit(tw::Sequence& sequence) {
    if (engine::Transform* container = TransformOf(rpmContainer))
        sequence.Append(
            tw::LocalMoveY(*container, _rpmContainerOriginPosition.y - ExitDrop, 0.4f).SetEase(Ease::OutSine));
    else
        sequence.AppendInterval(0.4f);
    if (engine::ui::CanvasGroup* group = rpmCanvasGroup.get()) sequence.Join(engine::ui::TweenFade(*group, 0.0f, 0.3f));
}

// Hides before resetting, since ResetVisuals makes the dial opaque again and would flash it on
// screen. Storing the sequence lets the next countdown or OnDestroy stop it before its completion
// runs.
void RpmMeterUI::EndClosing(tw::Sequence& sequence) {
    sequence.SetLink(gameObject());
    sequence.OnComplete([this] {
        Hide();
        ResetVisuals();
    });
    _closing = sequence;
}

}  // namespace Trevant::Features::StartBoost
