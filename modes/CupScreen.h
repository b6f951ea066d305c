#pragma once

#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "ui/views/UIScreen.h"

class CupData;
class CupManager;
class CupView;

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

// Every cup of the career, the first at the bottom and the last at the top, each with the share of
// players that reached it and the player's marker on the current one.
class CupScreen : public Trevant::UISystem::UIScreen {
public:
    // The share of players shown on the first and on the last cup.
    static constexpr float FirstCupShare = 0.70f;
    static constexpr float LastCupShare = 0.01f;

    std::vector<engine::Ref<CupView>> _cupViews;
    engine::Template _cupViewTemplate;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _playerProfileView;
    engine::Ref<engine::ui::Button> _backButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CupScreen>(); }

    // Percent of players shown on cup `index` of `count`: from 70 on the first down to 1 on the
    // last, rounded half to even. A single cup is reached by everyone: 100.
    static int PlayersPercent(int index, int count);

    void Initialize();
    void UpdateView();
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void OnOpened() override;
    void FocusOnCurrentCup();
    void OpenWithoutNavBar();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCupEvent(CupData&) { UpdateView(); }
    // The current cup's view takes the player's marker and its play button.
    void SelectCurrentCup(const CupManager& cups);
    void OnBack();

    engine::Subscription _back;
};
