/*
 * Draws a chest slot and turns its button clicks into calls on the chest manager. UpdateUI is the
 * main path: it remembers the slot, derives the UI state from it and passes that state to the
 * switchers, the checkmarks and the shake. The handlers and Refresh then work on the remembered
 * slot, so they depend on an earlier UpdateUI. The start-unlock button also depends on the other
 * slots, which is why its visibility is refreshed separately. Designer references are tested
 * before use, so a widget lacking some of them still shows the rest.
 */
#include "collection/chests/ChestSlotUI.h"

#include "collection/chests/ChestLook.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestPopup.h"
#include "collection/chests/ChestUI.h"
#include "collection/chests/PlayerChestSlot.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/shapes/UITooltip.h"

namespace {

using UIState = ClashChestStateSwitcher::State;

using ChestLook::Paint;

}  // namespace

void ChestSlotUI::Start() {
    if (engine::ui::RectTransform* icon = IconRectTransform()) {
        _originalIconPosition = icon->anchoredPosition();
        // Refresh tests this flag; without it, a Refresh that ran before Start would move the icon
        // to the default (0, 0).
        _iconPositionTaken = true;
    }
}

engine::ui::RectTransform* ChestSlotUI::IconRectTransform() const {
    engine::ui::Image* icon = _chestIconImage.get();
    return icon ? icon->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

void ChestSlotUI::Initialize(int slotIndex) {
    _slotIndex = slotIndex;
    auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (ChestSlotUI::*handler)()) {
        if (engine::ui::Button* live = button.get()) live->onClick.Add(this, handler);
    };
    // Each button is optional: bind skips an unset one, and its action is then simply not offered.
    bind(_openChestButton, &ChestSlotUI::OnChestOpenClicked);
    bind(_startUnlockButton, &ChestSlotUI::OnStartUnlockClicked);
    bind(_adSpeedUpButton, &ChestSlotUI::OnAdSpeedUpButtonClicked);
    bind(_openPopupButton, &ChestSlotUI::OpenPopup);
    // A first value for the label, "-0s" without a manager; UpdateUI later replaces it with text
    // that depends on the remaining time.
    const ChestManager* manager = ChestManager::Instance();
    if (engine::ui::TextLabel* label = _adTimeText.get())
        label->SetText("-" + ChestUI::FormatTime(static_cast<float>(manager ? manager->AdTimeReduction() : 0)));
}

void ChestSlotUI::SetupColors(const ChestData& chest) {
    Paint(_backgroundGradientTop, chest.TopGradientColor);
    Paint(_backgroundGradientBottom, chest.BottomGradientColor);
    Paint(_backgroundOutline, chest.OutlineColor);
}

// Keeps the raw pointer for later clicks and refreshes, so the slot must stay at the same address
// while the widget uses it. Null is ignored and leaves the widget as it was.
void ChestSlotUI::UpdateUI(PlayerChestSlot* slotData) {
    if (!slotData) return;
    _currentSlotData = slotData;
    PlayerChestSlot& slot = *slotData;
    if (slot.State != ChestSlotState::Empty && slot.CurrentChest) SetupColors(*slot.CurrentChest);
    if (engine::ui::TextLabel* timer = _timerText.get()) timer->SetText(ChestUI::FormatTime(slot.RemainingUnlockTime));
    // Read before GetUIState, which overwrites PreviousState with the new state; in the other
    // order no transition could be seen below.
    const UIState previous = slot.PreviousState;
    const UIState state = slot.GetUIState();
    if (state == UIState::InProgress && slot.CurrentChest)
        SetupWinProgressCheckmarks(slot.GamesWonForPreUnlock, slot.CurrentChest->gamesToWinForChest);
    // A slot without a chest keeps its last icon and rarity look, and the state switcher shows it
    // as empty. A chest whose UI state is Empty, such as a one-win chest still waiting for its
    // win, gets rarity None.
    if (slot.CurrentChest) {
        if (engine::ui::Image* icon = _chestIconImage.get())
            icon->SetSprite(Trevant::UISystem::Building::NamedSprite(slot.CurrentChest->ChestIcon));
        if (CardRarityStateSwitcher* rarity = _rarityStateSwitcher.get())
            rarity->Switch(state == UIState::Empty ? CardRarity::None : slot.CurrentChest->rarity);
    }
    if (ClashChestStateSwitcher* switcher = _chestStateSwitcher.get()) switcher->Switch(state);
    // True only for the update that sees the change into ReadyToUnlock. A second update in the
    // same state finds previous equal to ReadyToUnlock and sets it back to false, so the
    // appearance is tracked once per change.
    BecomeReady = state == UIState::ReadyToUnlock && (previous == UIState::Empty || previous == UIState::InProgress);
    if (BecomeReady)
        if (const ChestManager* manager = ChestManager::Instance()) manager->TrackChestAppear(slot);
    SetShake(state == UIState::ReadyToOpen);
    if (engine::ui::TextLabel* label = _adTimeText.get()) label->SetText(ChestUI::SpeedUpText(slot.RemainingUnlockTime));
}

