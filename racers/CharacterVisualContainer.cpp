/*
 * Swaps the character model under the racer's visual root, switches between that model and the
 * shark, starts effects and moves the root itself. SetSkin clears old children, creates the card's
 * model, links its driver back to the visual controller and ends in HideShark. ShowShark and
 * HideShark flip the active flags of shark and model, and the animator calls for biting and
 * falling go through only while the shark's flag is set.
 */
#include "racers/CharacterVisualContainer.h"

#include "cards/CardManager.h"
#include "cards/ShowcaseCharacter.h"
#include "collection/ShopItemsPreviewManager.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "race/PlayerProfile.h"
#include "racers/CharVisualController.h"
#include "racers/HumanoidController.h"

namespace Controller {

namespace {
bool PowerUpsV2() { return FeatureManager::Configuration().PowerUps.Config().IsV2; }
}  // namespace

// Redirects the two references that the shark methods read. Until this has run, shark and
// sharkPowerUp can name different objects, which is why SetSkin compares children with both.
void CharacterVisualContainer::Start() {
    if (!PowerUpsV2()) return;
    biteEffect = biteEffectSharkPowerUp;
    shark = sharkPowerUp;
}

void CharacterVisualContainer::SetSkin(bool isPlayer, const std::shared_ptr<PlayerProfile>& profile,
                                       bool isInitialization) {
    if (!profile) return;
    engine::Transform& root = transform();
    if (root.childCount() > 0) {
        engine::GameObject* sharkObject = shark ? &shark->gameObject() : nullptr;
        engine::GameObject* sharkPowerUpObject =
            PowerUpsV2() && sharkPowerUp ? &sharkPowerUp->gameObject() : nullptr;
        if (sharkObject) {
            // Destruction takes effect at the end of the frame, so the walk sees every child.
            for (int i = 0; i < root.childCount(); ++i) {
                engine::GameObject& child = root.GetChild(i)->gameObject();
                if (&child == sharkObject) continue;
                if (sharkPowerUpObject && &child == sharkPowerUpObject) continue;
                engine::Object::Destroy(child);
            }
        } else {
            // With no shark reference to compare against, just the first child goes, so the model
            // has to be in that place.
            engine::Object::Destroy(root.GetChild(0)->gameObject());
        }
    }

    engine::GameObject* model = nullptr;
    const PlayerProfile::Card card = profile->GetCard(CardType::Character);
    // A missing manager, card or view leaves model null, although the old children are already
    // marked for destruction.
    if (auto* cards = Trevant::Features::Cards::CardManager::Instance(); cards && card) {
        const auto view = cards->GetView(card->Settings().id);
        if (view.view) model = engine::Object::Instantiate(view.view, &root);
    }
    // Listeners and the showcase get the model before humanoidController points at it. The second
    // argument is false for the first build and true for a later change.
    if (isPlayer && model) {
        EventBus::OnCharacterInstantiate->Raise(model);
        if (auto* showcase = ShowcaseCharacter::Instance()) {
            if (FeatureManager::Configuration().SkinShop) {
                if (auto* preview = ShopItemsPreviewManager::Instance())
                    preview->InitializeCharacter(model, !isInitialization);
            } else {
                showcase->InitializeCharacter(model, !isInitialization);
            }
        }
    }
    // Without a new model the reference names the destroyed one, which reads as absent.
    if (model) {
        humanoidController = model->GetComponent<HumanoidController>();
        if (auto* driver = humanoidController.get()) driver->charVisualController = charVisualController;
    }
    // Has to follow the driver's assignment, because HideShark returns early without a driver.
    HideShark();
}

bool CharacterVisualContainer::SharkShown() const {
    const auto* s = shark.get();
    return s && s->gameObject().activeSelf();
}

// Without a shark it returns before hiding the model, so the racer keeps something to show.
void CharacterVisualContainer::ShowShark() {
    auto* s = shark.get();
    if (!s) return;
    if (auto* driver = humanoidController.get()) driver->gameObject().SetActive(false);
    s->gameObject().SetActive(true);
}

// Needs both sides: with no model to bring back, the shark stays as it is.
void CharacterVisualContainer::HideShark() {
    auto* s = shark.get();
    auto* driver = humanoidController.get();
    if (!s || !driver) return;
    driver->gameObject().SetActive(true);
    s->gameObject().SetActive(false);
}

// The bite effect plays even while the shark is hidden; the animator trigger does not.
void CharacterVisualContainer::SharkKill() {
    if (auto* bite = biteEffect.get()) bite->Play();
    if (SharkShown()) shark->SetTrigger("Bite");
}

void CharacterVisualContainer::SharkFall() {
    if (SharkShown()) shark->SetBool("Fall", true);
}

void CharacterVisualContainer::SharkLand() {
    if (SharkShown()) shark->SetBool("Fall", false);
}

void CharacterVisualContainer::StartMeteor() {
    if (auto* effect = meteorEffect.get()) effect->Play();
}

void CharacterVisualContainer::StopMeteor() {
    if (auto* effect = meteorEffect.get()) effect->Stop();
}

// Counts from defaultYPos, not from the current height, so repeated calls do not add up: with the
// default 0.4 an offset of 0.5 gives 0.9 each time.
void CharacterVisualContainer::GiveOffset(float offset) {
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition(engine::Vector3(p.x, defaultYPos + offset, p.z));
    transform().SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
}

void CharacterVisualContainer::ResetOffset() {
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition(engine::Vector3(p.x, defaultYPos, p.z));
    transform().SetLocalEulerAngles(engine::Vector3(0.0f));
}

}  // namespace Controller
