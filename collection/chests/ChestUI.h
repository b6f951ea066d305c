#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/tween/Ease.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ChestSlotUI;
class PlayerChestSlot;

// The main menu's strip of chest slot widgets, widget i showing slot i of the chest manager. A
// chest that became ready for its timer away from the menu flies in when the menu comes back.
class ChestUI : public engine::Component {
public:
    // ---- designer ----
    engine::Template _chestSlotTemplate;
    engine::Ref<engine::Transform> chestSlotsContainer;
    engine::Ref<engine::Transform> _packAnimationStartPoint;
    float _moveAnimationDuration = 0.5f;
    engine::tween::Ease _moveEase = engine::tween::Ease::OutQuad;
    float _scaleAnimationDuration = 0.4f;
    engine::tween::Ease _scaleEase = engine::tween::Ease::OutBack;

    // "{0:D1}h {1:D2}m" from an hour, "{0:D1}m {1:D2}s" from a minute, else the seconds rounded up.
    static std::string FormatTime(float seconds);
    // Equal for two times exactly when FormatTime gives them the same text, so a timer shown each
    // frame rebuilds its text only when it changes.
    static long long FormatTimeKey(float seconds);
    // The speed-up label of a running timer: "Open Now!" when one speed-up finishes it, else
    // "-" and the time one takes off.
    static std::string SpeedUpText(float remainingSeconds);

    void Init(int maxSlots);
    void RefreshAllChestSlots();
    void UpdateChestSlotUI(PlayerChestSlot& slot);
    void UpdateTimer(const PlayerChestSlot& slot);
    void TriggerTimerAnimation(const PlayerChestSlot& slot);
    // Empty look, 1 s, then the icon flies in from the start point and grows; `onComplete` when the
    // flight ends.
    engine::Routine PlayBagEnterAnimation(ChestSlotUI& slotWidget, std::function<void()> onComplete);

    const std::vector<engine::Ref<ChestSlotUI>>& SlotWidgets() const { return _chestSlotUIs; }
    ChestSlotUI* Widget(int position) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainMenu();

    std::vector<engine::Ref<ChestSlotUI>> _chestSlotUIs;
    engine::Subscription _mainMenu;
};