// One endless tween is created on first use, then paused and resumed, so repeated updates in the
// ready state do not stack shakes on the icon.
void ChestSlotUI::SetShake(bool playing) {
    engine::ui::RectTransform* icon = IconRectTransform();
    if (playing) {
        if (_shakeAnimation.IsActive()) {
            _shakeAnimation.Play();
            return;
        }
        if (icon)
            _shakeAnimation = engine::tween::PunchRotation(icon->transform(), engine::Vector3(0.0f, 0.0f, _shakeAngle),
                                                           _shakeDuration, 6, 1.0f)
                                  .SetLoops(-1);
        return;
    }
    if (_shakeAnimation.IsActive()) _shakeAnimation.Pause();
    // Pausing can stop the icon at a tilt, so its rotation is set back to zero.
    if (icon) icon->transform().SetLocalEulerAngles(engine::Vector3(0.0f));
}

bool ChestSlotUI::IsShaking() const { return _shakeAnimation.IsActive() && _shakeAnimation.IsPlaying(); }

void ChestSlotUI::SetupWinProgressCheckmarks(int currentWins, int totalWinsNeeded) {
    engine::Transform* container = winProgressCheckmarksContainer.get();
    // With a missing template or sprite the row is hidden rather than left showing marks from an
    // earlier chest.
    if (!container || !checkmarkTemplate || !checkmarkFilledSprite || !checkmarkEmptySprite) {
        if (container) container->gameObject().SetActive(false);
        return;
    }
    if (totalWinsNeeded <= 0) {
        container->gameObject().SetActive(false);
        return;
    }
    container->gameObject().SetActive(true);
    // The marks are rebuilt on each call, so the old ones go first. With 2 wins of 3, indexes 0
    // and 1 get the filled sprite and index 2 the empty one.
    ChestLook::DestroyChildren(container);
    for (int i = 0; i < totalWinsNeeded; ++i) {
        engine::GameObject* mark = engine::Object::Instantiate(checkmarkTemplate, container);
        engine::ui::Image* image = mark ? mark->GetComponentInChildren<engine::ui::Image>(true) : nullptr;
        if (!image) {
            engine::Log::Error("ChestSlotUI: a win checkmark has no image.");
            continue;
        }
        image->SetSprite(i < currentWins ? checkmarkFilledSprite : checkmarkEmptySprite);
    }
}

// Shows the button when the wins are complete and no other chest is unlocking. For a slot that is
// not Locked or has no chest, the button is left as it is.
void ChestSlotUI::RefreshStartUnlockButtonVisibility() {
    PlayerChestSlot* slot = _currentSlotData;
    engine::ui::Button* button = _startUnlockButton.get();
    if (!slot || !button || slot->State != ChestSlotState::Locked || !slot->CurrentChest) return;
    const ChestManager* manager = ChestManager::Instance();
    const bool shown = slot->GamesWonForPreUnlock >= slot->CurrentChest->gamesToWinForChest &&
                       !(manager && manager->IsAnyOtherChestUnlocking(slot));
    button->gameObject().SetActive(shown);
}

void ChestSlotUI::OpenPopup() {
    PlayerChestSlot* slot = _currentSlotData;
    if (!slot) return;
    ChestManager* manager = ChestManager::Instance();
    // GetUIState also records the state as PreviousState, so a click counts as an observation for
    // the next UpdateUI. A one-win chest still waiting for its win reports Empty and gets the
    // tooltip, not the popup.
    switch (slot->GetUIState()) {
        case UIState::ReadyToOpen:
            if (manager) manager->TrackChestOpened(*slot);
            OnChestOpenClicked();
            return;
        case UIState::Empty: ShowTooltip(); return;
        default: break;
    }
    if (manager) manager->TrackChestPressed(*slot);
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (ChestPopup* popup = ui->OpenPopup<ChestPopup>()) popup->Init(slot);
}

