/*
 * Declares a pack view that its caller drives step by step: Show, PlacePack and RevealCard take a
 * function to call back, so the next step can be chained to the one before. Its state is a pair of
 * card counters, the poses it can return to and handles to its animations. HasCards and
 * IsFirstCard read nothing but the counters.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardPack.h"
#include "cards/CardRarity.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class ParticleSystem;
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui
// Stands outside the namespace because the type is global; declared inside, the name would mean a
// different class.
class CardPack3dVisuel;

namespace Trevant::Features::Cards {

class CardPackConfiguration;
class RarirySettings;

// The rarity pack as a 3D model in the interface: its arrival, the suspense and draw of each card
// with the next card's rarity on the pack, and its disappearance once empty. It counts the cards
// still in the pack for the screen.
class CardPackV2View : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> packVisuel;
    engine::Ref<engine::ui::TextLabel> countText;
    engine::Ref<engine::GameObject> pack3dModel;
    // By rarity value: None, Common, Rare, Epic.
    std::vector<std::shared_ptr<engine::render::Sprite>> packs2dSprites;
    engine::Ref<engine::GameObject> packFrontVFXholder;
    engine::Ref<engine::GameObject> packBackVFXholder;
    engine::Ref<engine::GameObject> cardRevealVFXholder;
    engine::Ref<engine::ui::Image> glow;
    engine::Ref<engine::ui::RectTransform> extraPackPosition;
    engine::Ref<engine::ui::RectTransform> packPlacePosition;

    bool HasCards() const { return cardsCount > 0; }
    // Compares the cards left with the full count: with totalCards at 3 it is true at 3 left and
    // false at 2. It is also true while both counters hold their initial 0, so ask HasCards too
    // when no pack may have been shown.
    bool IsFirstCard() const { return cardsCount == totalCards; }
    int CardsCount() const { return cardsCount; }

    void Show(const CardPack& cardPack, std::function<void()> onPackIntroFinished, ::CardRarity firstCardRariry);
    void PlacePack(std::function<void()> callBack);
    // Takes two rarities because the drawn card and the one after it can differ.
    void RevealCard(std::function<void()> OnAnimationComplete, ::CardRarity cardRarity, ::CardRarity nextCardRarity);
    void SkipCardReveal();
    void PackEmpty();
    void Reset();
    std::shared_ptr<engine::render::Sprite> Get2dPackSprite(const CardPack& cardPack) const;
    void SetNextCard3dPreview(::CardRarity cardRarity);
    void ShowGlow(float force, float duration);
    engine::render::ParticleSystem* SpawnVFX(const engine::Template& vfx, const engine::Ref<engine::GameObject>& holder);
    void ShowExtraPack(const CardPack& cardPack);
    void UpdateCount(int value);
    void PunchEffect(engine::Transform& rectTransform, const engine::Vector3& originalScale, float force, float duration);

protected:
    void Awake() override;

private:
    void TakeOriginals();
    void InitializePack3D(const CardPack& cardPack, bool showCount);
    engine::Transform* Pack3d() const;
    const RarirySettings* SettingsOf(::CardRarity rarity) const;
    void ClosePack();

    engine::Ref<engine::render::ParticleSystem> sparklesFX;
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    // Holds a game object in spite of its name, so a transform has to be reached through it.
    engine::Ref<engine::GameObject> m_CountTextRectTransform;
    engine::Ref<CardPack3dVisuel> cardPack3DVisuel;
    // Kept as members so that a later call can reach an animation an earlier one started.
    engine::tween::Sequence placePackSequence;
    engine::tween::Tween suspenseTween;
    engine::tween::Tween emptyPackTween;
    engine::Vector3 originalPosition{0.0f};
    // Scales start at one, not zero, so one used before it is recorded doesn't shrink its object
    // to nothing.
    engine::Vector3 originalScale{1.0f};
    engine::Quaternion originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 originalScale3dPack{1.0f};
    engine::Vector3 packVisualOriginalPosition{0.0f};
    engine::Vector3 packVisualOriginalScale{1.0f};
    int cardsCount = 0;
    int totalCards = 0;
    engine::Ref<engine::GameObject> pack3dModelInstance;
    // Not owned, so the settings must outlive their use here; null at first.
    const RarirySettings* currentPackRarirySettings = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _vfxs;
    bool _originalsTaken = false;
};

}  // namespace Trevant::Features::Cards
