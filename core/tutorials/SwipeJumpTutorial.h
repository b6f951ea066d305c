#pragma once

#include "core/tutorials/ContextualTutorialUI.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::Features::ContextualTutorials {

// The swipe-to-jump hint: an arrow that slides up and fades, over and over. A race that ends
// removes the hint without marking it completed.
class SwipeJumpTutorial : public ContextualTutorialUI {
public:
    engine::Ref<engine::ui::RectTransform> _arrowTransform;
    engine::Ref<engine::ui::Image> _arrowImage;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameCompleted() { FadeOutAndDestroy(); }
};

}  // namespace Trevant::Features::ContextualTutorials
