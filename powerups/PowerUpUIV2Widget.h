/*
 * Holds the scene references, sprites and state of one tile, together with the calls that lock,
 * unlock, refresh and highlight it. Initialize supplies the kind, icon and tap callback, and the
 * refresh methods draw from those stored values. The private handles keep the event subscriptions
 * and the running blink with the instance.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpType.h"

namespace engine::render {
// A declaration is enough here, because the header only holds shared pointers to sprites.
class Sprite;
}  // namespace engine::render
namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

// One tile of the V2 power-up screen: locked, or the kind's icon, name, level and fill bar, with
// the frames the selection roulette lights up.
class PowerUpUIV2Widget : public engine::Component {
public:
    // A locked tile is in None too, since locking clears the selection.
    enum class SelectionState { None = 0, Selected = 1, SelectedFinal = 2 };
    using Callback = std::function<void(PowerUpUIV2Widget*)>;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::RectTransform> root;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::GameObject> fillBarObject;
    engine::Ref<engine::ui::Image> fillBarFillImage;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::ui::TextLabel> nameText, levelText;
    engine::Ref<engine::GameObject> baseFrameObject, selectionFrameObject, selectionFinalFrameObject;
    // Filled by Awake from the tile's own object, so RectTransform() returns null before that.
    engine::Ref<engine::ui::RectTransform> rectTransform;
    std::shared_ptr<engine::render::Sprite> lockedIconSprite;
    // The x and y scale of `root` as read in Awake; it stays at 1, 1 when `root` is unset.
    engine::Vector2 rootInitialScale{1.0f, 1.0f};
    PowerUpType type = PowerUpType::None;
    // Starts false even before Initialize, so UnlockPowerUp has no effect until SetLockState has
    // run once.
    bool isLocked = false;
    // The kind's own icon, kept here while the image shows lockedIconSprite.
    std::shared_ptr<engine::render::Sprite> iconSprite;

    PowerUpType Type() const { return type; }
    engine::ui::RectTransform* RectTransform() const { return rectTransform.get(); }
    std::string Name() const;
    SelectionState CurrentSelectionState() const { return _selection; }

    void Initialize(PowerUpType powerUpType, std::shared_ptr<engine::render::Sprite> sprite, Callback callback);
    void SetLockState();
    void SetUnlockState();
    void UnlockPowerUp();
    void RefreshIcon();
    void RefreshName();
    void RefreshLevelTextAndFillbar(bool animate);
    void SetSelectionState(SelectionState state, bool animated);
    void Blink();
    void Wiggle();

    void OnPowerUpsRandomSelectionStart();
    void OnAllPowersUpsReset();
    void OnScreenOpened(Trevant::UISystem::UIScreen* screen);

protected:
    void Awake() override;
    void Start() override;

private:
    void StopRootTweens();

    SelectionState _selection = SelectionState::None;
    engine::PerInstance<engine::Subscription> _click;
    engine::PerInstance<std::vector<engine::Subscription>> _subscriptions;
    // Kept so that the next Blink can kill the one still running.
    engine::PerInstance<engine::tween::Sequence> _blink;
};
