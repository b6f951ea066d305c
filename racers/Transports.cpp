// The floatie, the glider and the transport view that puts them on a racer's model.
#include "cards/CardManager.h"
#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/utils/DataFile.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/KeyValueStore.h"
#include "race/GameManager.h"
#include "race/PlayerProfile.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "racers/CharVisualController.h"
#include "racers/HumanoidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/TransportBuoy.h"
#include "racers/TransportGlider.h"
#include "racers/TransportLocationData.h"
#include "racers/TransportView.h"

TransportLocationSettings TransportLocationSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<TransportLocationSettings>("TransportLocationData", DataFile);
}

// Zero is returned when the cards flow is off, or when either singleton is absent. Elevation()
// differs: it ignores the flow and falls back to a raised position.
engine::Vector3 TransportLocationData::StartVisualPosition() {
    const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
    const auto* poses = Instance();
    const bool cards = flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::Cards);
    return cards && poses ? poses->playerHumanoidElevation : engine::Vector3(0.0f);
}

namespace Controller {

namespace {

using Renderers = std::vector<engine::Ref<engine::render::MeshRenderer>>;

bool NewCharacterAnimations() { return static_cast<bool>(FeatureManager::Configuration().NewCharacterAnimations); }

bool RaceActive() {
    const RaceManager* race = RaceManager::Instance();
    return race && race->IsRaceActive;
}

bool SfxMuted() { return engine::storage::KeyValueStore::GetInt("SFXMuted") != 0; }

// The mute setting is read at each call, so a change applies from the next sound on.
void PlaySfx(SFXAudioType type) {
    if (SfxMuted()) return;
    if (const auto* library = AudioLibrary::Instance()) library->PlaySFX(type);
}

bool CardsFlowReached() {
    using Trevant::Features::FTUE::FlowController;
    const FlowController* flow = FlowController::Instance();
    return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::Cards);
}

engine::Vector3 Elevation() {
    const TransportLocationData* poses = TransportLocationData::Instance();
    return poses ? poses->playerHumanoidElevation : engine::Vector3(0.0f, 0.5f, 0.0f);
}

// The component's own mesh renderer, then each direct child's.
void CollectRenderers(const engine::Component& owner, Renderers& out) {
    // Entries are appended and the list is never cleared, so a second call on the same list would
    // add each renderer again. Renderers deeper than a direct child are not collected.
    if (auto* own = owner.GetComponent<engine::render::MeshRenderer>()) out.emplace_back(own);
    const engine::Transform& t = owner.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)->gameObject().GetComponent<engine::render::MeshRenderer>())
            out.emplace_back(child);
}

// Only the renderers are switched, not the game object, so a hidden transport stays subscribed to
// the events that may show it again.
void SwitchRenderers(const Renderers& renderers, bool value) {
    for (const auto& renderer : renderers)
        if (auto* r = renderer.get()) r->SetEnabled(value);
}

// Place an instance under `parent`, keeping its world pose, then give it its designer pose.
void PlaceUnder(engine::GameObject& instance, engine::Transform& parent, const TransportLocationInfo& pose) {
    // Parenting comes first: keeping the world pose rewrites the local one, so a local pose set
    // before this call would be lost.
    instance.transform().SetParent(parent, true);
    instance.transform().SetLocalScale(pose._scale);
    instance.transform().SetLocalPosition(pose._position);
    instance.transform().SetLocalEulerAngles(pose._rotation);
}

// The result is an empty template when the profile has no card of this type or there is no card
// manager. Otherwise the id in the card's settings selects the view.
engine::Template CardTemplate(const PlayerProfile& profile, CardType type) {
    const PlayerProfile::Card card = profile.GetCard(type);
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    if (!card || !cards) return {};
    return cards->GetView(card->Settings().id).view;
}

}  // namespace

// ---- floatie ----

void TransportBuoy::Awake() {
    // PlayAnimation and Update both do nothing while this reference is empty.
    if (NewCharacterAnimations()) animator = GetComponent<engine::anim::Animator>();
}

void TransportBuoy::Start() { GetMeshRenderers(); }

