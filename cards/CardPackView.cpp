/*
 * Animates a card pack as a chain of tweens whose completion callbacks start the next stage. Show
 * brings the pack in, PlacePack settles it, RevealCard takes a card off the count and plays the
 * pop, and the pop that finds no cards left closes the pack; AddCard reopens it. packState tells
 * the caller which stage has been reached, and cardsCount decides when to close. Callbacks hold a
 * Ref to the view and give up if it no longer resolves. Without a 3D model the stages still run,
 * so the caller's callbacks still come.
 */
#include "cards/CardPackView.h"

#include <string>
#include <utility>

#include "cards/CardPack3dVisuel.h"
#include "cards/FlightParams.h"
#include "cards/PackFeedback.h"
#include "core/haptic/HapticEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/animation/UIFloatingAnimation.h"
#include "ui/animation/UIShakingAnimation.h"
#include "ui/camera/Camera3dToUIManager.h"

namespace {

using Trevant::Common::Animation::UIFloatingAnimation;
using Trevant::Common::Animation::UIShakingAnimation;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;

using Trevant::Features::Cards::PackFeedback::PlaySfx;

void HapticTap() { Trevant::Features::Cards::PackFeedback::Haptic(Haptic::HapticEvent::ButtonUI); }

// Adds the angle to the current rotation instead of turning to it, so the sign sets the direction
// and 360 degrees ends where it began. Show's -700 is two full turns less 20 degrees.
engine::tween::Tween Turn(engine::Transform& t, float degrees, float duration) {
    return engine::tween::LocalRotate(t, engine::Vector3(0.0f, degrees, 0.0f), duration, RotateMode::LocalAxisAdd)
        .SetEase(Ease::InOutSine);
}

}  // namespace

void CardPackView::Awake() { TakeOriginals(); }

// Records the resting poses that Show and Reset return to. Both call it as well as Awake, so
// whichever comes first takes them.
void CardPackView::TakeOriginals() {
    // A second pass would record a pose already changed by the animations, and Reset would then
    // restore that.
    if (_originalsTaken) return;
    _originalsTaken = true;
    m_rectTransform = GetComponent<engine::ui::RectTransform>();
    originalPosition = transform().localPosition();
    originalScale = transform().localScale();
    originalRotation = transform().localRotation();
    // The badge is the label's parent, so scaling it takes the number along. Without a label or a
    // parent the reference stays null and the badge effects are skipped.
    if (engine::ui::TextLabel* label = countText.get())
        if (engine::Transform* badge = label->transform().parent())
            m_CountTextRectTransform = badge->gameObject().GetComponent<engine::ui::RectTransform>();
    // Read from the template, because the instance's scale is animated from zero.
    if (engine::GameObject* model = pack3dModel.get()) originalScale3dPack = model->transform().localScale();
    if (engine::ui::RectTransform* visual = packVisuel.get()) {
        // A world position, unlike the view's own local one, so Show must restore it with
        // SetPosition.
        packVisualOriginalPosition = visual->transform().position();
        packVisualOriginalScale = visual->transform().localScale();
        uIShakingAnimation = visual->GetComponent<UIShakingAnimation>();
    }
    uIFloatingAnimation = GetComponent<UIFloatingAnimation>();
}

// Looked up afresh in each callback, since the instance may have been replaced or destroyed while
// a tween ran. Callers take null as the sign to go on without the model.
engine::Transform* CardPackView::Pack3d() const {
    engine::GameObject* instance = pack3dModelInstance.get();
    return instance ? &instance->transform() : nullptr;
}

void CardPackView::Play(const engine::Ref<engine::render::ParticleSystem>& effect) const {
    if (engine::render::ParticleSystem* fx = effect.get()) fx->Play();
}

// The animator is off from Show until the pack has settled, and off again from PackEmpty until
// AddCard has refilled it.
void CardPackView::EnableAnimator() {
    if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->SetAnimatorEnabled(true);
}

