#pragma once

#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class BatchingParent;
class TubeSceneController;

// The scenery piece of a world's start or finish scene. It attaches itself to the loaded world
// when its scene starts, which places it at its end of the course; it may switch to the new look
// of the location, sets the scene's fog while it exists, and the start piece hides its content a
// few seconds into a race.
class EnvironmentController : public engine::Component {
public:
    // How long the start piece's content stays visible after the race starts.
    static constexpr float HideDelaySeconds = 3.0f;

    // The piece belongs at the course start, else at the finish.
    bool isStartEnvironment = false;
    std::vector<engine::Ref<engine::GameObject>> newLocations;
    std::vector<engine::Ref<engine::GameObject>> oldLocations;
    engine::Ref<engine::GameObject> locationColliders;
    bool useFogRuntime = false;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool fogEnabled = false;
    bool fogEnabledForNewLocation = false;
    bool prevFogEnabled = false;
    engine::Color prevFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float prevFogStart = 0.0f;
    float prevFogEnd = 300.0f;
    bool coroutineCanceled = false;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<BatchingParent>> _batches;

    const std::vector<engine::Ref<BatchingParent>>& Batches() const { return _batches; }

    void ApplyFog();
    void StorePreviousFog();
    void RestorePreviousFog();
    void HideEnvironment();
    void RestoreEnvironment();
    // Takes the tube's world position and rotation; without a tube it stays where it is.
    void SetPosition(const TubeSceneController* tubeSceneController);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine HideAfterDelay(engine::Ref<EnvironmentController> piece);
    void ApplyLocationLook();

    bool listening = false;
};
