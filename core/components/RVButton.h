#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shop/SkipItsManager.h"

namespace Trevant::Common::Utils {

// Keeps a rewarded-video button's look in step with whether a video, or a skip-it that replaces
// it, is available: greyed with a spinning loading icon while waiting.
class RVButton : public engine::Component {
public:
    static constexpr float GreyedAlpha = 0.5f;
    static constexpr float SpinnerStep = 30.0f;  // degrees, twelve ticks a second

    std::string _placementId;
    engine::Ref<engine::ui::Image> _rvImage;
    std::shared_ptr<engine::render::Sprite> _rvIcon;
    std::shared_ptr<engine::render::Sprite> _skipItIcon;
    std::shared_ptr<engine::render::Sprite> _loadingIcon;

    bool IsAvailable() const { return _isRVLoadedOrSkipItsAvailable; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply(bool available);
    void RestoreIcon();
    static engine::Routine Spin(engine::Ref<RVButton> button);

    engine::Ref<engine::ui::Button> _button;
    bool _isRVLoadedOrSkipItsAvailable = false;
    engine::Vector3 _defaultIconRotation{0.0f};
    engine::PerInstance<SkipItsManager::AvailabilitySubscription> _availability;
    engine::PerInstance<engine::Subscription> _wallet;
    engine::PerInstance<int> _kitToken;
    bool _listensToKit = false;
};

}  // namespace Trevant::Common::Utils
