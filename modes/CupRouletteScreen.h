#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/views/UIScreen.h"

class WorldConfiguration;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace Trevant::Features::CupRoulette {

class CupRouletteWidget;

// The world roulette: a strip of world tiles runs left to right, slows down and lands on the
// current cup's world before the cup's first race.
class CupRouletteScreen : public Trevant::UISystem::UIScreen {
public:
    // The worlds of the strip; events' and the neutral menu's worlds are left out.
    const WorldConfiguration* configuration = nullptr;
    engine::Ref<engine::Transform> widgetsParent;
    engine::Template widgetTemplate;
    engine::Ref<engine::GameObject> cupHudObject;
    engine::Ref<engine::GameObject> choosingCupTextObject;
    engine::Ref<engine::ui::RectTransform> rightBoundAnchor;
    engine::Ref<engine::Transform> topArrow;
    engine::Ref<engine::Transform> botArrow;
    engine::Ref<engine::GameObject> finalSelectionFxObject;
    std::vector<engine::Ref<CupRouletteWidget>> widgets;
    float marginBetweenWidgets = 100.0f;
    bool canRoulette = false;
    float rouletteTimer = 0.0f;
    float farLeftWidgetPositionX = std::numeric_limits<float>::max();
    float farRightWidgetPositionX = std::numeric_limits<float>::lowest();
    engine::Ref<CupRouletteWidget> leftMostWidget;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CupRouletteScreen>(); }

    // Spins the strip; `callback` (may be none) becomes the only completion handler, raised at the
    // end in the neutral presentation.
    void StartRoulette(const std::function<void()>& callback);
    // The tile of the current cup's world, else the first tile; null without tiles.
    CupRouletteWidget* GetCupIdToLoadWidget() const;
    // The world the last spin landed on; empty before.
    const std::string& LandedWorldId() const { return _landedWorldId; }
    // Makes the tiles (once).
    void BuildStrip();
    void LayOutWidgets();

protected:
    void Start() override;
    void Update() override;

private:
    void OnWidgetHasReachedTargetPosition(CupRouletteWidget& widget);
    void OnFinishingWidgetFinishedFinalMovement(CupRouletteWidget& widget);
    engine::Routine FinishRoutine();

    bool _built = false;
    std::string _landedWorldId;
    engine::Subscription _complete;
};

}  // namespace Trevant::Features::CupRoulette
