#pragma once

#include <memory>

#include "cards/CardData.h"
#include "cards/CardType.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

namespace engine {
class Transform;
}  // namespace engine
namespace engine::ui {
class ScrollGrid;
}  // namespace engine::ui
namespace Trevant::Common::View {
class TabBarView;
}  // namespace Trevant::Common::View
class CardOfferCardPackView;

namespace Trevant::Features::Cards {

class CardStatsView;

// The card collection while the skin shop is off: the characters, floaties and gliders in three
// pooled grids (tab index = card kind), sorted on each tab change or opening, the worn items'
// summed stats, the upgrade dots of the tabs and of the navigation bar, and the card-pack offer tile.
class CardScreen : public Trevant::UISystem::UIScreen {
public:
    engine::Ref<Trevant::Common::View::TabBarView> tabBarView;
    engine::Ref<CardStatsView> cumulativeStatsView;
    engine::Ref<engine::ui::ScrollGrid> charactersScrollRect;
    engine::Ref<engine::ui::ScrollGrid> floatiesScrollRect;
    engine::Ref<engine::ui::ScrollGrid> glidersScrollRect;
    engine::Ref<CardOfferCardPackView> offerCardPackView;

    // The camera on the showcase while the screen is open; the neutral main menu frames it lower.
    static constexpr float CameraFieldOfView = 70.0f;
    static constexpr float CameraFarClipPlane = 100.0f;
    static constexpr engine::Vector3 CameraLocalPosition{0.0f, 4.2f, -12.0f};
    static constexpr engine::Vector3 CameraLocalRotation{45.0f, 4.5f, 0.0f};
    static constexpr engine::Vector3 NeutralCameraLocalPosition{0.0f, 3.84f, -12.0f};
    static constexpr engine::Vector3 NeutralCameraLocalRotation{45.0f, 2.5f, 0.0f};
    // Leaving toward this navigation tab keeps the camera where it is.
    static constexpr int CameraStaysForTab = 2;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardScreen>(); }

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    // The grid of a kind; any other kind is logged and gives none.
    engine::ui::ScrollGrid* GetScrollRect(CardType type) const;
    void SortCards(CardType type);
    void FocusOnSelected(CardType type);
    void Focus();
    void UpdateNotifications();
    void UpdateCumulativeStats();
    // The offer tile slides in shortly after each opening while its feature is on, else it is hidden.
    void UpdateOfferCardPack();

    void OnTabActivated(int index);
    void OnCardUpdated(const std::shared_ptr<CardData>& card);
    void OnCardSelected(const std::shared_ptr<CardData>& card);
    // A tap on a locked card bounces the offer tile.
    void OnLockedCardClicked();
    void OnCurrencyBalanceChanged(CurrencyType type, int delta, engine::Transform* origin);
    void OnCoinsQuantityChanged() { UpdateNotifications(); }

    // The grid order: unlocked first; among unlocked, upgradable first, then the higher level;
    // then names in ordinal order. Negative when x comes first.
    static int CompareCards(const CardData& x, const CardData& y);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpCamera(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams);
    static engine::Routine SortAndFocus(engine::Ref<CardScreen> screen, int index);

    bool _subscribed = false;
};

}  // namespace Trevant::Features::Cards
