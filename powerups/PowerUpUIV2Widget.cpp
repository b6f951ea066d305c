/*
 * Binds one tile to a power-up kind and keeps its lock, level and selection display in step with
 * the game. Start subscribes to the manager's and the UI manager's events, Initialize gives the
 * tile its kind and picks the locked or unlocked look, and later events and outside calls move it
 * between those looks. Every frame change goes through SetSelectionState, which also records the
 * state. The event, click and blink callbacks hold an engine::Ref and resolve it when they run, so
 * a tile that is gone by then is skipped.
 */
#include "powerups/PowerUpUIV2Widget.h"

#include "core/audio/AudioLibrary.h"
#include "core/audio/SoundEffect.h"
#include "core/haptic/HapticEvent.h"
#include "platform/runtime/GameObject.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "powerups/PowerUpViews.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "race/GameManager.h"
#include "ui/UIManager.h"

using PowerUpViews::SetText;
using PowerUpViews::Show;
using PowerUpViews::ShowOf;

namespace {

void ButtonHaptic() {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}

}  // namespace

// Reads back the text on the label, so the result is what RefreshName last put there and not the
// enum name; it is empty when no label is set.
std::string PowerUpUIV2Widget::Name() const {
    const engine::ui::TextLabel* label = nameText.get();
    return label ? std::string(label->text()) : std::string();
}

void PowerUpUIV2Widget::Awake() {
    rectTransform = GetComponent<engine::ui::RectTransform>();
    if (const engine::ui::RectTransform* rect = root.get()) {
        // The final selection punch puts the root back to this scale, so it has to be read before
        // any tween has changed it.
        const engine::Vector3& scale = rect->transform().localScale();
        rootInitialScale = engine::Vector2(scale.x, scale.y);
    }
}

void PowerUpUIV2Widget::Start() {
    const engine::Ref<PowerUpUIV2Widget> self(this);
    if (PowerUpsManager* manager = PowerUpsManager::Instance()) {
        _subscriptions.value.push_back(manager->PowerUpsV2RandomSelectionStart.Subscribe([self] {
            if (PowerUpUIV2Widget* live = self.get()) live->OnPowerUpsRandomSelectionStart();
        }));
        _subscriptions.value.push_back(manager->AllPowerUpsV2Reset.Subscribe([self] {
            if (PowerUpUIV2Widget* live = self.get()) live->OnAllPowersUpsReset();
        }));
    }
    if (Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance())
        _subscriptions.value.push_back(ui->OnScreenOpened.Subscribe([self](Trevant::UISystem::UIScreen* screen) {
            if (PowerUpUIV2Widget* live = self.get()) live->OnScreenOpened(screen);
        }));
}

void PowerUpUIV2Widget::Initialize(PowerUpType powerUpType, std::shared_ptr<engine::render::Sprite> sprite,
                                   Callback callback) {
    // The kind's name is appended, so "Tile" becomes "Tile_Freeze"; a second call on the same tile
    // would append another suffix.
    gameObject().SetName(gameObject().name() + "_" + std::string(engine::system::Enum<PowerUpType>::NameOf(powerUpType)));
    iconSprite = std::move(sprite);
    type = powerUpType;
    // These two kinds have no level to show, so the tile is locked and the method returns before a
    // click handler is attached or the manager is asked.
    if (type == PowerUpType::None || type == PowerUpType::LockedPlaceholder) {
        isLocked = true;
        SetLockState();
        return;
    }
    if (engine::ui::Button* tap = button.get()) {
        const engine::Ref<PowerUpUIV2Widget> self(this);
        // The callback is moved into the handler and must not be used below this point. An empty
        // callback is accepted: the tap then does nothing.
        _click.value = tap->onClick.Subscribe([self, callback = std::move(callback)] {
            if (PowerUpUIV2Widget* live = self.get(); live && callback) callback(live);
        });
    }
    // Without a manager the lock state can't be known, and the tile falls back to locked.
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    if (manager && !manager->IsPowerUpV2Locked(type)) {
        SetUnlockState();
        RefreshIcon();
        RefreshName();
        RefreshLevelTextAndFillbar(false);
    } else {
        SetLockState();
    }
}

// Overwrites the shown icon, level text and fill but leaves type and iconSprite alone, so that
// UnlockPowerUp can rebuild the tile from them.
void PowerUpUIV2Widget::SetLockState() {
    isLocked = true;
    if (engine::ui::Button* tap = button.get()) tap->SetInteractable(false);
    if (engine::ui::Image* icon = iconImage.get()) icon->SetSprite(lockedIconSprite);
    SetText(levelText, "");
    if (engine::ui::Image* fill = fillBarFillImage.get()) fill->SetFillAmount(0.0f);
    Show(lockObject, true);
    Show(fillBarObject, false);
    ShowOf(nameText, false);
    ShowOf(levelText, false);
    SetSelectionState(SelectionState::None, true);
}

// Restores visibility and tapping only. The icon is still the locked one after this, so callers
// follow it with RefreshIcon and RefreshName.
void PowerUpUIV2Widget::SetUnlockState() {
    isLocked = false;
    if (engine::ui::Button* tap = button.get()) tap->SetInteractable(true);
    Show(lockObject, false);
    Show(fillBarObject, true);
    ShowOf(nameText, true);
    ShowOf(levelText, true);
}

// Does nothing on a tile that is already unlocked. The level text and bar stay as SetLockState
// left them, blank and 0, until RefreshLevelTextAndFillbar is called.
void PowerUpUIV2Widget::UnlockPowerUp() {
    if (!isLocked) return;
    SetUnlockState();
    RefreshIcon();
    RefreshName();
}

