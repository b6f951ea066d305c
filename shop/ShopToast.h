#pragma once

#include <functional>
#include <string>

#include "core/currency/CurrencyType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

// The shop's not-enough-currency toast: shown at a position with alpha 1, it rises 150 units in
// 1 s, fades out in 0.5 s and hides, then `onHidden` runs (when given).
namespace ShopToast {

constexpr float Rise = 150.0f;
constexpr float RiseSeconds = 1.0f;
constexpr float FadeSeconds = 0.5f;

engine::tween::Sequence Play(engine::ui::CanvasGroup& group, engine::ui::RectTransform& rect, engine::Vector2 start,
                             std::function<void()> onHidden = {});
// Hides it at once; its end callback does not run.
void Hide(engine::tween::Sequence& sequence, engine::ui::CanvasGroup& group);
// "NOT_ENOUGH_GEMS" or "NOT_ENOUGH_COINS" with their fallbacks; empty for another currency.
std::string NotEnoughText(CurrencyType currencyType);
// The term's translation, or the fallback when it is empty or blank.
std::string TranslationOr(const char* term, const char* fallback);

}  // namespace ShopToast
