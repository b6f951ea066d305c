#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "race/PlayerProfile.h"

class SharksManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Camera;
}  // namespace engine::render

namespace Trevant::Features::EliminationRace {

class EliminationRaceManager;
class EliminationRacePlayerSpot;

// The round's finish scenery: every racer of the round floats at its numbered spot in finish
// order while shark fins circle; the eliminated ones sink one by one from the last place up as the
// remaining counter runs down to the target, the camera moves to the player's spot when he
// qualified, and the round's screen then shows its score and buttons.
class EliminationRaceEnvironmentManager : public engine::Component {
public:
    static constexpr float ZoomDuration = 0.5f;
    static constexpr float WaitBeforeZoom = 0.5f;

    engine::Ref<engine::render::Camera> myCamera;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Transform> cameraContainer;
    engine::Ref<SharksManager> sharksManager;
    // The pause after every racer appears is twice this.
    float fakeWaitForQualificationDuration = 0.01f;
    // The pause before each racer sinks; twice this after the last one.
    float eliminationDuration = 0.025f;
    // In finish order: index 0 is the first place.
    std::vector<engine::Ref<EliminationRacePlayerSpot>> eliminationRacePlayerSpots;
    engine::Ref<EliminationRaceManager> eliminationRaceManager;
    engine::Vector3 cameraOriginalPosition{0.0f};

    bool IsShowing() const;

    void Show(int mainPlayerPosition);
    void Hide();
    void ClearAllSpots();
    void Show(int spotIndex, const std::shared_ptr<PlayerProfile>& playerProfile, bool isMainPlayer, bool isQualified,
              bool PlaySoundAndHaptic);
    // Names fade and the fins dive; with a target the camera glides to it before `callback`.
    void DoCameraZoomIn(engine::Transform* target, std::function<void()> callback);
    void HideNames();
    void PlayQualifiedCharactersAnimation();

protected:
    void Start() override;

private:
    int SpotCount() const { return static_cast<int>(eliminationRacePlayerSpots.size()); }
    EliminationRacePlayerSpot* Spot(int index) const;
    engine::Component& Host();
    void StopSequence();
    engine::Routine WaitForQualificationEnd(int mainPlayerPosition);
    engine::Routine DoEliminationSequence(std::vector<std::shared_ptr<PlayerProfile>> players, int target,
                                          int mainPlayerPosition);

    bool _started = false;
    engine::RoutineHandle _sequence;
    // The poses draw from their own generator: a cosmetic draw must not shift the races after it.
    engine::RandomGenerator _poses{engine::Random::seed()};
};

}  // namespace Trevant::Features::EliminationRace