// The first callback runs once, half a second after the arrival; the second is stored and runs
// whenever the pack closes.
void CardPackView::Show(const Trevant::Features::Cards::CardPack& cardPack, std::function<void()> callback,
                        std::function<void()> onPackEmptyCallBack) {
    TakeOriginals();
    PlaySfx(SFXAudioType::movementSwoosh);
    OnCardPackEmpty = std::move(onPackEmptyCallBack);
    // PackEmpty switches this object off, so a new pack has to switch it on again.
    if (engine::ui::RectTransform* visual = packVisuel.get()) {
        visual->gameObject().SetActive(true);
        visual->transform().SetPosition(packVisualOriginalPosition);
        visual->transform().SetLocalScale(packVisualOriginalScale);
    }
    engine::GameObject* instance = nullptr;
    if (engine::GameObject* model = pack3dModel.get()) {
        // With a projection manager the instance comes from its Setup; otherwise it is created
        // under packVisuel, or under this view if there is none.
        if (Camera3dToUIManager* projection = Camera3dToUIManager::Instance())
            instance = projection->Setup(*model, CardPack3dVisuel::ProjectionDistance);
        else
            instance = engine::Object::Instantiate(*model, packVisuel ? &packVisuel->transform() : &transform());
    }
    pack3dModelInstance = instance;
    // Cleared first, so that without an instance no component of an earlier pack is left here.
    cardPack3DVisuel = nullptr;
    if (instance) {
        // The template is inactive in the scene, so the instance has to be switched on.
        instance->SetActive(true);
        instance->transform().SetLocalScale(originalScale3dPack);
        cardPack3DVisuel = instance->GetComponent<CardPack3dVisuel>();
    }
    CardPack3dVisuel* visuel = cardPack3DVisuel.get();
    if (visuel) visuel->SetAnimatorEnabled(false);
    packState = PackState::notReady;
    if (visuel) visuel->SetPackVisuel(cardPack);
    // Only the number is stored here; the label gets it when PlacePack settles the pack.
    cardsCount = cardPack.Quantity();
    ShowRays();
    Play(sparklesFX);

    engine::Transform& own = transform();
    // Starts at the resting place and then moves in y alone: from a place at (120, -400) the pack
    // glides to (120, 0).
    if (engine::ui::RectTransform* place = packPlacePosition.get())
        own.SetLocalPosition(place->transform().localPosition());
    // The target is the view's transform, by which PlacePack and Reset find and kill this move.
    engine::tween::LocalMoveY(own, 0.0f, 1.0f).SetEase(Ease::OutSine).SetTarget(own);

    const engine::Ref<CardPackView> self(this);
    auto arrived = [self, callback = std::move(callback)] {
        CardPackView* view = self.get();
        if (!view) return;
        // These idle motions have no end of their own here; PlacePack stops them before it moves
        // the pack.
        if (UIFloatingAnimation* floating = view->uIFloatingAnimation.get()) floating->Play();
        if (engine::Transform* pack = view->Pack3d()) CardPack3dVisuel::Sway(*pack);
        if (UIShakingAnimation* shaking = view->uIShakingAnimation.get()) shaking->Play();
        view->Play(view->bigConfettiFX);
        HapticTap();
        PlaySfx(SFXAudioType::packReveal);
        view->packState = PackState::readyToPlace;
        // No tap to wait for: the pack settles on its own.
        engine::tween::DelayedCall(
            0.5f,
            [self, callback] {
                if (self.get() && callback) callback();
            },
            true);
    };
    engine::Transform* pack = Pack3d();
    if (!pack) {
        // Stands in for the spin, which ends after its 0.25 s delay and 1 s turn. The callback
        // then comes 1.75 s after Show, against 1.5 s with a model.
        engine::tween::DelayedCall(1.25f, arrived);
        return;
    }
    Turn(*pack, -700.0f, 1.0f).SetDelay(0.25f);
    // Set to zero before the tween is made, so the pack grows from nothing. The arrival hangs on
    // this one-second growth, not on the turn, which ends at 1.25 s.
    pack->SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(*pack, engine::Vector3(1.0f), 1.0f).SetEase(Ease::InOutSine).OnComplete(arrived);
}

