#pragma once

#include <memory>
#include <string>

#include "collection/chests/ChestData.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/tween/Tween.h"
#include "ui/state/CardRarityStateSwitcher.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace ui
}  // namespace engine

class PlayerChestSlot;

// One widget of the chest strip: icon, colours, rarity look, win checkmarks, timer and the
// buttons of its slot's UI state. Every action goes to the chest manager.
class ChestSlotUI : public engine::Component {
public:
    // ---- designer ----
    engine::Ref<engine::ui::Image> _chestIconImage;
    // The two-colour background: its top and bottom halves.
    engine::Ref<engine::ui::Image> _backgroundGradientTop, _backgroundGradientBottom;
    engine::Ref<engine::ui::Image> _backgroundOutline;
    engine::Ref<engine::ui::TextLabel> _timerText, _adTimeText;
    engine::Ref<engine::ui::Button> _openChestButton, _startUnlockButton, _adSpeedUpButton, _openPopupButton;
    float _bumpAnimationDuration = 0.3f;
    // Strength and length of the ready chest's looping shake.
    float _shakeAngle = 8.0f;
    float _shakeDuration = 1.2f;
    engine::Ref<ClashChestStateSwitcher> _chestStateSwitcher;
    engine::Ref<CardRarityStateSwitcher> _rarityStateSwitcher;
    engine::Ref<engine::Transform> winProgressCheckmarksContainer;
    engine::Template checkmarkTemplate;
    std::shared_ptr<engine::render::Sprite> checkmarkFilledSprite, checkmarkEmptySprite;
    std::shared_ptr<const ChestData> _testConfig;

    bool BecomeReady = false;

    void Initialize(int slotIndex);
    void UpdateUI(PlayerChestSlot* slotData);
    void Refresh();
    void UpdateTimer(const PlayerChestSlot& slotData);
    void TriggerTimerAnimation();
    void ForceState(ClashChestStateSwitcher::State state);
    void RefreshStartUnlockButtonVisibility();
    engine::ui::RectTransform* IconRectTransform() const;

    // Button handlers.
    void OpenPopup();
    void OnChestOpenClicked();
    void OnStartUnlockClicked();
    void OnAdSpeedUpButtonClicked();

    // Developer aids: the arrival animation then the ready look; the test chest's colours and icon.
    void TestAnimation();
    void TestColors();

    int SlotIndex() const { return _slotIndex; }
    PlayerChestSlot* CurrentSlot() const { return _currentSlotData; }
    bool IsShaking() const;

protected:
    void Start() override;

private:
    void SetupColors(const ChestData& chest);
    void SetupWinProgressCheckmarks(int currentWins, int totalWinsNeeded);
    void ShowTooltip();
    void SetShake(bool playing);

    int _slotIndex = 0;
    PlayerChestSlot* _currentSlotData = nullptr;
    engine::Vector2 _originalIconPosition{0.0f, 0.0f};
    bool _iconPositionTaken = false;
    engine::tween::Tween _shakeAnimation;
};
