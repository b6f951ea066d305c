/*
 * Scores racers who land on a ringed target and shows the ring labels while the camera is close.
 * Awake makes a priority-sorted copy of the rings and writes their scores on the labels, and Start
 * reads the height of the top from the mesh. CalculateScore relies on both, while Update keeps a
 * camera reference and hands it to CheckDistance.
 */
#include "course/ConcentricTarget.h"

#include <algorithm>
#include <string>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "screens/TargetModeScoreIndicator.h"
#include "ui/CameraUtils.h"

namespace {
float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}
}  // namespace

void ConcentricTarget::Awake() {
    orderedScoreRings = scoreRings;
    // Highest priority first, equal priorities in scoreRings order: 1, 5, 5 becomes 5, 5, 1 with
    // the fives unswapped. CalculateScore stops at the first match, so this order decides
    // overlaps.
    std::stable_sort(orderedScoreRings.begin(), orderedScoreRings.end(),
                     [](const ScoreRing& a, const ScoreRing& b) { return a.Priority > b.Priority; });
    for (const ScoreRing& ring : scoreRings)
        for (const auto& label : ring.Labels)
            if (label) label->SetText(std::to_string(ring.Score));
}

void ConcentricTarget::Start() {
    // Colliders join the physics world with their object, so the top is read on the first frame.
    if (const auto* mesh = GetComponentInChildren<engine::physics::MeshCollider>(true))
        topPositionY = mesh->bounds().max().y;
}

void ConcentricTarget::Update() {
    // Looks the camera up again whenever the reference is empty; without a camera the labels stay
    // as they are.
    if (!hasCamera || !mainCameraTransform) {
        engine::Transform* camera = nullptr;
        hasCamera = CameraUtils::TryGetMainCameraTransform(camera);
        mainCameraTransform = camera;
        if (!hasCamera) return;
    }
    CheckDistance(*mainCameraTransform);
}

void ConcentricTarget::CheckDistance(const engine::Transform& cameraTransform) {
    const bool near = HorizontalDistance(cameraTransform.position(), transform().position()) < hideDistance;
    for (const ScoreRing& ring : scoreRings)
        for (const auto& label : ring.Labels) {
            if (!label) continue;
            if (near) {
                label->Show();
            } else {
                label->Hide();
            }
        }
}

int ConcentricTarget::CalculateScore(const engine::GameObject& character, engine::Vector3& hitPosition) const {
    const engine::Vector3 from = character.transform().position();
    engine::physics::RaycastHit hit;
    if (character.CompareTag("character") && engine::physics::Physics::Raycast(from, engine::Vector3(0.0f, -1.0f, 0.0f), hit)) {
        const engine::Vector3 landing(hit.point.x, 0.0f, hit.point.z);
        const float scale = transform().lossyScale().x;
        for (const ScoreRing& ring : orderedScoreRings) {
            const engine::Vector3 centre = transform().TransformPoint(ring.LocalPosition);
            // The radius grows with the target: radius 2 at x scale 1.5 reaches 3 units.
            if (HorizontalDistance(centre, landing) <= scale * ring.Radius) {
                hitPosition = engine::Vector3(landing.x, topPositionY, landing.z);
                return ring.Score;
            }
        }
    }
    // Reached on a wrong tag, a ray that hits nothing or a landing outside every ring.
    hitPosition = engine::Vector3(from.x, topPositionY, from.z);
    return 1;
}