void CardPackView::PlacePack(std::function<void()> callBack) {
    PlaySfx(SFXAudioType::movementSwoosh);
    packState = PackState::notReady;
    // The idle motions must end first, or they would go on writing the same transforms as the turn
    // and the flight.
    if (engine::ui::RectTransform* visual = packVisuel.get()) engine::tween::Kill(visual->transform());
    engine::Transform* pack = Pack3d();
    if (pack) engine::tween::Kill(*pack);
    HideRays();
    if (UIFloatingAnimation* floating = uIFloatingAnimation.get()) floating->Stop();
    if (UIShakingAnimation* shaking = uIShakingAnimation.get()) shaking->Stop();
    if (pack) Turn(*pack, 360.0f, 0.5f);
    if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->CounterVisibility(false);
    sequence.Kill();
    // Ends the rise begun in Show, which would otherwise pull against the flight.
    engine::tween::Kill(transform());

    const engine::Ref<CardPackView> self(this);
    // Runs when the flight ends, or at once if there is none.
    auto placed = [self, callBack = std::move(callBack)] {
        CardPackView* view = self.get();
        if (!view) return;
        // Shared by the paths with and without a model, so both leave the same state and both call
        // back.
        auto settled = [self, callBack] {
            CardPackView* v = self.get();
            if (!v) return;
            if (engine::ui::RectTransform* badge = v->m_CountTextRectTransform.get())
                engine::tween::Scale(badge->transform(), 0.75f, 0.25f).SetEase(Ease::OutElastic);
            v->EnableAnimator();
            if (engine::render::ParticleSystem* sparkles = v->sparklesFX.get()) sparkles->Stop();
            // Set before the callback, so that a caller who reveals a card from it finds the pack
            // ready.
            v->packState = PackState::readyToReveal;
            v->UpdateCount(v->cardsCount);
            if (callBack) callBack();
        };
        engine::Transform* p = view->Pack3d();
        if (!p) {
            settled();
            return;
        }
        // The sway may have been killed at any angle and the full turn leads back to that angle,
        // so the facing is set outright.
        p->SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
        // An even number of legs brings the squash back to its starting scale: four of 0.15 s, 0.6
        // s in all.
        engine::tween::Scale(*p, engine::Vector3(1.5f, 0.75f, 1.0f), 0.15f)
            .SetEase(Ease::InOutSine)
            .SetLoops(4, LoopType::Yoyo)
            .OnComplete([self] {
                CardPackView* v = self.get();
                if (!v) return;
                if (engine::Transform* q = v->Pack3d()) {
                    q->SetLocalScale(v->originalScale3dPack);
                    engine::tween::Scale(*q, 1.0f, 0.5f).SetEase(Ease::OutElastic);
                }
            });
        // Doesn't wait for the squash, so the caller's callback runs while the pack is still
        // bouncing.
        settled();
    };
    engine::ui::RectTransform* own = m_rectTransform.get();
    engine::ui::RectTransform* place = packPlacePosition.get();
    // The flight needs the transition and both rectangles; if one is missing, the pack stays where
    // it is and the opening goes on.
    if (placeTransition && own && place)
        sequence = Trevant::Features::Cards::RunFlight(placeTransition, *own, *own, *place,
                                                        place->transform().localScale());
    else
        engine::Log::Error("CardPackView: no place transition is set; the pack settles where it is.");
    if (sequence)
        sequence.OnComplete(placed);
    else
        placed();
}

// Call it with at least one card left, as the count isn't checked here. The state stays notReady
// until the caller reports the landed card through SetReadyToReveal, or the pack closes.
void CardPackView::RevealCard() {
    packState = PackState::notReady;
    // Lowered before the animation, whose end reads it: the last card takes it from 1 to 0, and
    // the pop then closes the pack.
    --cardsCount;
    UpdateCount(cardsCount);
    PackAnimation(0.25f);
}

// Changes the label but not cardsCount, which callers set themselves.
void CardPackView::UpdateCount(int value) {
    if (engine::ui::RectTransform* badge = m_CountTextRectTransform.get())
        PunchEffect(badge->transform(), engine::Vector3(1.0f), 0.25f, 0.25f);
    if (engine::ui::TextLabel* label = countText.get()) label->SetText(std::to_string(value));
}

