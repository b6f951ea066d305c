/*
 * Builds the row of slot widgets, passes slot changes on to them and plays the arrival of chests
 * that became ready. Init has to run before the updates have anything to reach; single-slot
 * updates then find their widget through the slot's SlotIndex. A widget's BecomeReady flag is set
 * while it redraws and consumed when the main menu event arrives, which starts the animation. The
 * static text helpers hold the time format shared with the slot widgets.
 */
#include "collection/chests/ChestUI.h"

#include <cmath>

#include "collection/chests/ChestLook.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestSlotUI.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "core/EventBus.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

// Negative times count as zero. 3661 s gives "1h 01m", 75 s gives "1m 15s" and 4.2 s gives "5s",
// so a running timer shows "0s" only once it has reached zero.
std::string ChestUI::FormatTime(float seconds) {
    using engine::system::Format;
    const double time = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const auto whole = static_cast<long long>(time);
    if (whole >= 3600) return Format("{0:D1}h {1:D2}m", whole / 3600, (whole % 3600) / 60);
    if (whole >= 60) return Format("{0:D1}m {1:D2}s", whole / 60, whole % 60);
    return Format("{0:D1}s", static_cast<long long>(std::ceil(time)));
}

long long ChestUI::FormatTimeKey(float seconds) {
    // The text reads the whole seconds from a minute and the rounded-up seconds below it: the
    // rounded-up count and whether the time is whole give both.
    const double time = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    // For 59.5 s this gives 60 * 2 + 1 = 121 and for 60 s it gives 120, which keeps "60s" apart
    // from "1m 00s" although both round up to 60.
    const double up = std::ceil(time);
    return static_cast<long long>(up) * 2 + (up == time ? 0 : 1);
}

std::string ChestUI::SpeedUpText(float remainingSeconds) {
    const ClashChestsRemoteConfig* remote = PlayerChestSlot::Remote();
    const int reduction = remote ? remote->AdTimeReductionInSeconds : 0;
    // Equality counts as finished: 900 s left with a 900 s reduction reads "Open Now!". Without a
    // remote config the reduction is 0.
    if (remainingSeconds <= static_cast<float>(reduction)) return "Open Now!";
    return "-" + FormatTime(static_cast<float>(reduction));
}

void ChestUI::Awake() { _mainMenu = EventBus::OnMainMenu->Subscribe([this] { OnMainMenu(); }); }

// The subscribed callback captures this, so the subscription must end with the component.
void ChestUI::OnDestroy() { _mainMenu.Reset(); }

// Gives null for a position outside the list or a widget that no longer exists; callers test for
// it.
ChestSlotUI* ChestUI::Widget(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _chestSlotUIs.size()) return nullptr;
    return _chestSlotUIs[static_cast<std::size_t>(position)].get();
}

void ChestUI::Init(int maxSlots) {
    engine::Transform* container = chestSlotsContainer.get();
    if (!_chestSlotTemplate || !container) {
        engine::Log::Error("ChestUI: the slot widget template or its container is missing; no chest slots are shown.");
        return;
    }
    // Comes after the template check, so a failed Init leaves the existing strip alone, while a
    // successful one replaces it instead of adding to it.
    ChestLook::DestroyChildren(container);
    _chestSlotUIs.clear();
    for (int i = 0; i < maxSlots; ++i) {
        engine::GameObject* made = engine::Object::Instantiate(_chestSlotTemplate, container);
        ChestSlotUI* widget = made ? made->GetComponent<ChestSlotUI>() : nullptr;
        if (!widget) {
            engine::Log::Error(engine::system::Format("ChestUI: slot widget {0} has no ChestSlotUI.", i));
            continue;
        }
        widget->Initialize(i);
        _chestSlotUIs.emplace_back(widget);
    }
}

void ChestUI::RefreshAllChestSlots() {
    ChestManager* manager = ChestManager::Instance();
    if (!manager) return;
    for (std::size_t i = 0; i < _chestSlotUIs.size() && i < manager->ChestSlots.size(); ++i)
        if (ChestSlotUI* widget = _chestSlotUIs[i].get()) widget->UpdateUI(&manager->ChestSlots[i]);
    // A second pass, so that every updated widget already holds its current slot when the buttons
    // are decided.
    for (const auto& widget : _chestSlotUIs)
        if (widget) widget->RefreshStartUnlockButtonVisibility();
}

void ChestUI::UpdateChestSlotUI(PlayerChestSlot& slot) {
    if (ChestSlotUI* widget = Widget(slot.SlotIndex)) widget->UpdateUI(&slot);
    // All widgets are asked, because starting or finishing one chest's timer changes whether the
    // others may start theirs.
    for (const auto& widget : _chestSlotUIs)
        if (widget) widget->RefreshStartUnlockButtonVisibility();
}

void ChestUI::UpdateTimer(const PlayerChestSlot& slot) {
    if (ChestSlotUI* widget = Widget(slot.SlotIndex)) widget->UpdateTimer(slot);
}

void ChestUI::TriggerTimerAnimation(const PlayerChestSlot& slot) {
    if (ChestSlotUI* widget = Widget(slot.SlotIndex)) widget->TriggerTimerAnimation();
}

void ChestUI::OnMainMenu() {
    bool anyReady = false;
    for (const auto& ref : _chestSlotUIs) {
        ChestSlotUI* widget = ref.get();
        if (!widget || !widget->BecomeReady) continue;
        anyReady = true;
        // Cleared before the routine starts, so another menu event does not replay the same
        // arrival.
        widget->BecomeReady = false;
        engine::Ref<ChestSlotUI> live(widget);
        StartRoutine(PlayBagEnterAnimation(*widget, [live] {
            if (live) live->ForceState(ClashChestStateSwitcher::State::ReadyToUnlock);
        }));
    }
    // A Refresh now would put the icon back and switch away from the Empty look that the arrival
    // begins with.
    if (anyReady) return;
    for (const auto& widget : _chestSlotUIs)
        if (widget) widget->Refresh();
}

engine::Routine ChestUI::PlayBagEnterAnimation(ChestSlotUI& slotWidget, std::function<void()> onComplete) {
    // The reference parameter may dangle after the wait, so the code beyond it uses this Ref. The
    // callback also runs when the icon is gone, so the caller still learns that the animation is
    // over.
    engine::Ref<ChestSlotUI> widget(&slotWidget);
    slotWidget.ForceState(ClashChestStateSwitcher::State::Empty);
    co_await engine::WaitForSeconds(1.0f);
    engine::ui::RectTransform* icon = widget ? widget->IconRectTransform() : nullptr;
    if (!icon) {
        if (onComplete) onComplete();
        co_return;
    }
    icon->gameObject().SetActive(true);
    // The resting place is read before the icon jumps to the start point. With no start point set,
    // the icon moves from rest to rest and the callback still comes after the move duration.
    const engine::Vector3 rest = icon->transform().position();
    if (const engine::Transform* start = _packAnimationStartPoint.get()) icon->transform().SetPosition(start->position());
    engine::tween::Move(icon->transform(), rest, _moveAnimationDuration)
        .SetEase(_moveEase)
        .OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
    // The scale is saved before it is zeroed, as it is the target of the growth. Growth and flight
    // run together, and only the flight's end calls onComplete.
    const engine::Vector3 scale = icon->transform().localScale();
    icon->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(icon->transform(), scale, _scaleAnimationDuration).SetEase(_scaleEase);
}
