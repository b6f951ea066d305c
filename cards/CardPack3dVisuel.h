#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardPack.h"
#include "cards/CardRarity.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::anim {
class Animator;
}  // namespace engine::anim
namespace engine::render {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine::render

// The 3D card pack: its material by shop pack or by rarity, the card counter and the card that
// peeks out of it, and its animator's triggers.
class CardPack3dVisuel : public engine::Component {
public:
    enum class PackAnimations : std::int32_t { Open = 0, Reset = 1, DrawCard = 2, Close = 3 };
    // How far in front of the UI's projection camera the pack views stand the pack.
    static constexpr float ProjectionDistance = 10.0f;

    // One per shop pack, in ProductToSkinID order.
    std::vector<std::shared_ptr<engine::render::Material>> materials;
    // By CardRarity value, None to Epic.
    std::vector<std::shared_ptr<engine::render::Material>> rariryPackMaterials;
    std::vector<engine::Ref<engine::render::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<engine::Ref<engine::render::MeshRenderer>> meshRenderers;
    engine::Ref<engine::render::TextMesh> capacityText;
    engine::Ref<engine::GameObject> countGroup;
    engine::Ref<engine::render::SpriteRenderer> card3D;

    engine::anim::Animator* Animator() const { return animator.get(); }

    void SetPackVisuel(const Trevant::Features::Cards::CardPack& cardPack);
    void SetPackVisuel(::CardRarity cardPackRariry, int cardCount);
    void CounterVisibility(bool state);
    void SetCard3dEnabled(bool value);
    void SetCard3dSprite(std::shared_ptr<engine::render::Sprite> sprite);
    void PlayAnimation(PackAnimations packAnimations);
    void SetAnimatorEnabled(bool value);
    // The endless sway and squash of a pack waiting in place.
    static void Sway(engine::Transform& pack);
    // "smallcardpacks" 0, "mediumcardpacks" 1, "largecardpacks" 2, "endlevelcardpacks" 3, else 0.
    static int ProductToSkinID(std::string_view id);

    // The material the renderers took last (null before any).
    const std::shared_ptr<engine::render::Material>& CurrentMaterial() const { return _current; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyMaterial(const std::vector<std::shared_ptr<engine::render::Material>>& list, int index);

    engine::Ref<engine::anim::Animator> animator;
    std::shared_ptr<engine::render::Material> _current;
};