// The duration is that of the squash alone; the pop, the confetti and the opening follow it.
// Without a model they happen at once, inside this call.
void CardPackView::PackAnimation(float duration) {
    HapticTap();
    engine::Transform* pack = Pack3d();
    const engine::Ref<CardPackView> self(this);
    auto popped = [self] {
        CardPackView* view = self.get();
        if (!view) return;
        PlaySfx(SFXAudioType::pop);
        view->Play(view->smallConfettiFX);
        if (engine::Transform* p = view->Pack3d())
            engine::tween::Scale(*p, 1.0f, 0.25f).SetEase(Ease::OutElastic);
        if (engine::ui::RectTransform* visual = view->packVisuel.get())
            view->PunchEffect(visual->transform(), visual->transform().localScale(), 0.05f, 0.25f);
        if (CardPack3dVisuel* visuel = view->cardPack3DVisuel.get()) {
            // Reset goes before Open so that the opening plays again for every card.
            visuel->PlayAnimation(CardPack3dVisuel::PackAnimations::Reset);
            visuel->PlayAnimation(CardPack3dVisuel::PackAnimations::Open);
        }
        if (view->cardsCount <= 0) view->PackEmpty();
    };
    if (!pack) {
        popped();
        return;
    }
    engine::tween::Scale(*pack, engine::Vector3(1.25f, 0.75f, 1.0f), duration).SetEase(Ease::OutElastic).OnComplete(popped);
}

// Closing takes 1 s with a model, half for the turn and half for the shrinking. The state becomes
// empty at the end, so a SetReadyToReveal that arrives meanwhile is overwritten.
void CardPackView::PackEmpty() {
    if (CardPack3dVisuel* visuel = cardPack3DVisuel.get()) visuel->SetAnimatorEnabled(false);
    if (UIShakingAnimation* shaking = uIShakingAnimation.get()) shaking->Stop();
    Play(smallSmokeFX);
    PlaySfx(SFXAudioType::movementSwoosh);
    if (engine::ui::RectTransform* badge = m_CountTextRectTransform.get())
        engine::tween::Scale(badge->transform(), 0.0f, 0.25f).SetEase(Ease::Linear);
    const engine::Ref<CardPackView> self(this);
    auto closed = [self] {
        CardPackView* view = self.get();
        if (!view) return;
        view->packState = PackState::empty;
        if (engine::ui::RectTransform* visual = view->packVisuel.get()) visual->gameObject().SetActive(false);
        if (Camera3dToUIManager* projection = Camera3dToUIManager::Instance()) projection->StopProjection();
        // Comes last because the handler may call AddCard, which switches the visual and the
        // projection back on; run earlier, its work would be undone by the lines above.
        if (view->OnCardPackEmpty) view->OnCardPackEmpty();
    };
    engine::Transform* pack = Pack3d();
    if (!pack) {
        closed();
        return;
    }
    engine::tween::Sequence shrink = engine::tween::Sequence::Create();
    shrink.Append(Turn(*pack, -360.0f, 0.5f));
    shrink.Append(engine::tween::Scale(*pack, 0.0f, 0.5f).SetEase(Ease::InOutSine));
    // Linked to the pack's object, so the sequence doesn't outlive the transform it animates.
    shrink.SetLink(pack->gameObject()).OnComplete(closed);
}