void TransportBuoy::OnEnable() {
    // The handlers capture this, so the subscriptions last only while the component is enabled.
    // Clearing first keeps a repeated enable from handling an event twice.
    auto& subs = subscriptions_.value;
    subs.clear();
    subs.push_back(EventBus::OnCharacterStatusChange->Subscribe(
        [this](CharController* racer, CharacterStatus last, CharacterStatus current) {
            OnCharacterStatusChange(racer, last, current);
        }));
    subs.push_back(EventBus::OnStartButton->Subscribe([this] { EnableModel(); }));
    subs.push_back(EventBus::OnCountDownStart->Subscribe([this] { EnableModel(); }));
    subs.push_back(EventBus::OnCountDownFinish->Subscribe([this] { EnableAnimation(); }));
    // This event names no racer, so each subscribed floatie that is not a showcase hides. The next
    // one carries its racer, and DisableModel_CC lets only the matching floatie react.
    subs.push_back(EventBus::OnFinishJumpStart->Subscribe([this] { DisableModel(); }));
    subs.push_back(EventBus::OnFinishJumpStart_CharController->Subscribe([this](CharController* r) { DisableModel_CC(r); }));
    subs.push_back(EventBus::OnGameCompleted->Subscribe([this] { DisableModel(); }));
    subs.push_back(EventBus::OnDie->Subscribe([this] { OnCharacterDie(); }));
    subs.push_back(EventBus::OnRevive->Subscribe([this] { OnCharacterRevive(); }));
    subs.push_back(EventBus::OnFinishPosition->Subscribe([this](int position) { RaceEnded(position); }));
}

void TransportBuoy::OnDisable() { subscriptions_.value.clear(); }

void TransportBuoy::GetMeshRenderers() { CollectRenderers(*this, buoyModel); }

void TransportBuoy::EnableDisableModel(bool value) {
    // Update reads this flag, so a hidden floatie does not follow water changes.
    isVisible = value;
    SwitchRenderers(buoyModel, value);
}

// Outside an active race nothing changes, not even isShowcase. With a racer linked, its visual
// container is raised together with showing the floatie, so that the character sits at floatie
// height.
void TransportBuoy::EnableModel(bool showcase) {
    if (!RaceActive()) return;
    EnableDisableModel(true);
    isShowcase = showcase;
    if (const CharController* racer = charController.get())
        if (engine::Transform* root = racer->CharVisualContainer.get()) root->SetLocalPosition(Elevation());
}

void TransportBuoy::EnableModel() {
    EnableModel(false);
    // Switched on again, from its default state, by the next PlayAnimation.
    if (NewCharacterAnimations())
        if (auto* a = animator.get()) a->SetEnabled(false);
}

void TransportBuoy::DisableModel() {
    // The early exit also leaves the racer's visual container where it is. For other floaties the
    // container returns to its origin, undoing the elevation EnableModel gave it.
    if (isShowcase) return;
    EnableDisableModel(false);
    if (const CharController* racer = charController.get())
        if (engine::Transform* root = racer->CharVisualContainer.get()) root->SetLocalPosition(engine::Vector3(0.0f));
}

void TransportBuoy::DisableModel_CC(CharController* racer) {
    if (racer && racer == charController.get()) DisableModel();
}

// Events for other racers are dropped first, because the bus reports every racer's change to every
// listener. Then OnTube is the one status that shows the floatie; any other hides it. The previous
// status plays no part.
void TransportBuoy::OnCharacterStatusChange(CharController* racer, CharacterStatus, CharacterStatus currentStatus) {
    if (!racer || racer != charController.get()) return;
    if (currentStatus == CharacterStatus::OnTube) {
        EnableModel();
        if (!isAi) PlaySfx(SFXAudioType::floatieLand);
    } else {
        DisableModel();
    }
}

// OnDie carries no racer, so the floatie asks its own racer whether it is the player. A bot's
// floatie, or one with no racer linked, ignores the event.
void TransportBuoy::OnCharacterDie() {
    const CharController* racer = charController.get();
    if (racer && racer->IsPlayer()) DisableModel();
}

void TransportBuoy::OnCharacterRevive() {
    const CharController* racer = charController.get();
    if (racer && racer->IsPlayer()) EnableModel();
}

void TransportBuoy::RaceEnded(int) { DisableModel(); }

// The countdown ends with the racer on the water, which agrees with the initial currentOnWater of
// true. Update therefore has nothing to send until the water state first changes.
void TransportBuoy::EnableAnimation() {
    if (NewCharacterAnimations()) PlayAnimation(true);
}

