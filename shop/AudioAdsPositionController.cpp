/*
 * Places this object's rectangle once, at start, from the audio ads config. Start launches a
 * routine that either hides the parent at once or waits a frame and then sets anchor and offset.
 */
#include "shop/AudioAdsPositionController.h"

#include <optional>

#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

// Anchors run from 0 to 1, left to right and bottom to top, so TopRight is (1, 1). A value outside
// the listed positions gives no anchor.
std::optional<engine::Vector2> AnchorPoint(engine::kit::AudioAdPosition position) {
    using P = engine::kit::AudioAdPosition;
    switch (position) {
        case P::TopLeft: return engine::Vector2(0.0f, 1.0f);
        case P::TopCenter: return engine::Vector2(0.5f, 1.0f);
        case P::TopRight: return engine::Vector2(1.0f, 1.0f);
        case P::CenterLeft: return engine::Vector2(0.0f, 0.5f);
        case P::Centered: return engine::Vector2(0.5f, 0.5f);
        case P::CenterRight: return engine::Vector2(1.0f, 0.5f);
        case P::BottomLeft: return engine::Vector2(0.0f, 0.0f);
        case P::BottomCenter: return engine::Vector2(0.5f, 0.0f);
        case P::BottomRight: return engine::Vector2(1.0f, 0.0f);
    }
    return std::nullopt;
}

}  // namespace

void AudioAdsPositionController::Start() { StartRoutine(Place(engine::Ref<AudioAdsPositionController>(this))); }

engine::Routine AudioAdsPositionController::Place(engine::Ref<AudioAdsPositionController> self) {
    // A copy, so the values stay the same across the wait below.
    const AudioAdsConfig config = FeatureManager::Configuration().AudioAdsConfig.Config();
    if (!config.GetIsEnabledValue()) {
        if (engine::Transform* parent = self->transform().parent()) parent->gameObject().SetActive(false);
        co_return;
    }
    co_await engine::NextFrame{};
    // The component may have been destroyed during the frame, so it is looked up again before use.
    AudioAdsPositionController* controller = self.get();
    if (!controller) co_return;
    auto* rect = controller->GetComponent<engine::ui::RectTransform>();
    if (!rect) co_return;
    // Equal minimum and maximum pin the rectangle to one point, from which the offset counts:
    // BottomRight with offsets -20 and 30 lies 20 left of and 30 above that corner. Without an
    // anchor the present ones stay and the offset still applies.
    if (const auto anchor = AnchorPoint(config.AudioAdPositionAnchor)) {
        rect->SetAnchorMin(*anchor);
        rect->SetAnchorMax(*anchor);
    }
    rect->SetAnchoredPosition(engine::Vector2(static_cast<float>(config.AudioAdsLogoOffsetX),
                                              static_cast<float>(config.AudioAdsLogoOffsetY)));
}
