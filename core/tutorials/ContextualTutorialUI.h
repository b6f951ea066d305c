#pragma once

#include <memory>

#include "core/tutorials/ContextualTutorialConfig.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Trevant::Features::ContextualTutorials {

// The root of a tutorial overlay: hidden when created, faded in when shown, and faded out and
// destroyed when the player performs its gesture (which marks the tutorial completed).
class ContextualTutorialUI : public engine::Component {
public:
    // Sets the config and shows the overlay.
    void Initialize(std::shared_ptr<const ContextualTutorialConfig> config);

    const std::shared_ptr<const ContextualTutorialConfig>& Config() const { return _config; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Stops taking touches at once, fades out, then destroys the overlay's object.
    void FadeOutAndDestroy();

    std::shared_ptr<const ContextualTutorialConfig> _config;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

private:
    void Show();
    void OnTutorialCompleted();
    bool ListensForJumps() const;

    bool _closing = false;
};

}  // namespace Trevant::Features::ContextualTutorials
