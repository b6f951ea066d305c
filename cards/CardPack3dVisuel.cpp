/*
 * Dresses the 3D pack: it picks one material for all of the pack's renderers, sets the counter and
 * the peeking card, and forwards animation triggers. With the skin shop on, the material comes
 * from the pack's rarity and the counter is hidden; otherwise it comes from the product id and the
 * counter is shown. Unset references are skipped, so a prefab may leave parts out.
 */
#include "cards/CardPack3dVisuel.h"

#include <string>

#include "core/features/FeatureManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void CardPack3dVisuel::Awake() { animator = GetComponent<engine::anim::Animator>(); }

void CardPack3dVisuel::Start() {
    if (!animator) animator = GetComponent<engine::anim::Animator>();
}

int CardPack3dVisuel::ProductToSkinID(std::string_view id) {
    if (id == "smallcardpacks") return 0;
    if (id == "mediumcardpacks") return 1;
    if (id == "largecardpacks") return 2;
    if (id == "endlevelcardpacks") return 3;
    return 0;
}

// An index outside the list changes nothing: the renderers and _current keep the previous
// material.
void CardPack3dVisuel::ApplyMaterial(const std::vector<std::shared_ptr<engine::render::Material>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    _current = list[static_cast<std::size_t>(index)];
    for (const auto& renderer : skinnedMeshRenderers)
        if (auto* r = renderer.get()) r->SetSharedMaterial(_current);
    for (const auto& renderer : meshRenderers)
        if (auto* r = renderer.get()) r->SetSharedMaterial(_current);
}

void CardPack3dVisuel::SetPackVisuel(const Trevant::Features::Cards::CardPack& cardPack) {
    if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
        SetPackVisuel(cardPack.CardRarity, cardPack.Quantity());
        return;
    }
    CounterVisibility(true);
    if (auto* text = capacityText.get()) text->SetText(std::to_string(cardPack.Quantity()));
    ApplyMaterial(materials, ProductToSkinID(cardPack.Id()));
}

// The rarity's value is the list index, so None (0) takes the first entry; reordering the enum or
// the list would mismatch them. The count is written although its group is hidden here.
void CardPack3dVisuel::SetPackVisuel(::CardRarity cardPackRariry, int cardCount) {
    CounterVisibility(false);
    SetCard3dEnabled(true);
    if (auto* text = capacityText.get()) text->SetText(std::to_string(cardCount));
    ApplyMaterial(rariryPackMaterials, static_cast<int>(cardPackRariry));
}

void CardPack3dVisuel::CounterVisibility(bool state) {
    if (auto* group = countGroup.get()) group->SetActive(state);
}

// Switches the card's parent when it has one, while SetCard3dSprite switches the card object
// itself; under a parent, the card shows only with both on.
void CardPack3dVisuel::SetCard3dEnabled(bool value) {
    auto* card = card3D.get();
    if (!card) return;
    engine::Transform* holder = card->transform().parent();
    (holder ? holder->gameObject() : card->gameObject()).SetActive(value);
}

void CardPack3dVisuel::SetCard3dSprite(std::shared_ptr<engine::render::Sprite> sprite) {
    auto* card = card3D.get();
    if (!card) return;
    card->gameObject().SetActive(sprite != nullptr);
    if (sprite) card->SetSprite(std::move(sprite));
}

void CardPack3dVisuel::PlayAnimation(PackAnimations packAnimations) {
    // Indexed by the PackAnimations values, so the order must match the enum. A negative value
    // becomes huge in the unsigned cast and fails the range check.
    static constexpr const char* Names[] = {"Open", "Reset", "DrawCard", "Close"};
    const auto index = static_cast<std::size_t>(packAnimations);
    if (auto* a = animator.get(); a && index < std::size(Names)) a->SetTrigger(Names[index]);
}

void CardPack3dVisuel::SetAnimatorEnabled(bool value) {
    if (auto* a = animator.get()) a->SetEnabled(value);
}

void CardPack3dVisuel::Sway(engine::Transform& pack) {
    using engine::tween::Ease;
    using engine::tween::LoopType;
    // Turns 40 degrees in 2 seconds and back in 2 more, relative to the starting rotation.
    engine::tween::LocalRotate(pack, engine::Vector3(0.0f, -40.0f, 0.0f), 2.0f, engine::tween::RotateMode::LocalAxisAdd)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    engine::tween::Scale(pack, engine::Vector3(1.1f, 0.9f, 1.0f), 1.0f)
        .SetEase(Ease::OutBounce)
        .SetDelay(1.0f)
        .SetLoops(-1, LoopType::Yoyo);
}
