#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "race/PlayerProfile.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Material;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextMesh;
}  // namespace engine::render
namespace Trevant::Features::Leagues {
class PlayerAvatarView;
enum class AvatarAnimations;
}  // namespace Trevant::Features::Leagues

namespace Trevant::Features::EliminationRace {

// One numbered place of the finish scenery: the racer of that place floats there on a floatie,
// qualified or eliminated by its colour, and sinks with a splash when eliminated.
class EliminationRacePlayerSpot : public engine::Component {
public:
    engine::Ref<Leagues::PlayerAvatarView> playerAvatarView;
    engine::Ref<engine::GameObject> character3Dgroup;
    engine::Ref<engine::render::TextMesh> nameText;
    engine::Ref<engine::GameObject> youTag;
    engine::Ref<engine::render::SpriteRenderer> badgeImage;
    engine::Ref<engine::Transform> cameraPosTransform;
    engine::Ref<engine::render::Renderer> FloatieMeshRenderer;
    std::shared_ptr<engine::render::Material> QualifiedMaterial;
    std::shared_ptr<engine::render::Material> EliminatedMaterial;
    engine::Ref<engine::render::ParticleSystem> ripplesEffect;
    engine::Ref<engine::GameObject> FxSplash;
    // The model made for the current racer.
    engine::Ref<engine::GameObject> avatar;
    // The character group's local rest position.
    engine::Vector3 OriginalPosition{0.0f};

    static inline const engine::Vector3 punchForce{0.15f, 0.15f, 0.15f};
    static constexpr float punchDuration = 0.5f;
    static constexpr engine::tween::Ease punchEase = engine::tween::Ease::OutBounce;
    // World height the sinking racer goes to.
    static constexpr float disappearDistance = 2.0f;
    static constexpr float disappearDuration = 0.5f;
    static constexpr float nameFadeDuration = 0.5f;

    int Index = 0;
    bool IsMainPlayer = false;
    bool IsQualified = false;

    void ShowFloatie(int index, bool isQualified);
    void ShowBadge(int rank);
    void SetQualified(bool isQualified);
    void Show(const std::shared_ptr<PlayerProfile>& playerProfile, bool isMainPlayer, bool isQualified,
              bool PlaySoundAndHaptic);
    void SpawnCharacter(const std::string& characterID);
    void SpawnFoatie(const std::string& floatieID);
    void ShowName(const std::string& name);
    void HideName();
    void ShowYouTag(bool isMainPlayer);
    engine::Transform* GetCameraPosTransform() const { return cameraPosTransform.get(); }
    void PlayAnimation(Leagues::AvatarAnimations animation, float delay);
    void DisableAnimator();
    // Sinks the racer with a splash; `callback` once it is down.
    void Hide(std::function<void()> callback);
    void DoPunchAnimation(engine::Transform& objectTransform, std::function<void()> callback);
    void DoDisappearAnimation(engine::Transform& objectTransform, std::function<void()> callback);
    void Reset();

private:
    engine::GameObject* MakeModel(const std::string& cardId) const;
};

}  // namespace Trevant::Features::EliminationRace