// The count replaces the old one and isn't added to it: with 2 left, a count of 3 gives 3, not 5.
void CardPackView::AddCard(int count, std::function<void()> callback) {
    // Undoes what closing did to the projection and the visual, so that the growth can be seen.
    if (Camera3dToUIManager* projection = Camera3dToUIManager::Instance()) projection->StartProjection();
    ShowRays();
    if (engine::ui::RectTransform* visual = packVisuel.get()) visual->gameObject().SetActive(true);
    PlaySfx(SFXAudioType::movementSwoosh);
    const engine::Ref<CardPackView> self(this);
    auto refilled = [self, count, callback = std::move(callback)] {
        CardPackView* view = self.get();
        if (!view) return;
        view->cardsCount = count;
        view->HideRays();
        view->Play(view->smallSmokeFX);
        if (engine::Transform* p = view->Pack3d()) p->SetLocalScale(view->originalScale3dPack);
        view->EnableAnimator();
        if (engine::ui::RectTransform* badge = view->m_CountTextRectTransform.get())
            engine::tween::Scale(badge->transform(), 0.75f, 0.25f).SetEase(Ease::OutElastic);
        view->UpdateCount(count);
        // Set directly, because SetReadyToReveal refuses to leave the empty state.
        view->packState = PackState::readyToReveal;
        if (callback) callback();
    };
    engine::Transform* pack = Pack3d();
    if (!pack) {
        refilled();
        return;
    }
    engine::tween::Sequence grow = engine::tween::Sequence::Create();
    // PackEmpty in reverse: the pack grows first, then turns the other way.
    grow.Append(engine::tween::Scale(*pack, 1.0f, 0.5f).SetEase(Ease::InOutSine));
    grow.Append(Turn(*pack, 360.0f, 0.5f));
    grow.SetLink(pack->gameObject()).OnComplete(refilled);
}

void CardPackView::ShowRays() {
    // Before the check on the rays, so the glow plays even without them.
    ShowGlow(1.5f, 0.5f);
    engine::ui::Image* image = rays.get();
    if (!image) return;
    engine::Transform& t = image->transform();
    // A HideRays still shrinking the image would switch it off on completion, after it has been
    // shown again.
    engine::tween::Kill(t);
    t.SetLocalScale(engine::Vector3(0.0f));
    image->gameObject().SetActive(true);
    // The delay matches the one second Show takes to grow the pack, so the rays open behind a
    // full-sized one.
    engine::tween::Scale(t, 1.5f, 0.5f).SetDelay(1.0f).SetEase(Ease::OutSine);
    // Turns once in 20 s without end; the linear ease keeps the speed even from one loop to the
    // next. Only a kill on this transform stops it.
    engine::tween::LocalRotate(t, engine::Vector3(0.0f, 0.0f, -360.0f), 20.0f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void CardPackView::HideRays() {
    engine::ui::Image* image = rays.get();
    if (!image) return;
    engine::Transform& t = image->transform();
    // Ends the endless turn too, which would otherwise run on with the image hidden.
    engine::tween::Kill(t);
    const engine::Ref<engine::ui::Image> ref(image);
    engine::tween::Scale(t, 0.0f, 0.25f).SetEase(Ease::InSine).OnComplete([ref] {
        if (engine::ui::Image* r = ref.get()) r->gameObject().SetActive(false);
    });
}

// Force is the scale reached, not a brightness. The two legs go there and back, so 1.5 with 0.5 s
// swells to 1.5 and returns within 1 s.
void CardPackView::ShowGlow(float force, float duration) {
    engine::ui::Image* image = glow.get();
    if (!image) return;
    engine::tween::Scale(image->transform(), force, duration).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

// Force is a share of the current scale: 0.25 on a scale of 2 punches by 0.5. At the end the
// target gets originalScale exactly, so repeated punches don't add up to a drift.
void CardPackView::PunchEffect(engine::Transform& target, const engine::Vector3& originalScale, float force,
                               float duration) {
    engine::Transform* t = &target;
    // Guards the plain pointer t, which may be used only while its game object still exists.
    const engine::Ref<engine::GameObject> owner(&target.gameObject());
    engine::tween::PunchScale(target, target.localScale() * force, duration, 10, 1.0f)
        .SetLink(target.gameObject())
        .OnComplete([owner, t, originalScale] {
            if (owner.get()) t->SetLocalScale(originalScale);
        });
}

// Restores the view's own pose and shows the visual again. The count and the state keep their
// values until Show sets them.
void CardPackView::Reset() {
    TakeOriginals();
    engine::Transform& own = transform();
    // A move still running would carry the view off again after the pose is restored.
    engine::tween::Kill(own);
    own.SetLocalPosition(originalPosition);
    own.SetLocalScale(originalScale);
    own.SetLocalRotation(originalRotation);
    if (engine::ui::RectTransform* visual = packVisuel.get()) visual->gameObject().SetActive(true);
}
