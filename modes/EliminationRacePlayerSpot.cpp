/*
 * Shows one racer at a finish spot: float, badge, character, name and player tag, with tweens for
 * appearing and sinking. A round goes through ShowFloatie, Show, optionally Hide, and then Reset,
 * which must run before the spot is used again. The tweens are tied to the object they change, the
 * character group or the name text, so they can be killed through that object. IsMainPlayer and
 * IsQualified are set in Show and read later, when names fade and poses are chosen.
 */
#include "modes/EliminationRacePlayerSpot.h"

#include "cards/CardManager.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/SFXAudioType.h"
#include "core/haptic/HapticEvent.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/PlayerAvatarView.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "ui/UIManager.h"

namespace Trevant::Features::EliminationRace {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Feedback(SFXAudioType sound) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(sound);
}

// Tied to the text, so Kill on the text stops the fade. The lambdas hold the text by reference,
// which means it has to outlive the tween.
engine::tween::Tween FadeName(engine::render::TextMesh& text, float alpha, float duration) {
    return engine::tween::To(
        text, [&text] { return text.alpha(); }, [&text](float a) { text.SetAlpha(a); }, alpha, duration);
}

}  // namespace

void EliminationRacePlayerSpot::ShowFloatie(int index, bool isQualified) {
    Index = index;
    ShowBadge(index);
    SetQualified(isQualified);
    // Activated last, so the spot appears with its badge and material already set for this round.
    gameObject().SetActive(true);
}

void EliminationRacePlayerSpot::ShowBadge(int rank) {
    engine::render::SpriteRenderer* badge = badgeImage.get();
    if (!badge) return;
    // Ranks count from 0, so indexes 0, 1 and 2 get a badge and index 3 onwards has it switched
    // off. If the screen cannot be found, the badge is still shown with the sprite it already has.
    if (rank > 2) {
        badge->gameObject().SetActive(false);
        return;
    }
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (const EliminationRaceScreen* screen = ui ? ui->GetScreen<EliminationRaceScreen>() : nullptr)
        badge->SetSprite(screen->GetBadge(rank));
    badge->gameObject().SetActive(true);
}

void EliminationRacePlayerSpot::SetQualified(bool isQualified) {
    if (engine::render::Renderer* floatie = FloatieMeshRenderer.get())
        floatie->SetSharedMaterial(isQualified ? QualifiedMaterial : EliminatedMaterial);
}

void EliminationRacePlayerSpot::Show(const std::shared_ptr<PlayerProfile>& playerProfile, bool isMainPlayer,
                                     bool isQualified, bool PlaySoundAndHaptic) {
    IsMainPlayer = isMainPlayer;
    IsQualified = isQualified;
    // Without a profile the spot gets no character and no name, but the flags, the tag and the
    // punch still apply.
    if (playerProfile) {
        if (const PlayerProfile::Card character = playerProfile->GetCard(CardType::Character))
            SpawnCharacter(character->Settings().id);
        ShowName(playerProfile->Name);
    }
    ShowYouTag(isMainPlayer);
    if (engine::GameObject* group = character3Dgroup.get()) DoPunchAnimation(group->transform(), nullptr);
    if (PlaySoundAndHaptic) Feedback(SFXAudioType::pop);
}

// Returns null when there is no card manager or no view for the card. The caller takes over the
// new object.
engine::GameObject* EliminationRacePlayerSpot::MakeModel(const std::string& cardId) const {
    const auto* cards = Cards::CardManager::Instance();
    const engine::Template view = cards ? cards->GetView(cardId).view : engine::Template{};
    return view ? engine::Object::Instantiate(view) : nullptr;
}

void EliminationRacePlayerSpot::SpawnCharacter(const std::string& characterID) {
    engine::GameObject* model = MakeModel(characterID);
    if (!model) return;
    // Kept so that Reset can destroy the model. Nothing here removes an earlier model, so Reset
    // has to run between two calls; the environment does this by clearing its spots before it
    // fills them.
    avatar = model;
    if (Leagues::PlayerAvatarView* view = playerAvatarView.get()) view->SetAvatar(model);
}

void EliminationRacePlayerSpot::SpawnFoatie(const std::string& floatieID) {
    engine::GameObject* model = MakeModel(floatieID);
    if (!model) return;
    if (Leagues::PlayerAvatarView* view = playerAvatarView.get()) view->SetFloatie(model);
}

