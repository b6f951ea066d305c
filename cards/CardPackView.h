#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "cards/CardPack.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tween.h"
#include "ui/transitions/UITransition.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class ParticleSystem;
}  // namespace engine::render
namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui
class CardPack3dVisuel;
namespace Trevant::Common::Animation {
class UIFloatingAnimation;
class UIShakingAnimation;
}  // namespace Trevant::Common::Animation

enum class PackState : std::int32_t { notReady = 0, readyToPlace = 1, readyToReveal = 2, empty = 3 };

// The pack of the legacy opening: it arrives spinning with its counter, settles in its place,
// hands out one card per counter step and closes when empty; an extra pack refills it.
class CardPackView : public engine::Component {
public:
    std::shared_ptr<Trevant::UISystem::Transitions::UITransition> placeTransition;
    engine::Ref<engine::ui::RectTransform> packVisuel;
    engine::Ref<engine::ui::RectTransform> packPlacePosition;
    engine::Ref<engine::ui::TextLabel> countText;
    // The 3D pack's template object (inactive in the scene), carrying a CardPack3dVisuel.
    engine::Ref<engine::GameObject> pack3dModel;
    engine::Ref<engine::render::ParticleSystem> bigConfettiFX;
    engine::Ref<engine::render::ParticleSystem> smallConfettiFX;
    engine::Ref<engine::render::ParticleSystem> smallSmokeFX;
    engine::Ref<engine::render::ParticleSystem> sparklesFX;
    engine::Ref<engine::ui::Image> rays;
    engine::Ref<engine::ui::Image> glow;

    std::function<void()> OnCardPackEmpty;

    void Show(const Trevant::Features::Cards::CardPack& cardPack, std::function<void()> callback,
              std::function<void()> onPackEmptyCallBack);
    void PlacePack(std::function<void()> callBack);
    void AddCard(int count, std::function<void()> callback);
    void UpdateCount(int value);
    void PackAnimation(float duration);
    void PackEmpty();
    void ShowRays();
    void HideRays();
    void ShowGlow(float force, float duration);
    void PunchEffect(engine::Transform& target, const engine::Vector3& originalScale, float force, float duration);
    void Reset();

    // A card has landed: the next may be revealed. A pack that has closed meanwhile stays empty.
    void SetReadyToReveal() {
        if (packState != PackState::empty) packState = PackState::readyToReveal;
    }
    // One card off the counter, as a reveal starts.
    void RevealCard();

    PackState State() const { return packState; }
    int CardsCount() const { return cardsCount; }

protected:
    void Awake() override;

private:
    void TakeOriginals();
    void EnableAnimator();
    engine::Transform* Pack3d() const;
    void Play(const engine::Ref<engine::render::ParticleSystem>& effect) const;

    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    PackState packState = PackState::notReady;
    engine::Ref<engine::ui::RectTransform> m_CountTextRectTransform;
    engine::Ref<CardPack3dVisuel> cardPack3DVisuel;
    engine::Ref<Trevant::Common::Animation::UIFloatingAnimation> uIFloatingAnimation;
    engine::Ref<Trevant::Common::Animation::UIShakingAnimation> uIShakingAnimation;
    engine::tween::Sequence sequence;
    engine::Vector3 originalPosition{0.0f};
    engine::Vector3 originalScale{1.0f};
    engine::Quaternion originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 originalScale3dPack{1.0f};
    engine::Vector3 packVisualOriginalPosition{0.0f};
    engine::Vector3 packVisualOriginalScale{1.0f};
    int cardsCount = 0;
    engine::Ref<engine::GameObject> pack3dModelInstance;
    bool _originalsTaken = false;
};
