/*
 * Fills one cup entry and switches its parts by the cup's state. SetCup writes everything once,
 * UpdateCup only what progress can change, and both leave the button off. Select must therefore
 * come after them, on the current cup alone, to enable the button and take the marker. A click on
 * it opens the main menu tab and starts the game. The parameter manager at the top fills the
 * players' percentage into the translated labels.
 */
#include "modes/CupView.h"

#include "core/components/Grayscale.h"
#include "modes/CupData.h"
#include "modes/CupProgressView.h"
#include "modes/WorldManager.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "ui/navigation/NavigationBar.h"

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value) {
    _parameters[name] = value;
    // Starts from the stored text each time, not from what the label shows, so the placeholders
    // are still there when a value changes. All parameters set so far are applied, not just this
    // one.
    for (const Target& target : targets)
        if (engine::ui::TextLabel* label = target.label.get())
            label->SetText(engine::i18n::Localization::ApplyParameters(target.text, _parameters));
}

CupView::State CupView::StateOf(const CupData& cup) {
    // Tested first, so a completed cup counts as completed whatever its unlocked flag says.
    if (cup.IsCompleted()) return State::Completed;
    return cup.IsUnlocked() ? State::Active : State::Locked;
}

void CupView::Start() {
    if (engine::ui::Button* button = _cupButton.get()) _click.value = button->onClick.Subscribe([this] { OnCupClicked(); });
}

void CupView::SetCup(const CupData& cup, int playersPercent) {
    const std::string title = cup.GetName();
    for (const auto& label : _cupTitle)
        if (engine::ui::TextLabel* l = label.get()) l->SetText(title);
    if (engine::ui::Image* image = _worldImage.get()) {
        const WorldManager* worlds = WorldManager::Instance();
        const WorldSettings* world = worlds ? worlds->GetWorldSettings(cup.GetWorldId()) : nullptr;
        // A missing world clears the picture, so the template's own sprite doesn't remain.
        image->SetSprite(world ? world->Image() : nullptr);
    }
    if (CupProgressView* row = _progressView.get()) row->Initialize(cup.IsUnlocked(), cup.Settings.levels, cup.GetProgress());
    if (engine::ui::Button* button = _cupButton.get()) button->SetInteractable(false);
    if (LocalizationParamsManager* params = _localizationParamsManager.get())
        params->SetParameterValue("PERCENTAGE", std::to_string(playersPercent));
    SetState(StateOf(cup));
    // Needs the dots laid out by the progress row above, as the reward is placed after the last of
    // them.
    UpdateRewardPosition();
}

void CupView::UpdateCup(const CupData& cup) {
    // Takes the button away from a cup that is no longer current; CupScreen selects the current
    // one again after its refresh loop.
    if (engine::ui::Button* button = _cupButton.get()) button->SetInteractable(false);
    if (CupProgressView* row = _progressView.get())
        row->UpdateProgress(cup.IsUnlocked(), cup.Settings.levels, cup.GetProgress());
    SetState(StateOf(cup));
    UpdateRewardPosition();
}

void CupView::Select(engine::GameObject& playerProfileView) {
    if (engine::ui::Button* button = _cupButton.get()) button->SetInteractable(true);
    if (engine::GameObject* anchor = _playerProfileAnchor.get()) {
        engine::Transform& marker = playerProfileView.transform();
        // There is one marker for the whole list, so attaching it here also takes it off the view
        // that had it before. The zero position drops any offset from its former parent.
        marker.SetParent(anchor->transform(), false);
        marker.SetLocalPosition(engine::Vector3(0.0f));
    }
}

void CupView::UpdateRewardPosition() {
    CupProgressView* row = _progressView.get();
    engine::GameObject* reward = _reward.get();
    if (row && reward) row->PlaceAfterLastDot(reward->transform(), 1, engine::Vector3(RewardOffsetX, RewardOffsetY, 0.0f));
}

// A locked cup shows the active part with the locked part over it, but neither players' share nor
// reward. An active cup shows the active part, share and reward; a completed one shows the
// completed part and share.
void CupView::SetState(State state) {
    _state = state;
    auto set = [](const engine::Ref<engine::GameObject>& object, bool on) {
        if (engine::GameObject* o = object.get()) o->SetActive(on);
    };
    set(_activeState, state != State::Completed);
    set(_completedState, state == State::Completed);
    set(_lockedState, state == State::Locked);
    set(_playersTop, state != State::Locked);
    set(_reward, state == State::Active);
    if (auto* grey = _grayscale.get()) {
        if (state == State::Locked)
            grey->Apply(false);
        else if (grey->IsApplied())
            grey->Revert();
    }
}

// No cup is passed on: only the current cup's button can be pressed, so the game starts with the
// cup that is already current.
void CupView::OnCupClicked() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
    if (auto* game = GameManager::Instance()) game->GameStartBtn();
}
