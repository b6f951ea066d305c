#pragma once

#include <memory>
#include <string_view>

#include "core/audio/SFXAudioType.h"
#include "core/haptic/HapticEvent.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"

namespace Trevant::Common::View {

// The press feedback shared by the game's buttons (designer data).
struct UIButtonViewSettings {
    // Left, bottom, right, top padding of the button graphic's hit area.
    engine::Vector4 RaycastPadding{0.0f};
    float ScaleDuration = 0.15f;
    float ShrinkScale = 0.9f;
    float ReleaseScale = 1.1f;
    engine::tween::Ease Ease = engine::tween::Ease::InOutSine;
    Haptic::HapticEvent Haptic = Haptic::HapticEvent::ButtonUI;
    SFXAudioType SFX = SFXAudioType::buttonClick;

    static constexpr std::string_view DataFile = "ui/UIButtonViewSettings.json";
    // The designer file; a missing or unreadable one is logged and gives the defaults.
    static std::shared_ptr<const UIButtonViewSettings> Load();

    SD_JSON_RECORD(UIButtonViewSettings, RaycastPadding, ScaleDuration, ShrinkScale, ReleaseScale, Ease, Haptic, SFX)
};

}  // namespace Trevant::Common::View
