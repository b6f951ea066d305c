#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"

struct DelayedUiElementsConfig;

namespace UI {

// Holds its container back for the remotely tuned delay of its id each time it is enabled.
class DelayedUiElement : public engine::Component {
public:
    std::string _id;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    bool _isAnimated = false;
    float _animationDuration = 0.3f;
    engine::tween::Ease _animationEase = engine::tween::Ease::OutQuad;

    static const DelayedUiElementsConfig& Config();
    bool IsEnabled() const { return HasDelay(); }
    float Delay() const { return GetDelay(); }

    // The record's own switch (without the level gate) is on and it lists this id.
    bool HasDelay() const;
    // The id's delay, or 0 when it is not listed.
    float GetDelay() const;
    void Show();
    void Hide();

protected:
    void OnEnable() override;

private:
    engine::Routine HideForDelay(float delay);
};

}  // namespace UI