void EliminationRacePlayerSpot::ShowName(const std::string& name) {
    engine::render::TextMesh* text = nameText.get();
    if (!text) return;
    text->gameObject().SetActive(true);
    text->SetText(name);
    // Stops a fade still under way, since two tweens on the same alpha would work against each
    // other.
    engine::tween::Kill(*text);
    FadeName(*text, 1.0f, nameFadeDuration);
}

void EliminationRacePlayerSpot::HideName() {
    engine::render::TextMesh* text = nameText.get();
    // The main player's name stays visible while the others fade, including during the camera move
    // to his spot.
    if (!text || IsMainPlayer) return;
    engine::tween::Kill(*text);
    FadeName(*text, 0.0f, nameFadeDuration);
}

void EliminationRacePlayerSpot::ShowYouTag(bool isMainPlayer) { SetActive(youTag.get(), isMainPlayer); }

void EliminationRacePlayerSpot::PlayAnimation(Leagues::AvatarAnimations animation, float delay) {
    if (Leagues::PlayerAvatarView* view = playerAvatarView.get()) view->PlayAnimation(animation, delay);
}

void EliminationRacePlayerSpot::DisableAnimator() {
    if (Leagues::PlayerAvatarView* view = playerAvatarView.get()) view->DisableAnimator();
}

void EliminationRacePlayerSpot::Hide(std::function<void()> callback) {
    if (engine::GameObject* group = character3Dgroup.get()) {
        // Taken before the group sinks, so that Reset can put it back. A second Hide without a
        // Reset in between would store the sunken position instead.
        OriginalPosition = group->transform().localPosition();
        DoDisappearAnimation(group->transform(), std::move(callback));
    } else if (callback) {
        // With no group there is no tween to wait for, so the callback runs at once and a waiting
        // caller is not left hanging.
        callback();
    }
    Feedback(SFXAudioType::finishWaterSplash);
}

// Shakes the scale of the object and starts the ripples. It changes scale and not position, so it
// can run alongside the downward move in DoDisappearAnimation.
void EliminationRacePlayerSpot::DoPunchAnimation(engine::Transform& objectTransform, std::function<void()> callback) {
    if (engine::render::ParticleSystem* ripples = ripplesEffect.get()) ripples->Play();
    engine::Transform* t = &objectTransform;
    engine::tween::PunchScale(objectTransform, punchForce, punchDuration, 10, 1.0f)
        .SetEase(punchEase)
        .OnComplete([t, callback = std::move(callback)] {
            // Ends on a scale of exactly 1, so repeated punches cannot leave a small error behind.
            // The raw pointer must stay valid until the tween completes or is killed.
            t->SetLocalScale(engine::Vector3(1.0f));
            if (callback) callback();
        });
}

void EliminationRacePlayerSpot::DoDisappearAnimation(engine::Transform& objectTransform, std::function<void()> callback) {
    DoPunchAnimation(objectTransform, nullptr);
    SetActive(FxSplash.get(), true);
    engine::tween::MoveY(objectTransform, disappearDistance, disappearDuration)
        .SetEase(punchEase)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
    // Must follow DoPunchAnimation, which starts the ripples; stopped any earlier, they would be
    // running again while the racer goes under.
    if (engine::render::ParticleSystem* ripples = ripplesEffect.get()) ripples->Stop();
}

void EliminationRacePlayerSpot::Reset() {
    if (engine::GameObject* group = character3Dgroup.get()) {
        // Killed before the values are restored, otherwise a punch or sinking move still running
        // would overwrite them on its next step.
        engine::tween::Kill(group->transform());
        group->transform().SetLocalPosition(OriginalPosition);
        group->transform().SetLocalScale(engine::Vector3(1.0f));
    }
    gameObject().SetActive(false);
    if (engine::render::TextMesh* text = nameText.get()) text->gameObject().SetActive(false);
    if (engine::render::SpriteRenderer* badge = badgeImage.get()) badge->gameObject().SetActive(false);
    SetActive(youTag.get(), false);
    SetActive(FxSplash.get(), false);
    // The model was created for this round's racer, so it is destroyed and not kept for reuse.
    // Clearing the reference leaves a second Reset with nothing to destroy.
    if (engine::GameObject* model = avatar.get()) engine::Object::Destroy(model);
    avatar = nullptr;
    IsMainPlayer = false;
    IsQualified = false;
}

}  // namespace Trevant::Features::EliminationRace
