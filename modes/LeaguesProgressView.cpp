/*
 * Draws the ladder's progress along the tower: a bar, a marker for each step, league badges,
 * reward models and the player's own marker. LeaguesProgressView::Initialize clears the previous
 * objects, sizes the bar to the tower and places the views storey by storey. Later updates take
 * progress and XP from LeaguesManager and set the bar's fill, and the player's marker gets its
 * height from that fill. Missing templates or views are passed over, so a partly equipped scene
 * still shows the rest.
 */
#include "modes/LeaguesProgressView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/CardViewActions.h"
#include "core/features/FeatureManager.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesRankView.h"
#include "modes/LeaguesTowerBuilder.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::Features::Leagues {

using Cards::ViewParts::SetActive;
using Cards::ViewParts::SetObjectActive;

namespace {

const engine::Quaternion NoRotation(1.0f, 0.0f, 0.0f, 0.0f);
const engine::Vector2 PlayButtonShown(250.0f, 70.0f);
const engine::Vector2 PlayButtonHidden(50.0f, 70.0f);
constexpr float PlayButtonSeconds = 0.25f;

// Percentile of the players a league beats, highest at the bottom of the tower: floor(1 + 98 d).
float RankPercentage(std::size_t i, std::size_t count) {
    // Of five storeys the first has d = 1 and gives 99, the third 0.5 and 50, the last 0 and 1. A
    // lone storey takes d = 1, which avoids dividing by zero. The index counts reward storeys too,
    // so the spacing between leagues depends on the rewards between them.
    float d = count > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
    d = d < 0.0f ? 1.0f : std::min(d, 1.0f);
    return std::floor(1.0f + 98.0f * d);
}

// Null stands both for an empty template and for an object without the wanted component, so
// callers test the result.
template <class T>
T* InstantiateAt(const engine::Template& original, engine::Transform& parent, const engine::Vector3& position) {
    engine::GameObject* object = original ? engine::Object::Instantiate(original, position, NoRotation, &parent) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

bool PlayButtonEnabled() { return static_cast<bool>(FeatureManager::Configuration().LeaguePlayButton); }

}  // namespace

// ---- the step marker ----

void LeaguesStepView::SetData(const StepPtr& step, const LeaguesConfiguration& configuration) {
    // Stored before the null check: a null step clears the data but leaves the visuals as they
    // were.
    _data = step;
    if (!step) return;
    if (engine::ui::TextLabel* xp = _totalXpRequired.get()) xp->SetText(LeaguesManager::FormatXp(step->TotalXpRequired));
    if (step->IsRankStep()) {
        SetActive(_rewardContainer, false);
        return;
    }
    SetActive(_rewardContainer, true);
    if (engine::ui::TextLabel* value = _rewardValue.get()) value->SetText(std::to_string(step->RewardAmount()));
    if (engine::ui::Image* image = _rewardImage.get()) {
        const LeaguesRewardView* view = configuration.GetRewardView(step->RewardType());
        image->SetSprite(view ? view->IconSprite() : nullptr);
    }
    ShowClaimed(step->IsCompleted.Value());
    // The rarity pack's look comes with its own screen.
    if (step->RewardType() == RewardType::CardPack && static_cast<bool>(FeatureManager::Configuration().SkinShop))
        SetActive(_rewardContainer, false);
}

// The claimed mark and the amount with its icon exclude each other, so they are switched together
// here.
void LeaguesStepView::ShowClaimed(bool claimed) {
    SetActive(_rewardClaimedView, claimed);
    SetObjectActive(_rewardValue, !claimed);
    SetObjectActive(_rewardImage, !claimed);
}

void LeaguesStepView::SetCompleted() {
    // Changes the look only; the stored flag is set by LeaguesManager::CompleteStep.
    ShowClaimed(true);
    if (engine::GameObject* claimed = _rewardClaimedView.get()) {
        engine::Transform& t = claimed->transform();
        // A tween left from an earlier call would compete for the same scale. The mark then starts
        // at 1.75 and shrinks to 1 in a quarter of a second, dipping slightly below 1 on the way
        // because of the OutBack ease.
        engine::tween::Kill(t);
        t.SetLocalScale(engine::Vector3(1.75f));
        engine::tween::Scale(t, 1.0f, 0.25f).SetEase(engine::tween::Ease::OutBack);
    }
}

void LeaguesStepView::ResetState() {
    ShowClaimed(false);
    if (engine::GameObject* claimed = _rewardClaimedView.get()) {
        // Stopped before the scale is set, or a running tween would overwrite it on its next
        // update.
        engine::tween::Kill(claimed->transform());
        claimed->transform().SetLocalScale(engine::Vector3(1.0f));
    }
}

engine::Transform* LeaguesStepView::GetRewardContainerTransform() const {
    engine::GameObject* container = _rewardContainer.get();
    return container ? &container->transform() : nullptr;
}

// ---- the player's marker ----

void LeaguesPlayerProgressView::Initialize() {
    if (PlayButtonEnabled())
        ShowPlayButton(true);
    else
        HidePlayButton(true);
}

void LeaguesPlayerProgressView::SetData(int xp) {
    if (engine::ui::TextLabel* label = _playerXp.get()) label->SetText(LeaguesManager::FormatXp(xp));
}

void LeaguesPlayerProgressView::ShowPlayButton(bool isForce) {
    // With the feature off a request to show becomes a hide, so callers need not check the setting
    // themselves.
    if (!PlayButtonEnabled()) {
        HidePlayButton(true);
        return;
    }
    engine::ui::RectTransform* button = _playButtonContainer.get();
    if (!button) return;
    // The position tween runs on the rect transform and the scale tween on its transform, so both
    // targets have to be stopped.
    engine::tween::Kill(*button);
    engine::tween::Kill(button->transform());
    if (isForce) {
        button->SetAnchoredPosition(PlayButtonShown);
        button->transform().SetLocalScale(engine::Vector3(1.0f));
        return;
    }
    // The animated form starts from the hidden pose whatever the button shows now: it slides from
    // x 50 to 250 at the same height while growing from nothing.
    button->SetAnchoredPosition(PlayButtonHidden);
    button->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::ui::TweenAnchorPos(*button, PlayButtonShown, PlayButtonSeconds).SetEase(engine::tween::Ease::OutSine);
    engine::tween::Scale(button->transform(), 1.0f, PlayButtonSeconds).SetEase(engine::tween::Ease::OutSine);
}

// Every caller hides it at once.
void LeaguesPlayerProgressView::HidePlayButton(bool isForce) {
    (void)isForce;
    engine::ui::RectTransform* button = _playButtonContainer.get();
    if (!button) return;
    engine::tween::Kill(*button);
    engine::tween::Kill(button->transform());
    button->SetAnchoredPosition(PlayButtonHidden);
    // Zero scale hides the button without deactivating its object.
    button->transform().SetLocalScale(engine::Vector3(0.0f));
}

void LeaguesPlayerProgressView::UpdatePosition() {
    // Reads the bar's present fill rather than the XP, so repeated calls keep the marker on the
    // bar's edge while the fill is being animated.
    if (const LeaguesProgressView* target = _targetProgress.get()) transform().SetPosition(target->GetProgressPosition());
}

// ---- the bar ----

void LeaguesProgressView::Clear() {
    for (const auto& view : _stepViews)
        if (LeaguesStepView* v = view.get()) engine::Object::Destroy(&v->gameObject());
    for (const auto& view : _rankViews)
        if (LeaguesRankView* v = view.get()) engine::Object::Destroy(&v->gameObject());
    for (const auto& model : _rewardModels)
        if (engine::GameObject* m = model.get()) engine::Object::Destroy(m);
    _stepViews.clear();
    _rankViews.clear();
    // These are markers already destroyed through _stepViews, so the list only has to be emptied.
    _rewardViews.clear();
    _rewardModels.clear();
}

void LeaguesProgressView::Initialize(float height, LeaguesConfiguration& configuration,
                                     const std::vector<engine::Ref<LeaguesTowerStep>>& towerSteps) {
    Clear();
    // Only the address is kept, so the configuration has to outlive this view or its next
    // Initialize.
    _configuration = &configuration;
    _steps = towerSteps;
    if (engine::ui::RectTransform* bar = _progressBarRect.get()) {
        // The height is in world units and the size in local ones: a height of 30 under a scale of
        // 0.02 needs a size of 1500. A zero scale would divide by zero, so the height is then used
        // as it is.
        const float scale = bar->transform().lossyScale().y;
        engine::Vector2 size = bar->sizeDelta();
        size.y = scale != 0.0f ? height / scale : height;
        bar->SetSizeDelta(size);
    }
    engine::Transform* markers = _stepsContainer ? _stepsContainer.get() : &transform();
    engine::Transform* badges = _leaguesContainer ? _leaguesContainer.get() : &transform();
    const std::size_t count = towerSteps.size();
    for (std::size_t i = 0; i < count; ++i) {
        LeaguesTowerStep* storey = towerSteps[i].get();
        const StepPtr step = storey ? storey->Data() : nullptr;
        // A storey without data gets no views but still counts in i and count, and so in the
        // percentages.
        if (!step) continue;
        const engine::Vector3 point = storey->StepPointPosition();
        LeaguesStepView* marker = InstantiateAt<LeaguesStepView>(
            _stepTemplate, *markers, engine::Vector3(storey->transform().position().x, point.y, markers->position().z));
        if (marker) {
            marker->SetData(step, configuration);
            _stepViews.emplace_back(marker);
        }
        if (step->IsRankStep()) {
            LeaguesRankData* rank = configuration.GetRankData(step->RankId);
            // Badges take x from their own container but height and depth from the marker's
            // placement, which lines them up with the step in the same plane.
            LeaguesRankView* badge = InstantiateAt<LeaguesRankView>(
                _badgeTemplate, *badges, engine::Vector3(badges->position().x, point.y, markers->position().z));
            // The percentage is not part of the JSON record; it is computed into the configuration
            // here, before SetData hands the rank to the badge. This is why the configuration is
            // passed as non-const.
            if (rank) rank->Percentage = RankPercentage(i, count);
            if (badge && rank) {
                badge->SetData(*rank, false, true);
                _rankViews.emplace_back(badge);
            }
            continue;
        }
        const LeaguesRewardView* view = configuration.GetRewardView(step->RewardType());
        const std::string prefab = view ? view->GetViewPrefab(step->RewardIteration) : std::string();
        const engine::Template model = prefab.empty() ? engine::Template() : engine::TemplateRegistry::Current().Find(prefab);
        // The model is a child of the storey, not of this view, so it is recorded for Clear to
        // destroy it.
        if (engine::GameObject* shown = model ? engine::Object::Instantiate(model, point, NoRotation, &storey->transform())
                                              : nullptr)
            _rewardModels.emplace_back(shown);
        // Rank markers stay out of this list, so a lookup or reset of reward views does not reach
        // them.
        if (marker) _rewardViews.emplace_back(marker);
    }
    // Runs after the loop because it picks the shiny badge from the finished _rankViews.
    UpdateTotalProgress();
    if (LeaguesPlayerProgressView* player = PlayerProgressView()) player->Initialize();
}

void LeaguesProgressView::UpdateTotalProgress() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return;
    SetProgress(leagues->TotalProgress(), leagues->CurrentXpBalance());
    const StepPtr current = leagues->CurrentStep();
    std::string nextRank;
    // Finds the first league above the current step, or from index 1 when no step is reached. Its
    // badge alone turns shiny; past the last league nextRank stays empty and the shine is switched
    // off on all badges.
    for (const StepPtr& step : leagues->Steps())
        if (step->Index >= (current ? current->Index + 1 : 1) && step->IsRankStep()) {
            nextRank = step->RankId;
            break;
        }
    for (const auto& ref : _rankViews)
        if (LeaguesRankView* badge = ref.get()) badge->ActivateShiny(!nextRank.empty() && badge->Data().RankId == nextRank);
}

