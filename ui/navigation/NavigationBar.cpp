/*
 * Drives the tab bar from navigationSets, whose order gives both the tab indexes and the slide
 * direction's inputs. Awake swaps in override screens and wires the tabs, then Start selects the
 * initial one. Toggle presses and selections from code meet in OnToggleValueChanged, which
 * switches the other tabs off and hands over to ActivateTab for the screen, the marker and the
 * analytics. activeTab is the shared state that tells a repeated selection from a new one.
 */
#include "ui/navigation/NavigationBar.h"

#include <memory>

#include "cards/CardScreen.h"
#include "core/features/FeatureManager.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"
#include "powerups/PowerUpsScreen.h"
#include "services/AnalyticsController.h"
#include "ui/UIManager.h"
#include "ui/transitions/UISlideTransition.h"

namespace Trevant::UISystem::Navigation {
namespace {

// An empty text counts as blank too.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The translation of the upper-cased name, or the name as written when there is none.
std::string TitleOf(const std::string& name) {
    const std::string translation = engine::i18n::Localization::GetTranslation(engine::system::Text::ToUpper(name));
    return IsBlank(translation) ? name : translation;
}

}  // namespace

void NavigationBar::Awake() {
    SingletonMB<NavigationBar>::Awake();
    canvas = GetComponent<engine::ui::Canvas>();
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    toggleGroup = GetComponent<engine::ui::ToggleGroup>();

    Features::FeatureConfiguration& features = FeatureManager::Configuration();
    // Overrides come before the loop below because they may rename a set, and the loop builds the
    // tab titles from those names. With this one the title is looked up as "SKINS".
    if (features.SkinShop) ApplyScreenOverride<Features::Cards::CardScreen>("Skins");
    // The record's own switch decides, whether or not the feature is on.
    if (features.PowerUps.ConfigPtr() && features.PowerUps.ConfigPtr()->IsV2) ApplyScreenOverride<PowerUpsScreen>("");

    for (NavigationSet& set : navigationSets) {
        NavigationTab* tab = set.tab.get();
        if (!tab) continue;
        if (engine::ui::Toggle* toggle = tab->toggle()) {
            // A toggle that already has a group keeps it.
            if (!toggle->group()) toggle->SetGroup(toggleGroup.get());
        }
        tab->ToggleChanged.Add(this, &NavigationBar::OnToggleValueChanged);
        tab->Initialize(TitleOf(set.Name), true);
    }
    // With no active tab, the selection made in Start passes the repeat check and reports -1 as
    // the previous index.
    activeTab = nullptr;
}

void NavigationBar::Start() {
    for (const NavigationSet& set : navigationSets) {
        if (!set.ActivateOnStart) continue;
        if (set.tab) {
            Show();
            OnToggleValueChanged(set.tab.get(), true);
        }
        // The first set marked for the start decides alone; if its tab is missing, later ones are
        // not tried and the bar is not shown here.
        return;
    }
}

// Guards the calls that take an index from outside. The templated calls search for their index and
// skip this check, so an absent screen class logs nothing.
bool NavigationBar::IsInRange(int index) const {
    if (index >= 0 && index < static_cast<int>(navigationSets.size())) return true;
    engine::Log::Error(engine::system::Format("Tab index {0} is out of range", index));
    return false;
}

int NavigationBar::IndexOfTab(const NavigationTab* tab) const {
    for (std::size_t i = 0; i < navigationSets.size(); ++i) {
        // The null test keeps a null argument from matching a set whose own tab is missing.
        if (tab && navigationSets[i].tab.get() == tab) return static_cast<int>(i);
    }
    return -1;
}

void NavigationBar::OpenTab(int index) {
    if (IsInRange(index)) OpenEntry(index);
}

// The index must already be in range. If the tab is the active one, this just shows the bar and
// does not open its screen again; after a clean hide it does open it.
void NavigationBar::OpenEntry(int index) {
    Show();
    OnToggleValueChanged(navigationSets[static_cast<std::size_t>(index)].tab.get(), true);
}

void NavigationBar::SetNotificationActive(int index, bool active) {
    if (IsInRange(index)) SetEntryNotification(index, active);
}

void NavigationBar::SetEntryNotification(int index, bool active) {
    if (NavigationTab* tab = navigationSets[static_cast<std::size_t>(index)].tab.get()) tab->SetNotificationActive(active);
}

void NavigationBar::SetUnlockedState(int index, bool isUnlocked) {
    if (IsInRange(index)) SetEntryUnlocked(index, isUnlocked);
}

void NavigationBar::SetEntryUnlocked(int index, bool isUnlocked) {
    if (NavigationTab* tab = navigationSets[static_cast<std::size_t>(index)].tab.get()) tab->SetUnlockedState(isUnlocked);
}

// Changes the set for good, so later lookups by class test the override screen. The tab's title is
// not refreshed here; an empty screenName keeps the old name.
void NavigationBar::ApplyEntryOverride(int index, std::string_view screenName) {
    NavigationSet& set = navigationSets[static_cast<std::size_t>(index)];
    // A tab without an override keeps its screen rather than opening nothing.
    if (!set.screenOverride) {
        engine::Log::Warning(engine::system::Format("NavigationBar: tab {0} has no override screen", set.Name));
        return;
    }
    set.screen = set.screenOverride;
    if (!screenName.empty()) set.Name = std::string(screenName);
}

void NavigationBar::Show() {
    SetInteractable(true);
    SetVisible(true);
}

void NavigationBar::Hide(bool clean) {
    // Locked tabs are passed over here, while the canvas group in SetVisible blocks input for the
    // whole bar.
    SetInteractable(false);
    // Forgetting the tab lets the same one be selected again and open its screen.
    if (clean) activeTab = nullptr;
    SetVisible(false);
}

void NavigationBar::SetVisible(bool visible) {
    if (canvas) canvas->SetEnabled(visible);
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(visible);
        canvasGroup->SetInteractable(visible);
        canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    }
    gameObject().SetActive(visible);
    _isShown = visible;
}

