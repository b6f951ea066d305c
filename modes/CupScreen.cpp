/*
 * Builds one view per cup inside a scroll list and keeps the views in step with the cup manager.
 * Initialize rebuilds the list when the manager reports that it is initialized, while cup changes
 * and unlocks only refresh the existing views through UpdateView. Both end in SelectCurrentCup,
 * since filling or refreshing a view switches its button off. Views and cups are paired by index,
 * and a single marker object is handed from view to view.
 */
#include "modes/CupScreen.h"

#include "modes/CupManager.h"
#include "modes/CupView.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/system/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "racers/camera/CameraController.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/navigation/NavigationBar.h"

namespace {

using engine::system::Mathf;

// Takes a Ref, not a bare pointer, because the screen may be gone after the wait. Index and views
// are also read only then, so a cup change or a rebuild during that frame is taken into account.
engine::Routine FocusAfterAFrame(engine::Ref<CupScreen> screen) {
    co_await engine::NextFrame{};
    CupScreen* live = screen.get();
    const CupManager* cups = CupManager::Instance();
    if (!live || !cups || !live->_scrollRect) co_return;
    const int index = cups->CurrentCupIndex();
    if (index < 0 || index >= static_cast<int>(live->_cupViews.size())) co_return;
    if (const CupView* view = live->_cupViews[index].get())
        if (const auto* item = view->GetComponent<engine::ui::RectTransform>())
            ScrollRectExtensions::FocusOnItem(*live->_scrollRect, *item);
}

}  // namespace

int CupScreen::PlayersPercent(int index, int count) {
    // Also keeps count - 1 below from being zero.
    if (count <= 1) return 100;
    // With four cups t is 0, 1/3, 2/3 and 1, which gives 70, 47, 24 and 1 percent.
    const float t = static_cast<float>(index) / static_cast<float>(count - 1);
    return static_cast<int>(Mathf::Round(100.0f * Mathf::Lerp(FirstCupShare, LastCupShare, t)));
}

void CupScreen::Start() {
    UIScreen::Start();
    Initialize();
    if (engine::ui::Button* back = _backButton.get()) _back = back->onClick.Subscribe([this] { OnBack(); });
    if (CupManager* cups = CupManager::Instance()) {
        cups->OnInitialized.Add(this, &CupScreen::Initialize);
        cups->OnCupChanged.Add(this, &CupScreen::OnCupEvent);
        cups->OnCupUnlocked.Add(this, &CupScreen::OnCupEvent);
    }
}

// The handlers point at this screen, so they must be gone before it is; otherwise the manager's
// next event would call into a destroyed object.
void CupScreen::OnDestroy() {
    if (CupManager* cups = CupManager::Instance()) {
        cups->OnInitialized.Remove(this, &CupScreen::Initialize);
        cups->OnCupChanged.Remove(this, &CupScreen::OnCupEvent);
        cups->OnCupUnlocked.Remove(this, &CupScreen::OnCupEvent);
    }
    UIScreen::OnDestroy();
}

void CupScreen::Initialize() {
    engine::GameObject* marker = _playerProfileView.get();
    // Select may have put the marker under one of the views destroyed below, and it would be
    // destroyed along with that view. Moving it to the screen first keeps it for the next Select.
    if (marker) marker->transform().SetParent(transform(), false);
    for (const auto& view : _cupViews)
        if (CupView* v = view.get()) engine::Object::Destroy(v->gameObject());
    _cupViews.clear();
    const CupManager* cups = CupManager::Instance();
    engine::ui::ScrollRect* scroll = _scrollRect.get();
    engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
    // Without a manager or scroll content the list stays empty; a later OnInitialized event tries
    // again.
    if (!cups || !content) return;
    const auto& list = cups->Cups();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        CupView* view = engine::Object::Instantiate<CupView>(_cupViewTemplate, &content->transform());
        if (!view) continue;
        // The first child is drawn at the bottom: the last cup ends on top.
        view->transform().SetAsFirstSibling();
        view->SetCup(list[i], PlayersPercent(i, count));
        // Appended in cup order although the sibling order is reversed: UpdateView and
        // SelectCurrentCup look views up by cup index.
        _cupViews.emplace_back(view);
    }
    SelectCurrentCup(*cups);
}

void CupScreen::SelectCurrentCup(const CupManager& cups) {
    const int current = cups.CurrentCupIndex();
    engine::GameObject* marker = _playerProfileView.get();
    // With an index outside the list no view is selected, and the marker stays where it is.
    if (marker && current >= 0 && current < static_cast<int>(_cupViews.size()))
        if (CupView* view = _cupViews[current].get()) view->Select(*marker);
}

void CupScreen::UpdateView() {
    const CupManager* cups = CupManager::Instance();
    if (!cups) return;
    const auto& list = cups->Cups();
    // Stops at the shorter of the two lists, as the number of cups may differ from the number of
    // views built earlier.
    for (std::size_t i = 0; i < list.size() && i < _cupViews.size(); ++i)
        if (CupView* view = _cupViews[i].get()) view->UpdateCup(list[i]);
    SelectCurrentCup(*cups);
}

void CupScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    const CupManager* cups = CupManager::Instance();
    // False while no views exist and the index is 0 or more. A negative index passes, but the
    // calls below check for it themselves.
    if (cups && cups->CurrentCupIndex() < static_cast<int>(_cupViews.size())) {
        UpdateView();
        FocusOnCurrentCup();
    }
}

void CupScreen::OnOpened() {
    UIScreen::OnOpened();
    if (auto* camera = CameraController::Instance()) camera->SetCameraActive(true);
}

void CupScreen::FocusOnCurrentCup() {
    // Started on the UIManager, so the wait isn't run by this screen; without a UIManager the list
    // doesn't scroll.
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->StartRoutine(FocusAfterAFrame(this));
}

// Shows the screen without going through Open, so it neither refreshes the views nor scrolls to
// the current cup.
void CupScreen::OpenWithoutNavBar() {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(engine::Vector2(0.0f));
    if (engine::ui::CanvasGroup* group = CanvasGroup()) engine::ui::TweenFade(*group, 1.0f, 0.25f);
}

void CupScreen::OnBack() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
}