void LeaguesProgressView::SetProgress(float progress, int xp) {
    if (engine::ui::Image* bar = _progressBar.get()) bar->SetFillAmount(progress);
    if (LeaguesPlayerProgressView* player = PlayerProgressView()) player->SetData(xp);
}

float LeaguesProgressView::Fill() const {
    const engine::ui::Image* bar = _progressBar.get();
    return bar ? bar->fillAmount() : 0.0f;
}

// The fill is scaled to world units: 0.25 of a rect 1500 high under a scale of 0.02 lies 7.5 above
// the bar's position. That position is the rect's pivot, so the result meets the fill's edge when
// the pivot sits at the lower end. Without a bar the view's own position is returned.
engine::Vector3 LeaguesProgressView::GetProgressPosition() const {
    const engine::ui::RectTransform* bar = _progressBarRect.get();
    const engine::Transform& base = bar ? bar->transform() : transform();
    const float height = bar ? bar->rect().height : 0.0f;
    return base.position() + engine::Vector3(0.0f, Fill() * height * base.lossyScale().y, 0.0f);
}

// Matches the step's index, not the place in the list, since the list leaves out rank steps and
// the two numbers differ.
LeaguesStepView* LeaguesProgressView::GetRewardStepView(int index) const {
    for (const auto& ref : _rewardViews)
        if (LeaguesStepView* view = ref.get(); view && view->Data() && view->Data()->Index == index) return view;
    return nullptr;
}

// Resets the look only; LeaguesManager::ResetProgress clears the stored flags before it calls the
// scene.
void LeaguesProgressView::ResetRewardViews() {
    for (const auto& ref : _rewardViews)
        if (LeaguesStepView* view = ref.get()) view->ResetState();
}

}  // namespace Trevant::Features::Leagues