void NavigationBar::SetInteractable(bool active) {
    for (const NavigationSet& set : navigationSets) {
        NavigationTab* tab = set.tab.get();
        if (!tab || !tab->isUnlocked()) continue;
        if (engine::ui::Toggle* toggle = tab->toggle()) toggle->SetInteractable(active);
    }
}

// Empty when no tab is active, when the active tab is in no set, or when its set has no screen.
std::optional<engine::TypeKey> NavigationBar::ActiveTab() const {
    const int index = IndexOfTab(activeTab.get());
    if (index < 0) return std::nullopt;
    const UIScreen* screen = navigationSets[static_cast<std::size_t>(index)].screen.get();
    if (!screen) return std::nullopt;
    return screen->typeKey();
}

void NavigationBar::OnToggleValueChanged(NavigationTab* tab, bool value) {
    // Switch-off changes are ignored, since the tab that is switched on does all the work, and so
    // is a repeat of the active tab.
    if (!value || !tab || tab == activeTab.get()) return;
    for (const NavigationSet& set : navigationSets) {
        if (set.tab && set.tab.get() != tab && set.tab->isActive()) set.tab->SetTabActive(false);
    }
    ActivateTab(tab);
}

void NavigationBar::ActivateTab(NavigationTab* tab) {
    // Must be read before activeTab is overwritten. Going from the first tab to the third passes 0
    // and 2 to the transition; with no tab active before, it passes -1 and 2.
    const int prev = IndexOfTab(activeTab.get());
    activeTab = tab;
    tab->SetTabActive(true);
    // The toggles follow a selection made from code, without raising their changes, so a tab
    // left behind can be pressed again.
    if (engine::ui::Toggle* toggle = tab->toggle()) toggle->SetIsOnWithoutNotify(true);
    const int index = IndexOfTab(tab);
    // A tab that belongs to no set is still marked active, but opens no screen, moves no marker
    // and is not tracked.
    if (index < 0) return;
    const NavigationSet& set = navigationSets[static_cast<std::size_t>(index)];
    if (UIManager* ui = UIManager::Instance()) {
        ui->OpenScreen(set.screen.get(), std::make_shared<Transitions::UISlideTransitionParams>(prev, index));
    }
    const int count = static_cast<int>(navigationSets.size());
    // The two flags tell whether a tab exists before and after this one: of three tabs, the first
    // gives false and true, the middle true and true, the last true and false.
    if (selection) selection->Animate(tab->transform(), index > 0, index < count - 1);
    AnalyticsController::TrackNavigationTabSelected(tab->gameObject().name());
}

}  // namespace Trevant::UISystem::Navigation