void TransportBuoy::PlayAnimation(bool onWater) {
    auto* a = animator.get();
    if (!a) return;
    // Rebind runs only when the animator was off, so a plain change of water state does not
    // restart the animation. OnWater is set after it, on the freshly reset animator.
    if (!a->enabled()) {
        a->SetEnabled(true);
        a->Rebind();
    }
    a->SetBool("OnWater", onWater);
}

void TransportBuoy::OnWaterStateChanged(bool value) {
    // Recording the value here as well keeps Update from sending the same state again.
    currentOnWater = value;
    PlayAnimation(value);
}

void TransportBuoy::Update() {
    if (!NewCharacterAnimations() || !animator || !*GameManager::GameStarted || !isVisible) return;
    const PlayerController* player = PlayerController::Instance();
    const CharController* racer = player ? player->characterController.get() : nullptr;
    if (!racer) return;
    // Every floatie, a bot's too, follows the player's racer.
    const bool onWater = racer->IsOnWater();
    // Only a change is passed on. If currentOnWater is true and the player's racer leaves the
    // water, one PlayAnimation(false) follows, and then none until it is back on the water.
    if (onWater != currentOnWater) {
        currentOnWater = onWater;
        PlayAnimation(onWater);
    }
}

// ---- glider ----

void TransportGlider::Start() {
    // The list may be filled before Start, since SetGlider calls DisableModel right after creating
    // the glider. The check keeps those renderers from being added twice.
    if (gliderModel.empty()) GetMeshRenderers();
}

void TransportGlider::OnEnable() {
    auto& subs = subscriptions_.value;
    subs.clear();
    subs.push_back(EventBus::OnCharacterStatusChange->Subscribe(
        [this](CharController* racer, CharacterStatus last, CharacterStatus current) {
            OnCharacterStatusChange(racer, last, current);
        }));
    subs.push_back(EventBus::OnFinishJumpStart_CharController->Subscribe([this](CharController* r) { DisableModel_CC(r); }));
    subs.push_back(EventBus::OnGameCompleted->Subscribe([this] { DisableModel(); }));
    subs.push_back(EventBus::OnDie->Subscribe([this] { DisablePlayerModel(); }));
    subs.push_back(EventBus::OnFinishPosition->Subscribe([this](int position) { RaceEnded(position); }));
    subs.push_back(EventBus::OnDefaultGliderTaken->Subscribe([this] { OnDefaultGliderTaken(); }));
}

void TransportGlider::OnDisable() { subscriptions_.value.clear(); }

void TransportGlider::GetMeshRenderers() { CollectRenderers(*this, gliderModel); }

void TransportGlider::EnableDisableModel(bool value) { SwitchRenderers(gliderModel, value); }

void TransportGlider::EnableModel(bool showcase) {
    // The renderers are collected on demand, as this can run before Start. It happens ahead of the
    // race check, so the list is filled even when the call then shows nothing.
    if (gliderModel.empty()) GetMeshRenderers();
    if (!RaceActive()) return;
    EnableDisableModel(true);
    isShowcase = showcase;
}

void TransportGlider::DisableModel() {
    if (gliderModel.empty()) GetMeshRenderers();
    // A showcase glider stays visible through each handler that hides gliders, because they all
    // end in this method.
    if (isShowcase) return;
    EnableDisableModel(false);
}

void TransportGlider::DisableModel_CC(CharController* racer) {
    if (racer && racer == charController.get()) DisableModel();
}

// OnDie names no racer, so isAi decides. It starts as false, so a glider that no view has marked
// counts as the player's.
void TransportGlider::DisablePlayerModel() {
    if (!isAi) DisableModel();
}

void TransportGlider::OnDefaultGliderTaken() { DisableModel(); }

void TransportGlider::RaceEnded(int) { DisableModel(); }

void TransportGlider::OnCharacterStatusChange(CharController* racer, CharacterStatus, CharacterStatus currentStatus) {
    if (!racer || racer != charController.get()) return;
    // A living racer entering TrampolineJump, BumpedJump or ControlJumped gets its glider shown. A
    // racer that is not alive has it hidden even in one of these statuses, as does any racer in
    // another status.
    const bool airStatus = currentStatus == CharacterStatus::TrampolineJump ||
                           currentStatus == CharacterStatus::BumpedJump ||
                           currentStatus == CharacterStatus::ControlJumped;
    if (racer->CharacterAlive && airStatus) {
        EnableModel(false);
        if (!isAi) PlaySfx(SFXAudioType::gliderJump);
    } else {
        DisableModel();
    }
}

