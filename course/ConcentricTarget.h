#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace Marquel::UI::View {
class TargetModeScoreIndicator;
}

// A landing target of rings: a racer landing inside a ring scores that ring's points; the rings'
// labels show near the camera only.
class ConcentricTarget : public engine::Component {
public:
    struct ScoreRing {
        int Priority = 0;
        engine::Vector3 LocalPosition{0.0f};
        float Radius = 1.0f;  // in units of the target's x scale
        int Score = 1;
        std::vector<engine::Ref<Marquel::UI::View::TargetModeScoreIndicator>> Labels;
    };

    std::vector<ScoreRing> scoreRings;
    float hideDistance = 0.0f;
    std::vector<ScoreRing> orderedScoreRings;
    float topPositionY = 0.0f;
    bool hasCamera = false;
    engine::Ref<engine::Transform> mainCameraTransform;

    // The score of a racer's landing (1 outside every ring) and where it landed, at the target's top.
    int CalculateScore(const engine::GameObject& character, engine::Vector3& hitPosition) const;
    // Labels show while the camera is within hideDistance, measured horizontally.
    void CheckDistance(const engine::Transform& cameraTransform);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