void PowerUpUIV2Widget::RefreshIcon() {
    if (engine::ui::Image* icon = iconImage.get()) icon->SetSprite(iconSprite);
}

void PowerUpUIV2Widget::RefreshName() { SetText(nameText, PowerUpsManager::GetPowerUpName(type)); }

void PowerUpUIV2Widget::RefreshLevelTextAndFillbar(bool animate) {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) return;
    const int level = manager->GetPowerUpV2CurrentLevel(type);
    const int max = manager->GetPowerUpV2MaxLevel(type);
    // The label names the level to be reached next, while the bar shows the current one. With a
    // maximum of 4, level 2 gives "Lvl 3" and a fill of 0.5, and level 4 gives "Max" and 1.0.
    SetText(levelText, level < max ? engine::system::Format("{0} {1}", "Lvl", level + 1) : std::string("Max"));
    // A maximum of 0 or less can't be divided by, and the bar is drawn full instead.
    const float target = max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 1.0f;
    engine::ui::Image* fill = fillBarFillImage.get();
    if (!animate) {
        if (fill) fill->SetFillAmount(target);
        return;
    }
    if (engine::ui::TextLabel* label = levelText.get())
        engine::tween::PunchScale(label->transform(), engine::Vector3(0.25f), 0.2f, 10, 1.0f);
    if (fill) engine::ui::TweenFillAmount(*fill, target, 1.0f).SetEase(engine::tween::Ease::OutCubic);
}

// Scale punches run on the transform and the Wiggle shake on the RectTransform, so both have to be
// killed to stop everything on the root.
void PowerUpUIV2Widget::StopRootTweens() {
    if (engine::ui::RectTransform* rect = root.get()) {
        engine::tween::Kill(rect->transform());
        engine::tween::Kill(*rect);
    }
}

// The frames are switched on every call, one per state. Sound, haptic and punch need `animated` as
// well, and None has no effects even when it is set.
void PowerUpUIV2Widget::SetSelectionState(SelectionState state, bool animated) {
    _selection = state;
    Show(baseFrameObject, state == SelectionState::None);
    Show(selectionFrameObject, state == SelectionState::Selected);
    Show(selectionFinalFrameObject, state == SelectionState::SelectedFinal);
    engine::ui::RectTransform* rect = root.get();
    if (state == SelectionState::Selected && animated) {
        StopRootTweens();
        if (rect) engine::tween::PunchScale(rect->transform(), engine::Vector3(0.025f), 0.1f, 10, 1.0f);
        if (SoundEffect* sound = SoundEffect::Instance()) sound->Play_WorldsRouletteClick();
        ButtonHaptic();
    } else if (state == SelectionState::SelectedFinal && animated) {
        StopRootTweens();
        if (rect) {
            // Whatever scale the stopped tween left behind, the larger final punch starts from the
            // resting scale.
            rect->transform().SetLocalScale(engine::Vector3(rootInitialScale.x, rootInitialScale.y, 1.0f));
            engine::tween::PunchScale(rect->transform(), engine::Vector3(0.2f), 0.3f, 10, 1.0f);
        }
        ButtonHaptic();
        if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(SFXAudioType::packReveal);
    }
}

// Three rounds of 0.2 s unlit and 0.2 s lit, 1.2 s in all. The tile lights at 0.2 s and 0.6 s as
// Selected and at 1.0 s as SelectedFinal, the state it ends in.
void PowerUpUIV2Widget::Blink() {
    // An earlier blink is stopped first, or two sequences would switch the same frames against
    // each other.
    _blink.value.Kill();
    engine::tween::Sequence blink = engine::tween::Sequence::Create();
    const engine::Ref<PowerUpUIV2Widget> self(this);
    for (int i = 0; i < 3; ++i) {
        const SelectionState lit = i == 2 ? SelectionState::SelectedFinal : SelectionState::Selected;
        blink.AppendCallback([self] {
                 if (PowerUpUIV2Widget* live = self.get()) live->SetSelectionState(SelectionState::None, true);
             })
            .AppendInterval(0.2f)
            .AppendCallback([self, lit] {
                // Not animated, so the blink changes frames without the click sound, haptic or
                // punch.
                if (PowerUpUIV2Widget* live = self.get()) live->SetSelectionState(lit, false);
            })
            .AppendInterval(0.2f);
    }
    blink.SetLink(gameObject());
    _blink.value = blink;
}

// Shakes the anchored position and leaves the scale alone, so it doesn't disturb the scale that
// the selection punches work on.
void PowerUpUIV2Widget::Wiggle() {
    if (engine::ui::RectTransform* rect = root.get())
        engine::ui::ShakeAnchorPos(*rect, 1.0f, 5.0f, 40, 90.0f);
}

void PowerUpUIV2Widget::OnPowerUpsRandomSelectionStart() { SetSelectionState(SelectionState::None, true); }

// Locks the tile without asking the manager about its kind; SetLockState clears the selection as
// well.
void PowerUpUIV2Widget::OnAllPowersUpsReset() { SetLockState(); }

void PowerUpUIV2Widget::OnScreenOpened(Trevant::UISystem::UIScreen* screen) {
    // Clears a selection left from an earlier showing. The cast yields null for other screens and
    // for a null pointer, and those are ignored.
    if (dynamic_cast<PowerUpsUIV2Screen*>(screen)) SetSelectionState(SelectionState::None, true);
}