// ---- transport view ----

CharController* TransportView::GetCharController() const {
    const auto* driver = GetComponent<HumanoidController>();
    const CharVisualController* visual = driver ? driver->charVisualController.get() : nullptr;
    return visual ? visual->charController.get() : nullptr;
}

// Until the cards flow is enabled, or without a profile, the current transports are left as they
// are. Both setters are virtual, so the player and AI views also mark the new instances as their
// own.
void TransportView::SetTransports(const std::shared_ptr<PlayerProfile>& profile) {
    if (!CardsFlowReached() || !profile) return;
    SetBuoy(CardTemplate(*profile, CardType::Floatie));
    SetGlider(CardTemplate(*profile, CardType::Glider));
}

void TransportView::SetInHandFloatie(const std::shared_ptr<PlayerProfile>& profile,
                                     HumanoidController* humanoidController) {
    if (!CardsFlowReached() || !profile || !humanoidController) return;
    // The floatie in hand uses the same card as the one ridden, but it is handed to the humanoid
    // controller and does not become currentBuoy.
    humanoidController->SetFloatieInHand(CardTemplate(*profile, CardType::Floatie));
}

void TransportView::SetBuoy(const engine::Template& buoyTemplate) {
    // The old floatie is removed and the reference cleared before anything is created, so
    // currentBuoy is null if no instance results.
    if (auto* old = currentBuoy.get()) engine::Object::Destroy(old->gameObject());
    currentBuoy = nullptr;
    // The parent is raised directly, without the active-race check that EnableModel makes.
    if (engine::Transform* parent = transform().parent()) parent->SetLocalPosition(Elevation());
    engine::GameObject* instance = engine::Object::Instantiate(buoyTemplate);
    if (!instance) return;
    instance->SetTag("inGamebouy");
    auto* buoy = instance->GetComponent<TransportBuoy>();
    if (buoy) {
        // The link is needed for the floatie to recognise its racer's events and to move that
        // racer's visual container.
        buoy->charController = GetCharController();
        currentBuoy = buoy;
    }
    const TransportLocationData* poses = TransportLocationData::Instance();
    // Without a pose holder the default pose applies: zero position and rotation, with a scale of
    // 1.
    PlaceUnder(*instance, transform(), poses ? poses->playerIngameBouyHumonoid : TransportLocationInfo{});
}

void TransportView::SetGlider(const engine::Template& gliderTemplate) {
    if (auto* old = currentGlider.get()) engine::Object::Destroy(old->gameObject());
    currentGlider = nullptr;
    engine::GameObject* instance = engine::Object::Instantiate(gliderTemplate);
    if (!instance) return;
    instance->SetTag("inGameglider");
    auto* glider = instance->GetComponent<TransportGlider>();
    if (glider) {
        // Linked before any status change can arrive, since the handler compares the event's racer
        // with this reference.
        glider->charController = GetCharController();
        currentGlider = glider;
    }
    const TransportLocationData* poses = TransportLocationData::Instance();
    PlaceUnder(*instance, transform(), poses ? poses->playerIngameGliderHumonoid : TransportLocationInfo{});
    // A glider starts hidden.
    if (glider) glider->DisableModel();
}

void PlayerTransportView::SetGlider(const engine::Template& gliderTemplate) {
    // The base call must come first: it replaces currentGlider, and the flag belongs on the new
    // instance.
    TransportView::SetGlider(gliderTemplate);
    if (auto* glider = currentGlider.get()) glider->isAi = false;
}

void PlayerTransportView::SetBuoy(const engine::Template& buoyTemplate) {
    TransportView::SetBuoy(buoyTemplate);
    if (auto* buoy = currentBuoy.get()) buoy->isAi = false;
}

// With isAi set, the glider plays no jump sound and does not hide when the player dies.
void AITransportView::SetGlider(const engine::Template& gliderTemplate) {
    TransportView::SetGlider(gliderTemplate);
    if (auto* glider = currentGlider.get()) glider->isAi = true;
}

// The mark silences the landing sound of a bot's floatie; showing and hiding work as for the
// player's.
void AITransportView::SetBuoy(const engine::Template& buoyTemplate) {
    TransportView::SetBuoy(buoyTemplate);
    if (auto* buoy = currentBuoy.get()) buoy->isAi = true;
}

}  // namespace Controller
