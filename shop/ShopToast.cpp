/*
 * Plays the toast as one tween sequence on the UI parts it is given and picks its text. Nothing is
 * kept between calls, so the caller holds the returned sequence and passes it to Hide to cut the
 * animation short.
 */
#include "shop/ShopToast.h"

#include <utility>

#include "platform/system/Text.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiTweens.h"

namespace ShopToast {

engine::tween::Sequence Play(engine::ui::CanvasGroup& group, engine::ui::RectTransform& rect, engine::Vector2 start,
                             std::function<void()> onHidden) {
    group.gameObject().SetActive(true);
    // An earlier full run ends at alpha 0 and 150 units up, so alpha and position are both set
    // anew.
    group.SetAlpha(1.0f);
    rect.SetAnchoredPosition(start);
    // The callback runs about 1.5 s later, when the toast may be gone, so it checks a Ref instead
    // of using the reference.
    const engine::Ref<engine::ui::CanvasGroup> toast(&group);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::ui::TweenAnchorPosY(rect, start.y + Rise, RiseSeconds).SetEase(engine::tween::Ease::OutQuad))
        .Append(engine::ui::TweenFade(group, 0.0f, FadeSeconds).SetEase(engine::tween::Ease::OutQuad))
        .AppendCallback([toast, onHidden = std::move(onHidden)] {
            if (engine::ui::CanvasGroup* live = toast.get()) live->gameObject().SetActive(false);
            if (onHidden) onHidden();
        });
    sequence.SetLink(group.gameObject());
    return sequence;
}

void Hide(engine::tween::Sequence& sequence, engine::ui::CanvasGroup& group) {
    // Killed first, so the tweens no longer write to the toast being hidden.
    sequence.Kill();
    group.gameObject().SetActive(false);
}

std::string TranslationOr(const char* term, const char* fallback) {
    std::string text = engine::i18n::Localization::GetTranslation(term);
    return engine::system::Text::IsNullOrWhiteSpace(text) ? std::string(fallback) : text;
}

std::string NotEnoughText(CurrencyType currencyType) {
    if (currencyType == CurrencyType::Gems) return TranslationOr("NOT_ENOUGH_GEMS", "Not enough gems");
    if (currencyType == CurrencyType::Coins) return TranslationOr("NOT_ENOUGH_COINS", "Not enough coins");
    return {};
}

}  // namespace ShopToast
