/*
 * Moves the 3D card pack through its stages: arrival, flight to its place, the draws, emptying and
 * closing, and a separate appearance as the extra-pack offer. Show leads into PlacePack, whose
 * callback hands control back to the opener. Each RevealCard then lowers cardsCount, and the draw
 * that brings it to zero starts PackEmpty, then ClosePack, which reports to the open
 * CardPackScreen. The stages share the model instance, the current pack's settings and the tween
 * handles that Reset kills. Callbacks that fire later hold a Ref and check it, so they do nothing
 * once their object is gone.
 */
#include "cards/CardPackV2View.h"

#include <string>
#include <utility>

#include "cards/CardPack3dVisuel.h"
#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackScreen.h"
#include "cards/FlightParams.h"
#include "cards/PackFeedback.h"
#include "core/audio/AudioLibrary.h"
#include "core/haptic/HapticEvent.h"
#include "core/haptic/HapticManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "ui/UIManager.h"
#include "ui/camera/Camera3dToUIManager.h"

namespace Trevant::Features::Cards {

namespace {

using PackFeedback::Config;
using PackFeedback::Haptic;
using PackFeedback::PlaySfx;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;
using PackAnimations = CardPack3dVisuel::PackAnimations;

// Wide, low and deep: the pack is pressed into this shape while it is placed and before a draw,
// and springs back to 1 when the card comes out.
const engine::Vector3 Squash(1.35f, 0.8f, 2.0f);
// The pose the model rests in, half a turn about y; both the arrival and the extra-pack offer set
// it outright.
const engine::Vector3 RestRotation(0.0f, 180.0f, 0.0f);

void StopContinuousHaptic() {
    if (const GameManager* game = GameManager::Instance())
        if (Haptic::HapticManager* haptics = game->HapticManager()) haptics->StopContinuousHaptic();
}

}  // namespace

void CardPackV2View::Awake() { TakeOriginals(); }

// InitializePack3D and Reset call this too, so the originals are known even if one of them runs
// before Awake. The flag lets just the first call record: a later one could store a pose that a
// flight had already changed, and Reset would then restore the wrong one.
void CardPackV2View::TakeOriginals() {
    if (_originalsTaken) return;
    _originalsTaken = true;
    m_rectTransform = GetComponent<engine::ui::RectTransform>();
    if (engine::ui::TextLabel* label = countText.get())
        if (engine::Transform* badge = label->transform().parent()) m_CountTextRectTransform = &badge->gameObject();
    // The local pose is what Reset restores; the world position taken below is what
    // InitializePack3D starts each pack from.
    originalPosition = transform().localPosition();
    originalScale = transform().localScale();
    originalRotation = transform().localRotation();
    if (engine::GameObject* model = pack3dModel.get()) originalScale3dPack = model->transform().localScale();
    packVisualOriginalPosition = transform().position();
    packVisualOriginalScale = transform().localScale();
    if (engine::GameObject* badge = m_CountTextRectTransform.get()) badge->SetActive(false);
}

// Null when there is no model instance; callers then keep the sequence going without it, by a
// plain delay or a direct call.
engine::Transform* CardPackV2View::Pack3d() const {
    engine::GameObject* instance = pack3dModelInstance.get();
    return instance ? &instance->transform() : nullptr;
}

const RarirySettings* CardPackV2View::SettingsOf(::CardRarity rarity) const {
    const CardPackConfiguration* config = Config();
    return config ? config->GetCardPackSettings(rarity) : nullptr;
}

// Prepares the view for a pack and cancels any placement left by the previous one. With no model
// set, the instance stays null and the stages run without a 3D pack.
void CardPackV2View::InitializePack3D(const CardPack& cardPack, bool showCount) {
    TakeOriginals();
    transform().SetPosition(packVisualOriginalPosition);
    transform().SetLocalScale(packVisualOriginalScale);
    engine::GameObject* instance = nullptr;
    if (engine::GameObject* model = pack3dModel.get()) {
        // With a projection manager, Setup supplies the instance on every call; without one, the
        // model is instantiated once under this view and reused.
        if (Camera3dToUIManager* projection = Camera3dToUIManager::Instance())
            instance = projection->Setup(*model, CardPack3dVisuel::ProjectionDistance);
        else if (!pack3dModelInstance)
            instance = engine::Object::Instantiate(*model, &transform());
        else
            instance = pack3dModelInstance.get();
    }
    pack3dModelInstance = instance;
    cardPack3DVisuel = nullptr;
    if (instance) {
        instance->SetActive(true);
        // Earlier tweens may have left the model squashed or at another scale.
        instance->transform().SetLocalScale(originalScale3dPack);
        cardPack3DVisuel = instance->GetComponent<CardPack3dVisuel>();
        if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->SetPackVisuel(cardPack);
    }
    currentPackRarirySettings = SettingsOf(cardPack.CardRarity);
    if (engine::ui::RectTransform* frame = packVisuel.get()) frame->gameObject().SetActive(true);
    // RevealCard counts down from here. The extra-pack offer passes false, so showing it leaves
    // the counts of the opened pack alone.
    if (showCount) cardsCount = totalCards = cardPack.Quantity();
}

// Brings the pack in over one second, waits a further 0.25 s, then lets PlacePack fly it to its
// place; onPackIntroFinished is passed along and runs after that flight.
void CardPackV2View::Show(const CardPack& cardPack, std::function<void()> onPackIntroFinished,
                          ::CardRarity firstCardRariry) {
    PlaySfx(SFXAudioType::movementSwoosh);
    InitializePack3D(cardPack, true);
    ShowGlow(1.5f, 0.5f);
    PlaySfx(SFXAudioType::sparkles);
    engine::Transform& own = transform();
    if (engine::ui::RectTransform* place = packPlacePosition.get())
        own.SetLocalPosition(place->transform().localPosition());

    const engine::Ref<CardPackV2View> self(this);
    auto arrived = [self, onPackIntroFinished = std::move(onPackIntroFinished), firstCardRariry] {
        CardPackV2View* view = self.get();
        if (!view) return;
        if (const RarirySettings* settings = view->currentPackRarirySettings) {
            // This effect is kept by name because PackEmpty switches it off; the reveal effect
            // below is tracked just in _vfxs.
            view->sparklesFX = view->SpawnVFX(settings->packSparklesFX, view->packBackVFXholder);
            view->SpawnVFX(settings->packRevealFX, view->packBackVFXholder);
        }
        if (engine::Transform* pack = view->Pack3d())
            engine::tween::PunchScale(*pack, engine::Vector3(0.25f), 0.25f, 10, 1.0f)
                .SetEase(Ease::InOutSine)
                .SetUpdate(true);
        Haptic(Haptic::HapticEvent::CardReveal);
        PlaySfx(SFXAudioType::specialOfferPopUp);
        view->SetNextCard3dPreview(firstCardRariry);
        // The delay equals the punch's 0.25 s, as PlacePack kills the pack's tweens. Targeting the
        // view's transform lets Reset cancel a placement that is still pending.
        engine::tween::DelayedCall(0.25f, [self, onPackIntroFinished] {
            if (CardPackV2View* v = self.get()) v->PlacePack(onPackIntroFinished);
        }, true).SetTarget(view->transform());
    };
    engine::tween::LocalMoveY(own, 0.0f, 1.0f).SetEase(Ease::OutSine);
    engine::Transform* pack = Pack3d();
    if (!pack) {
        // Takes as long as the scale-up would, so the intro keeps its pace and its callback
        // without a model.
        engine::tween::DelayedCall(1.0f, arrived, true).SetTarget(own);
        return;
    }
    pack->SetLocalScale(engine::Vector3(0.0f));
    const int rotations = currentPackRarirySettings ? currentPackRarirySettings->packRevealRotationsCount : 0;
    // Half a turn minus the configured full turns: 2 rotations give 180 - 720 = -540 degrees, and
    // without settings it is just 180. The x and z parts tilt the pack as it spins.
    const engine::Vector3 turn(10.0f, 180.0f - 360.0f * static_cast<float>(rotations), 5.0f);
    const engine::Ref<engine::GameObject> instance(&pack->gameObject());
    engine::tween::LocalRotate(*pack, turn, 1.0f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::InOutSine)
        .SetDelay(0.25f)
        .OnComplete([instance] {
            // The added turn ends tilted by its x and z parts, so the exact rest pose is set at
            // the end.
            if (engine::GameObject* p = instance.get()) p->transform().SetLocalRotation(engine::Quat::Euler(RestRotation));
        });
    engine::tween::Scale(*pack, 1.0f, 1.0f).SetEase(Ease::InOutSine).OnComplete(arrived);
}

// Flies the view to packPlacePosition and then runs callBack. Tweens on the view and the model are
// killed first, since a move or scale still running would work against the flight and the squash.
void CardPackV2View::PlacePack(std::function<void()> callBack) {
    PlaySfx(SFXAudioType::movementSwoosh);
    engine::tween::Kill(transform());
    engine::Transform* pack = Pack3d();
    if (pack) engine::tween::Kill(*pack);
    if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->CounterVisibility(false);
    placePackSequence.Kill();
    const CardPackConfiguration* config = Config();
    engine::ui::RectTransform* own = m_rectTransform.get();
    engine::ui::RectTransform* place = packPlacePosition.get();
    if (!config || !config->cardPackPlaceTransition || !own || !place) {
        // Without its place flight the pack is placed where it stands: the cards still come out.
        engine::Log::Error("CardPackV2View: no cardPackPlaceTransition is set; the pack is placed where it is.");
        // The animator is switched on here as well as after a flight, because RevealCard plays its
        // animations on this model.
        if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->SetAnimatorEnabled(true);
        if (callBack) callBack();
        return;
    }
    placePackSequence = RunFlight(config->cardPackPlaceTransition, *own, *own, *place, place->transform().localScale());
    if (pack) engine::tween::Scale(*pack, Squash, 0.25f).SetEase(Ease::OutBounce);
    const engine::Ref<CardPackV2View> self(this);
    auto placed = [self, callBack = std::move(callBack)] {
        CardPackV2View* view = self.get();
        if (!view) return;
        if (CardPack3dVisuel* visuel = view->cardPack3DVisuel.get()) visuel->SetAnimatorEnabled(true);
        if (callBack) callBack();
    };
    // RunFlight may yield an empty sequence; calling placed directly keeps the opening from
    // stalling.
    if (placePackSequence)
        placePackSequence.OnComplete(placed);
    else
        placed();
}

// Draws one card: the pack shakes for the suspense time d, then drawn releases the card, updates
// the count and runs OnAnimationComplete. The suspense comes from the card's own rarity, while the
// effects at the draw come from the pack's settings.
void CardPackV2View::RevealCard(std::function<void()> OnAnimationComplete, ::CardRarity cardRarity,
                                ::CardRarity nextCardRarity) {
    const RarirySettings* settings = SettingsOf(cardRarity);
    const CardPackConfiguration* config = Config();
    engine::Transform* pack = Pack3d();
    if (pack) engine::tween::Scale(*pack, Squash, 0.25f).SetEase(Ease::OutBounce);
    // Read once and captured, so the animation and the effect agree on the same card even though
    // drawn changes the count.
    const bool first = IsFirstCard();
    float d = settings ? settings->cardRevealSuspenseDuration : 0.0f;
    engine::Ref<engine::render::ParticleSystem> suspenseFx;
    // Epic is tested before first, so an Epic first card keeps its own suspense duration and
    // effect instead of the shared first-card duration.
    if (cardRarity == ::CardRarity::Epic) {
        if (settings) suspenseFx = SpawnVFX(settings->cardRevealSuspenseFX, cardRevealVFXholder);
        Haptic(Haptic::HapticEvent::CardPackSuspense);
        if (engine::render::ParticleSystem* fx = suspenseFx.get()) fx->Play();
    } else if (first) {
        d = config ? config->allPacksFirstCardSuspenseDuration : d;
        Haptic(Haptic::HapticEvent::CardPackSuspense);
    }
    const engine::Ref<CardPackV2View> self(this);
    // The animation starts 0.25 s before the card is out: d = 1.0 starts it at 0.75 s, and d = 0.1
    // is clamped to 0 and starts it without delay.
    suspenseTween = engine::tween::DelayedCall(std::max(d - 0.25f, 0.0f), [self, first] {
        CardPackV2View* view = self.get();
        if (!view) return;
        if (CardPack3dVisuel* visuel = view->cardPack3DVisuel.get())
            visuel->PlayAnimation(first ? PackAnimations::Open : PackAnimations::DrawCard);
        PlaySfx(SFXAudioType::pop);
    });
    auto drawn = [self, first, nextCardRarity, suspenseFx, OnAnimationComplete = std::move(OnAnimationComplete)] {
        CardPackV2View* view = self.get();
        if (!view) return;
        if (engine::Transform* p = view->Pack3d()) {
            const engine::Ref<engine::GameObject> instance(&p->gameObject());
            engine::tween::Scale(*p, 1.0f, 0.25f).SetEase(Ease::OutBounce).OnComplete([instance] {
                if (engine::GameObject* q = instance.get())
                    engine::tween::ShakeScale(q->transform(), 0.5f, 0.15f, 10, 1.0f).SetEase(Ease::OutBounce);
            });
        }
        // The drawn card leaves the pack now, so the model shows the next one; None clears the
        // preview.
        view->SetNextCard3dPreview(nextCardRarity);
        if (engine::render::ParticleSystem* fx = suspenseFx.get()) fx->Stop();
        if (const RarirySettings* packSettings = view->currentPackRarirySettings)
            view->SpawnVFX(first ? packSettings->cardOpenRevealFX : packSettings->cardRevealFX,
                           view->cardRevealVFXholder);
        // Three cards go 3, 2, 1, 0, and the third draw starts PackEmpty. The test is <= 0, so a
        // count that began at 0 and falls to -1 also closes the pack. Closing waits on tweens, so
        // OnAnimationComplete runs before ClosePack.
        --view->cardsCount;
        StopContinuousHaptic();
        if (view->cardsCount <= 0) view->PackEmpty();
        if (OnAnimationComplete) OnAnimationComplete();
    };
    // The shake carries drawn as its completion. Both forms are bound to a transform whose tweens
    // Reset kills, so a reset stops the draw before it can change the count.
    if (pack)
        engine::tween::ShakePosition(*pack, d, 0.1f, 10, 0.0f, false, true).SetEase(Ease::OutBounce).OnComplete(drawn);
    else
        engine::tween::DelayedCall(d, drawn).SetTarget(transform());
}

void CardPackV2View::SetNextCard3dPreview(::CardRarity cardRarity) {
    CardPack3dVisuel* visuel = cardPack3DVisuel.get();
    if (!visuel) return;
    const RarirySettings* settings = cardRarity == ::CardRarity::None ? nullptr : SettingsOf(cardRarity);
    visuel->SetCard3dSprite(settings ? settings->cardRaritySprite : nullptr);
}

// Stops just the draw animation and its pop if they have not begun; the shake runs on, so drawn
// still lowers the count and calls back.
void CardPackV2View::SkipCardReveal() { suspenseTween.Kill(); }

// Waits half a second after the last draw, spins the model a full turn in 0.25 s and closes.
// Without a model it closes right after the wait.
void CardPackV2View::PackEmpty() {
    if (engine::render::ParticleSystem* sparkles = sparklesFX.get()) sparkles->gameObject().SetActive(false);
    const engine::Ref<CardPackV2View> self(this);
    emptyPackTween = engine::tween::DelayedCall(0.5f, [self] {
        CardPackV2View* view = self.get();
        if (!view) return;
        engine::Transform* pack = view->Pack3d();
        if (!pack) {
            view->ClosePack();
            return;
        }
        engine::tween::LocalRotate(*pack, engine::Vector3(0.0f, -360.0f, 0.0f), 0.25f, RotateMode::LocalAxisAdd)
            .OnComplete([self] {
                if (CardPackV2View* v = self.get()) v->ClosePack();
            });
    }).SetTarget(transform());
}

void CardPackV2View::ClosePack() {
    if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->PlayAnimation(PackAnimations::Close);
    if (currentPackRarirySettings) SpawnVFX(currentPackRarirySettings->packDisappearVFX, packFrontVFXholder);
    PlaySfx(SFXAudioType::pouf);
    Haptic(Haptic::HapticEvent::CardReveal);
    if (engine::ui::RectTransform* frame = packVisuel.get()) frame->gameObject().SetActive(false);
    if (Camera3dToUIManager* projection = Camera3dToUIManager::Instance()) projection->StopProjection();
    // Told last: if the screen answers by showing another pack, InitializePack3D turns the frame
    // and projection on again, and the lines above would otherwise switch them back off.
    if (Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance())
        if (CardPackScreen* screen = ui->OpenScreen<CardPackScreen>()) screen->OnCardPackComplete();
}

// Returns the view to its recorded pose, ready for another opening. Tweens are killed before the
// pose is set, or one still running would move it again. The card counts and current settings stay
// until the next InitializePack3D.
void CardPackV2View::Reset() {
    TakeOriginals();
    emptyPackTween.Kill();
    suspenseTween.Kill();
    placePackSequence.Kill();
    engine::tween::Kill(transform());
    if (engine::Transform* pack = Pack3d()) engine::tween::Kill(*pack);
    transform().SetLocalPosition(originalPosition);
    transform().SetLocalScale(originalScale);
    transform().SetLocalRotation(originalRotation);
    if (engine::ui::RectTransform* frame = packVisuel.get()) frame->gameObject().SetActive(false);
    // An effect may already be gone by now, hence the check before Destroy.
    for (const auto& vfx : _vfxs)
        if (engine::GameObject* object = vfx.get()) engine::Object::Destroy(*object);
    _vfxs.clear();
    sparklesFX = nullptr;
}

std::shared_ptr<engine::render::Sprite> CardPackV2View::Get2dPackSprite(const CardPack& cardPack) const {
    const ::CardRarity rarity = cardPack.CardRarity;
    // The rarity's numeric value is the index into the sprites. An undefined value falls back to
    // the first sprite, and an index past the end gives null: with 3 sprites, index 3 has none.
    const int index = engine::system::Enum<::CardRarity>::IsDefined(rarity) ? static_cast<int>(rarity) : 0;
    return index < static_cast<int>(packs2dSprites.size()) ? packs2dSprites[static_cast<std::size_t>(index)] : nullptr;
}

// Two yoyo loops scale the glow to force and back, so it lasts twice the duration: Show's 0.5 s
// makes a one-second pulse.
void CardPackV2View::ShowGlow(float force, float duration) {
    if (engine::ui::Image* image = glow.get())
        engine::tween::Scale(image->transform(), force, duration).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

// Null means an empty template, a failed spawn, or an object without a ParticleSystem of its own.
// In that last case the object still exists and is in _vfxs, so Reset removes it. Without a holder
// it is parented to this view.
engine::render::ParticleSystem* CardPackV2View::SpawnVFX(const engine::Template& vfx,
                                                         const engine::Ref<engine::GameObject>& holder) {
    if (!vfx) return nullptr;
    engine::GameObject* parent = holder.get();
    engine::GameObject* spawned = engine::Object::Instantiate(vfx, parent ? &parent->transform() : &transform());
    if (!spawned) return nullptr;
    _vfxs.emplace_back(spawned);
    return spawned->GetComponent<engine::render::ParticleSystem>();
}

void CardPackV2View::ShowExtraPack(const CardPack& cardPack) {
    emptyPackTween.Complete();
    PlaySfx(SFXAudioType::movementSwoosh);
    InitializePack3D(cardPack, false);
    // Must follow InitializePack3D, which has just put the view back at its original position and
    // scale.
    if (engine::ui::RectTransform* place = extraPackPosition.get()) {
        transform().SetPosition(place->transform().position());
        transform().SetLocalScale(place->transform().localScale());
    }
    engine::Transform* pack = Pack3d();
    if (!pack) return;
    pack->SetLocalRotation(engine::Quat::Euler(RestRotation));
    pack->SetLocalScale(engine::Vector3(0.0f));
    // Read before the model is lowered, since this is the height it rises back to: a rest y of 2
    // starts at -8 and climbs to 2 in half a second, while the scale takes a full one.
    const engine::Vector3 rest = pack->localPosition();
    pack->SetLocalPosition(rest - engine::Vector3(0.0f, 10.0f, 0.0f));
    engine::tween::LocalMoveY(*pack, rest.y, 0.5f).SetEase(Ease::OutQuad);
    const engine::Ref<CardPackV2View> self(this);
    engine::tween::Scale(*pack, 1.0f, 1.0f).SetEase(Ease::OutQuad).OnComplete([self] {
        CardPackV2View* view = self.get();
        if (!view) return;
        if (view->currentPackRarirySettings)
            view->sparklesFX = view->SpawnVFX(view->currentPackRarirySettings->packSparklesFX, view->packBackVFXholder);
        // Swaying starts once the pack has reached full size.
        if (engine::Transform* p = view->Pack3d()) CardPack3dVisuel::Sway(*p);
    });
}

// Changes the badge alone, not cardsCount; at zero the number is written and the badge is then
// hidden.
void CardPackV2View::UpdateCount(int value) {
    engine::GameObject* badge = m_CountTextRectTransform.get();
    if (badge) PunchEffect(badge->transform(), engine::Vector3(1.0f), 0.25f, 0.25f);
    if (engine::ui::TextLabel* label = countText.get()) label->SetText(std::to_string(value));
    if (badge && value == 0) badge->SetActive(false);
}

// Setting the given scale at the end means a punch that began while another was running cannot
// leave the transform at an in-between size.
void CardPackV2View::PunchEffect(engine::Transform& rectTransform, const engine::Vector3& originalScale, float force,
                                 float duration) {
    const engine::Ref<engine::GameObject> owner(&rectTransform.gameObject());
    engine::tween::PunchScale(rectTransform, engine::Vector3(force), duration, 10, 1.0f).OnComplete([owner, originalScale] {
        if (engine::GameObject* o = owner.get()) o->transform().SetLocalScale(originalScale);
    });
}

}  // namespace Trevant::Features::Cards