void ChestSlotUI::ShowTooltip() {
    UITooltip* tooltip = UITooltip::Instance();
    if (!tooltip) return;
    const ChestManager* manager = ChestManager::Instance();
    const int last = manager ? manager->MaxSlots() - 1 : 0;
    engine::Vector2 offset(0.0f, 0.0f);
    // With four slots, index 0 shifts the tooltip by +100 and index 3 by -100, the ones between by
    // nothing. With a single slot the first test wins, giving +100.
    if (_slotIndex == 0)
        offset = engine::Vector2(100.0f, 0.0f);
    else if (_slotIndex == last)
        offset = engine::Vector2(-100.0f, 0.0f);
    constexpr const char* term = "CHEST_SLOT_EMPTY_TOOLTIP";
    std::string text = engine::i18n::Localization::GetTranslation(term);
    // Without a translation the term itself says what is missing, rather than an empty bubble.
    if (engine::system::Text::IsNullOrWhiteSpace(text)) text = term;
    tooltip->ShowTooltip(text, transform(), offset);
}

void ChestSlotUI::OnChestOpenClicked() {
    if (ChestManager* manager = ChestManager::Instance()) manager->OpenChest(_currentSlotData);
}

void ChestSlotUI::OnStartUnlockClicked() {
    if (ChestManager* manager = ChestManager::Instance()) manager->StartUnlockingChest(_currentSlotData);
}

void ChestSlotUI::OnAdSpeedUpButtonClicked() {
    if (!_currentSlotData || _currentSlotData->State != ChestSlotState::Unlocking) return;
    if (ChestManager* manager = ChestManager::Instance()) manager->RequestAdToReduceTime(_slotIndex);
}

void ChestSlotUI::Refresh() {
    // The arrival animation moves the icon, so its resting place is restored before the redraw.
    if (engine::ui::RectTransform* icon = IconRectTransform(); icon && _iconPositionTaken)
        icon->SetAnchoredPosition(_originalIconPosition);
    UpdateUI(_currentSlotData);
}

void ChestSlotUI::UpdateTimer(const PlayerChestSlot& slotData) {
    if (engine::ui::TextLabel* timer = _timerText.get()) timer->SetText(ChestUI::FormatTime(slotData.RemainingUnlockTime));
    // On an ordinary tick only the text changes; at zero the whole widget is redrawn, because the
    // slot's state can change with it.
    if (slotData.RemainingUnlockTime <= 0.0f) UpdateUI(_currentSlotData);
}

void ChestSlotUI::TriggerTimerAnimation() {
    engine::ui::TextLabel* timer = _timerText.get();
    if (!timer) return;
    engine::Transform& t = timer->transform();
    const float half = _bumpAnimationDuration * 0.5f;
    // Ends a bump still running, so two sequences do not scale the label at once. The new one ends
    // at scale 1 wherever it starts; a 0.3 s duration gives 0.15 s up to 1.3 and 0.15 s back.
    engine::tween::Kill(t);
    engine::tween::Sequence::Create()
        .Append(engine::tween::Scale(t, 1.3f, half).SetEase(engine::tween::Ease::OutSine))
        .Append(engine::tween::Scale(t, 1.0f, half).SetEase(engine::tween::Ease::InSine))
        .SetTarget(t);
}

// Changes only the look: the slot's State and PreviousState stay as they are, and the next
// UpdateUI shows the real state again. The button check still reads the slot's data.
void ChestSlotUI::ForceState(UIState state) {
    if (ClashChestStateSwitcher* switcher = _chestStateSwitcher.get()) switcher->Switch(state);
    RefreshStartUnlockButtonVisibility();
}

void ChestSlotUI::TestAnimation() {
    auto* strip = gameObject().GetComponentInParent<ChestUI>();
    if (!strip) return;
    // The callback runs after a wait and a flight, by which time the widget may be gone, so it
    // holds a Ref and tests it.
    engine::Ref<ChestSlotUI> self(this);
    strip->StartRoutine(strip->PlayBagEnterAnimation(*this, [self] {
        if (self) self->ForceState(UIState::ReadyToUnlock);
    }));
}

void ChestSlotUI::TestColors() {
    if (!_testConfig) return;
    SetupColors(*_testConfig);
    if (engine::ui::Image* icon = _chestIconImage.get())
        icon->SetSprite(Trevant::UISystem::Building::NamedSprite(_testConfig->ChestIcon));
}
