/*
 * Spins a shuffled strip of world tiles, lands on the current cup's world and hands over to the
 * race. The strip is built once; a spin then lays the tiles out again, resets them and sets them
 * moving. While canRoulette is true, Update feeds the manager's speed from a timer; the tiles read
 * that speed and report back through two events, one for reaching the right bound and one for the
 * landing. The landing starts FinishRoutine, which shows the HUD and moves on.
 */
#include "modes/CupRouletteScreen.h"

#include <algorithm>

#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/CupRouletteWidget.h"
#include "modes/WorldConfiguration.h"
#include "modes/WorldManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::Features::CupRoulette {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void CupRouletteScreen::Start() {
    UIScreen::Start();
    BuildStrip();
}

// Called from Start and again from StartRoulette, so a strip that found no configuration at first
// gets another chance. Once _built is set, further calls return at once, which keeps tiles and
// their handlers from being added twice.
void CupRouletteScreen::BuildStrip() {
    if (_built) return;
    // The worlds come with the "Game" scene, which may be built after this screen.
    if (!configuration)
        if (const WorldManager* worlds = WorldManager::Instance()) configuration = worlds->Configuration();
    if (!configuration) return;
    _built = true;
    if (CupRouletteManager* manager = CupRouletteManager::Instance())
        marginBetweenWidgets = manager->settings.marginBetweenWidgets;
    for (const ::WorldSettings& world : configuration->WorldSettings()) {
        const std::string& id = world.Id();
        if (id.find("jurassic") != std::string::npos || id.find("mainMenu") != std::string::npos) continue;
        auto* widget = engine::Object::Instantiate<CupRouletteWidget>(widgetTemplate, widgetsParent.get());
        if (!widget) continue;
        // The whole list so far is shuffled after each added tile, so three tiles take 0 + 1 + 2 =
        // 3 draws; another number of draws can change the order a seed gives. Range must exclude
        // its upper bound, since i + 1 equals the list's size on the first step.
        widgets.emplace_back(widget);
        // Fisher-Yates on the runtime's generator: the strip's order differs from run to run of
        // the career, the same seed gives the same order.
        for (int i = static_cast<int>(widgets.size()) - 1; i > 0; --i)
            std::swap(widgets[i], widgets[engine::Random::Range(0, i + 1)]);
        // The shuffle moves only the references: widget is still the new tile, wherever it now
        // stands in the list.
        widget->worldId = id;
        widget->gameObject().SetName(widget->gameObject().name() + "_" + id);
        if (engine::ui::Image* image = widget->image.get()) image->SetSprite(world.RouletteImage());
        widget->HasReachedTargetPosition.Add(this, &CupRouletteScreen::OnWidgetHasReachedTargetPosition);
    }
    // Must run before the anchor is placed, because it finds farRightWidgetPositionX.
    LayOutWidgets();
    if (engine::ui::RectTransform* bound = rightBoundAnchor.get()) {
        engine::Vector2 p = bound->anchoredPosition();
        p.x = farRightWidgetPositionX;
        bound->SetAnchoredPosition(p);
    }
}

void CupRouletteScreen::LayOutWidgets() {
    const int n = static_cast<int>(widgets.size());
    for (int i = 0; i < n; ++i) {
        CupRouletteWidget* widget = widgets[i].get();
        if (!widget) continue;
        // Slot n / 2 lies at x 0. With width 200 and margin 100, five tiles stand at -600, -300,
        // 0, 300 and 600; four stand at -600, -300, 0 and 300.
        const float x = (widget->Width() + marginBetweenWidgets) * static_cast<float>(i - n / 2);
        widget->SetX(x);
        if (x < farLeftWidgetPositionX) {
            farLeftWidgetPositionX = x;
            leftMostWidget = widget;
        }
        if (x > farRightWidgetPositionX) farRightWidgetPositionX = x;
    }
}

void CupRouletteScreen::StartRoulette(const std::function<void()>& callback) {
    BuildStrip();
    auto& complete = *CupRouletteManager::OnRouletteComplete;
    complete.Clear();
    _complete = callback ? complete.Subscribe(callback) : engine::Subscription{};
    _landedWorldId.clear();
    LayOutWidgets();
    canRoulette = true;
    rouletteTimer = 0.0f;
    CupRouletteManager* manager = CupRouletteManager::Instance();
    if (manager) manager->SetRouletteSpeed(manager->settings.rouletteStartSpeed);
    SetActive(cupHudObject, false);
    SetActive(choosingCupTextObject, true);
    for (const auto* arrow : {&topArrow, &botArrow})
        if (engine::Transform* t = arrow->get()) {
            // A landing shrinks the arrows to 0; if that tween still ran, it would overwrite the
            // scale set here.
            engine::tween::Kill(*t);
            t->SetLocalScale(engine::Vector3(1.0f));
        }
    SetActive(finalSelectionFxObject, false);
    const CupManager* cups = CupManager::Instance();
    const engine::ui::RectTransform* bound = rightBoundAnchor.get();
    const engine::Vector2 target = bound ? bound->anchoredPosition() : engine::Vector2(0.0f);
    for (const auto& ref : widgets)
        if (CupRouletteWidget* widget = ref.get()) {
            widget->ResetWidget(cups && cups->IsCupCompletedWithWorldId(widget->worldId));
            widget->StartMoving(target);
        }
}

