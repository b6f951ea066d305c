/*
 * Builds a cup's row of race dots and keeps each dot's look in step with the cup's progress.
 * DotStateFor turns progress into a look and Show applies it, both when the row is made and when
 * it is updated. SetDot bypasses that rule for a single dot and can animate it. Objects that must
 * sit after the row are moved by a delayed routine.
 */
#include "modes/CupProgressView.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"

namespace {

// The routine outlives the call that starts it, so it takes its arguments by value, and it checks
// both objects again after the wait because either may be gone by then.
engine::Routine PlaceAfter(engine::Ref<CupProgressView> row, engine::Ref<engine::Transform> target, int frames,
                           engine::Vector3 offset) {
    co_await engine::WaitFrames(frames);
    CupProgressView* live = row.get();
    engine::Transform* moved = target.get();
    if (live && moved) moved->SetPosition(live->GetLastDotPosition() + offset);
}

}  // namespace

CupProgressView::DotState CupProgressView::DotStateFor(int raceIndex, bool isUnlocked, int progress) {
    // At progress 3 races 0 and 1 are completed, race 2 is active and the rest inactive. Five
    // races at progress 6 are all below 5, so all are completed.
    if (raceIndex < progress - 1) return DotState::Completed;
    if (raceIndex + 1 == progress && isUnlocked) return DotState::Active;
    return DotState::Inactive;
}

void CupProgressView::Initialize(bool isUnlocked, int total, int progress) {
    engine::Transform& row = transform();
    // Going from the last child down keeps the remaining indices valid even if a destroyed child
    // leaves the row at once.
    for (int i = row.childCount() - 1; i >= 0; --i) engine::Object::Destroy(row.GetChild(i)->gameObject());
    _dots.clear();
    for (int i = 0; i < total; ++i) {
        engine::GameObject* dot = engine::Object::Instantiate(_dotTemplate, &row);
        if (!dot) break;
        _dots.emplace_back(dot);
        Show(*dot, DotStateFor(i, isUnlocked, progress));
    }
}

void CupProgressView::UpdateProgress(bool isUnlocked, int total, int progress) {
    const int count = std::min(total, static_cast<int>(_dots.size()));
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* dot = _dots[i].get()) Show(*dot, DotStateFor(i, isUnlocked, progress));
}

engine::Vector3 CupProgressView::GetLastDotPosition() const {
    for (auto it = _dots.rbegin(); it != _dots.rend(); ++it)
        if (const engine::GameObject* dot = it->get()) return dot->transform().position();
    return transform().position();
}

CupProgressView::DotState CupProgressView::ShownState(const engine::GameObject& dot) {
    const engine::Transform& t = dot.transform();
    // The child index is the DotState value, so the order of the template's children must match
    // the enum.
    for (int i = 0; i < std::min(4, t.childCount()); ++i)
        if (t.GetChild(i)->gameObject().activeSelf()) return static_cast<DotState>(i);
    return DotState::Inactive;
}

void CupProgressView::SetDot(int raceIndex, DotState state, bool tweenAnimation) {
    if (raceIndex < 0 || raceIndex >= static_cast<int>(_dots.size())) return;
    engine::GameObject* dot = _dots[raceIndex].get();
    if (!dot) return;
    Show(*dot, state);
    if (!tweenAnimation) return;
    engine::Transform& t = dot->transform();
    // A tween still running would go on writing the scale, so it is stopped before the dot is set
    // to zero and grown back to 1.
    engine::tween::Kill(t);
    t.SetLocalScale(engine::Vector3(0.0f));
    // Scaled time: a duration of the time scale lasts one real second.
    engine::tween::Scale(t, 1.0f, engine::Time::timeScale()).SetEase(engine::tween::Ease::OutElastic);
}

void CupProgressView::Show(engine::GameObject& dot, DotState state) {
    engine::Transform& t = dot.transform();
    for (int i = 0; i < std::min(4, t.childCount()); ++i)
        t.GetChild(i)->gameObject().SetActive(i == static_cast<int>(state));
}

void CupProgressView::PlaceAfterLastDot(engine::Transform& target, int frames, const engine::Vector3& offset) {
    // Without a UI manager no routine starts and the target stays where it is.
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        ui->StartRoutine(PlaceAfter(this, &target, frames, offset));
}
