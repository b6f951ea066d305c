#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/runtime/PerInstance.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ShineEffect.h"
#include "shop/MultiPackView.h"

namespace engine {
class Transform;
}  // namespace engine

class SpecialOfferManager;

// The special offer's tile: coins, gems, no-ads and a card pack at a discount, with the prompt's
// countdown. After a purchase each good flies to the focus point in turn and is granted there;
// the pack is opened last.
class SpecialOfferView : public MultiPackView {
public:
    // Local heights of the title with and without the countdown under it.
    static constexpr float TitleHeightWithCountdown = 360.0f;
    static constexpr float TitleHeightWithoutCountdown = 330.0f;

    engine::Ref<engine::GameObject> specialOfferContainer;
    engine::Ref<engine::ui::Image> packVisual;
    // Small, medium, large, end-of-level.
    std::vector<std::shared_ptr<engine::render::Sprite>> packs;
    engine::Ref<engine::ui::RectTransform> gemsTransform;
    engine::Ref<engine::ui::RectTransform> coinsTransform;
    engine::Ref<engine::ui::RectTransform> noAdsTransform;
    engine::Ref<engine::ui::RectTransform> cardPackTransform;
    engine::Ref<engine::ui::TextLabel> coinsQuantityText;
    engine::Ref<engine::ui::TextLabel> gemsQuantityText;
    engine::Ref<engine::GameObject> discountContainer;
    engine::Ref<engine::ui::TextLabel> discountPercentText;
    engine::Ref<engine::ui::RectTransform> bgRays;
    engine::Ref<engine::ui::RectMask> mask;
    engine::Ref<engine::render::ParticleSystem> sparkles_FX;
    engine::Ref<engine::ui::ShineEffect> buttonShine;
    engine::Ref<engine::ui::ShineEffect> gemsShine;
    engine::Ref<engine::ui::ShineEffect> cardPackShine;
    engine::Ref<engine::ui::ShineEffect> noAdsShine;
    engine::Ref<engine::ui::ShineEffect> coinsShine;
    engine::Ref<engine::GameObject> promptPopupButtonsParentTransform;
    engine::Ref<engine::GameObject> promptCountdownTransform;
    engine::Ref<engine::ui::TextLabel> countdownText;
    engine::Ref<SpecialOfferManager> specialOfferManager;
    int _coinsQuantity = 0;
    int _gemsQuanity = 0;
    int _cardsQuantity = 0;
    bool mustRefreshCountdown = false;

    void Setup(const std::string& price, const std::string& originalPrice, const std::string& discountPercent,
               int coinsQuantity, int gemsQuanity, const std::string& packID, int cardsQuantity);
    void SetCardPack(const std::string& packID);
    static int PackIDtoSprite(const std::string& id);
    void SetCountdownLayout(bool value);
    void SetPromptPopupButtonsActive(bool value);

    void Show() override;
    void Hide(float delay) override;
    // Bought through the shop's or the prompt's manager only.
    void TryBuy() override;
    void DoBuySequence() override;
    void DoIdleSequence() override;
    void DiscountHighlight();
    void StopAllFX();
    void HideAfterCardPackComplete();
    void DoFocusAnimation(engine::ui::RectTransform* rect, float duration, float moveDownDistance, float delay,
                          std::function<void()> callBack);
    static void DoHideAnimation(engine::ui::RectTransform* rect, float duration, float delay);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuyConfirmedEffect();
    void GiveCoins();
    void GiveGems();
    void GiveNoAds();
    void GiveCardPack();

    engine::PerInstance<engine::Subscription> _shopOpened;
    // The countdown's text is rebuilt only when its whole seconds change.
    long long _shownCountdownSeconds = -1;
};