CupRouletteWidget* CupRouletteScreen::GetCupIdToLoadWidget() const {
    const CupManager* cups = CupManager::Instance();
    const std::string worldId = cups ? cups->GetCurrentCupWorldId() : std::string();
    for (const auto& ref : widgets)
        if (CupRouletteWidget* widget = ref.get(); widget && widget->worldId == worldId) return widget;
    return widgets.empty() ? nullptr : widgets.front().get();
}

void CupRouletteScreen::Update() {
    if (!canRoulette) return;
    CupRouletteManager* manager = CupRouletteManager::Instance();
    rouletteTimer += engine::Time::deltaTime();
    if (manager) manager->SetRouletteSpeed(manager->SpeedAt(rouletteTimer));
    if (rouletteTimer <= CupRouletteManager::CurrentSettings().rouletteDurationInSeconds) return;
    canRoulette = false;
    CupRouletteWidget* landing = GetCupIdToLoadWidget();
    if (!landing) {
        // No tile to land on: the race goes on as the landing would have it.
        StartRoutine(FinishRoutine());
        return;
    }
    // The tile raises its event in its next Update, wherever it is on the strip;
    // PlayFinalSelection then puts it at x 0.
    landing->IsFinishingWidget = true;
    landing->HasFinishedFinalMovement.Add(this, &CupRouletteScreen::OnFinishingWidgetFinishedFinalMovement);
}

void CupRouletteScreen::OnWidgetHasReachedTargetPosition(CupRouletteWidget& widget) {
    if (auto* sounds = SoundEffect::Instance()) sounds->Play_WorldsRouletteClick();
    // With the leftmost tile at -600, width 200 and margin 100, this one goes to -900, which keeps
    // the spacing even.
    if (CupRouletteWidget* left = leftMostWidget.get())
        widget.SetX(left->X() - left->Width() - marginBetweenWidgets);
    leftMostWidget = &widget;
}

void CupRouletteScreen::OnFinishingWidgetFinishedFinalMovement(CupRouletteWidget& widget) {
    const CupRouletteSettings& settings = CupRouletteManager::CurrentSettings();
    _landedWorldId = widget.worldId;
    widget.PlayFinalSelection(settings.widgetScaleUpFinalSelectionValue, settings.widgetScaleUpAndDownDuration);
    SetActive(finalSelectionFxObject, true);
    for (const auto* arrow : {&topArrow, &botArrow})
        if (engine::Transform* t = arrow->get())
            engine::tween::Scale(*t, 0.0f, settings.widgetScaleUpAndDownDuration).SetEase(engine::tween::Ease::OutSine);
    for (const auto& ref : widgets)
        if (CupRouletteWidget* other = ref.get()) {
            // Comes before the landed tile is skipped, so it covers the whole strip. A tile left
            // moving would go on clicking and jumping to the left end while it shrinks.
            other->StopMoving();
            if (other == &widget) continue;
            engine::tween::Kill(other->transform());
            engine::tween::Scale(other->transform(), 0.0f, settings.widgetScaleUpAndDownDuration)
                .SetEase(engine::tween::Ease::OutSine);
        }
    SetActive(choosingCupTextObject, false);
    StartRoutine(FinishRoutine());
    // Each landing adds the handler anew; left in place, it would run twice when a later spin
    // lands on this tile.
    widget.HasFinishedFinalMovement.Remove(this, &CupRouletteScreen::OnFinishingWidgetFinishedFinalMovement);
}

engine::Routine CupRouletteScreen::FinishRoutine() {
    // A copy rather than a reference, so the values stay the same across the waits.
    const CupRouletteSettings settings = CupRouletteManager::CurrentSettings();
    co_await engine::WaitForSecondsRealtime(settings.hudDelayInSeconds);
    if (engine::GameObject* hud = cupHudObject.get()) {
        hud->SetActive(true);
        engine::tween::Kill(hud->transform());
        engine::tween::PunchScale(hud->transform(), engine::Vector3(settings.hudPunchStrength), settings.hudPunchDuration,
                                  10, 1.0f)
            .SetEase(engine::tween::Ease::OutSine);
    }
    // Both delays count from the start of the routine. With 1 s for the HUD and 3 s before the
    // race, this waits 2 s; with 1 s and 0.5 s it waits 0.
    co_await engine::WaitForSecondsRealtime(std::max(0.0f, settings.delayBeforePreRunInSeconds - settings.hudDelayInSeconds));
    if (FeatureManager::Configuration().CupRoulette.Config().UseNeutralMainMenu)
        CupRouletteManager::OnRouletteComplete->Raise();
    else if (auto* manager = CupRouletteManager::Instance())
        manager->InitRaceForCupRouletteNonNeutral();
}

}  // namespace Trevant::Features::CupRoulette
