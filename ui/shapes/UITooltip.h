#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

// The game's one tooltip: a text bubble shown next to an element, which rises a little and fades
// away by itself.
class UITooltip : public SingletonMB<UITooltip> {
public:
    static constexpr float RiseDistance = 40.0f;
    static constexpr float FadeDuration = 0.5f;

    engine::Ref<engine::ui::CanvasGroup> descriptionToasterCanvasGroup;
    engine::Ref<engine::ui::TextLabel> descriptionToasterDescriptionText;
    // Seconds of the rise.
    float _duration = 1.0f;

    // Restarts the bubble under parent at localPosition with the text, at full opacity.
    void ShowTooltip(const std::string& text, engine::Transform& parent, engine::Vector2 localPosition);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::RectTransform> _descriptionToasterRectTransform;
};
