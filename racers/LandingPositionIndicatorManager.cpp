/*
 * Predicts where the player's racer will land and keeps the marker, path line and landing effects
 * on that spot. Status changes and race events set playerOutOfTube and isPlayerDie, and these two
 * flags steer the rest. With the new prediction, FixedUpdate walks the flight in small steps and
 * places the display itself. With the old one, FixedUpdate only refreshes landingPositionVelocity,
 * and Update casts a single ray along it. Update also scrolls the path's texture.
 */
#include "racers/LandingPositionIndicatorManager.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/runtime/Time.h"
#include "platform/spline/MeshGenerator.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

using Controller::CharacterStatus;
using engine::Vector3;

namespace {

// Fetched at each use, not stored, so the prediction and display choices are looked up anew at
// every step.
const auto& Record() { return FeatureManager::Configuration().LandingPositionIndicator.Config(); }

// A hit without an object is off the course; otherwise one matching tag is enough.
bool OnCourse(const engine::physics::RaycastHit& hit) {
    const engine::GameObject* go = hit.gameObject();
    if (!go) return false;
    return std::ranges::any_of(LandingPositionIndicatorManager::CourseTags,
                               [go](std::string_view tag) { return go->CompareTag(tag); });
}

// The caller passes the length because it may need it for the ray as well. Nearly zero vectors
// give a zero direction, which avoids dividing by zero.
Vector3 Direction(const Vector3& v, float length) { return length > 0.00001f ? v / length : Vector3(0.0f); }

}  // namespace

Controller::CharController* LandingPositionIndicatorManager::CharController() const {
    PlayerController* glue = PlayerController::Instance();
    return glue ? glue->characterController.get() : nullptr;
}

Controller::CharRigidController* LandingPositionIndicatorManager::CharRigidController() const {
    Controller::CharController* racer = CharController();
    return racer ? racer->GetCharRigidController() : nullptr;
}

bool LandingPositionIndicatorManager::NewPrediction() const { return Record().NewPrediction; }
bool LandingPositionIndicatorManager::DisplayAs3d() const { return Record().DisplayAs3dObject; }

void LandingPositionIndicatorManager::SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

engine::GameObject* LandingPositionIndicatorManager::LineObject() const {
    return lineRenderer ? &lineRenderer->gameObject() : nullptr;
}

bool LandingPositionIndicatorManager::IsShown() const {
    return landingPositionIndicatorTransform && landingPositionIndicatorTransform->gameObject().activeSelf();
}

// The active flag is written only on a change, since this is called at every physics step.
void LandingPositionIndicatorManager::ShowMarker(bool show) {
    if (landingPositionIndicatorTransform && IsShown() != show) landingPositionIndicatorTransform->gameObject().SetActive(show);
}

void LandingPositionIndicatorManager::Start() {
    // The walk keeps at most one point per LineSampleEvery steps plus the hit: no growth in flight.
    linePositions.reserve(PredictionSteps / LineSampleEvery + 2);
    // With the feature off nothing is subscribed, so playerOutOfTube keeps its initial false and
    // FixedUpdate keeps the display hidden.
    if (FeatureManager::Configuration().LandingPositionIndicator) {
        const auto& record = Record();
        auto& subs = subscriptions_.value;
        subs.push_back(EventBus::OnCharacterStatusChange->Subscribe(
            [this](Controller::CharController* racer, CharacterStatus last, CharacterStatus current) {
                OnCharacterStatusChange(racer, last, current);
            }));
        subs.push_back(EventBus::OnRaceStart->Subscribe([this] { ForceDisable(); }));
        subs.push_back(EventBus::OnDie->Subscribe([this] { ForceDisable(); }));
        subs.push_back(EventBus::OnFinishJumpStart->Subscribe([this] { ForceDisable(); }));
        subs.push_back(EventBus::OnEnterPool->Subscribe([this] { ForceDisable(); }));
        if (record.DisplayAs3dObject) subs.push_back(EventBus::OnReadyToRace->Subscribe([this] { OnReadyToRace(); }));
        SetShown(landingPositionShadowObject, record.DisplayAsShadow);
        SetShown(landingPosition3dObject, record.DisplayAs3dObject);
    }
    if (engine::GameObject* line = LineObject()) {
        line->SetActive(false);
        // A private copy, so the colour and scroll of this path touch no other user of the material.
        if (auto shared = lineRenderer->sharedMaterial()) lineRenderer->SetSharedMaterial(engine::render::Material::Copy(*shared));
    }
    ShowMarker(false);
}

// Clearing playerOutOfTube makes the next FixedUpdate hide the line and the effects too.
// isPlayerDie blocks the stepped walk until OnReadyToRace or a status other than OnTube clears it.
void LandingPositionIndicatorManager::ForceDisable() {
    ShowMarker(false);
    playerOutOfTube = false;
    isPlayerDie = true;
}

void LandingPositionIndicatorManager::OnReadyToRace() {
    // The prediction rays must see the water surfaces of the tubes.
    for (engine::GameObject* water : engine::GameObject::FindGameObjectsWithTag(TUBE_WATER_TAG)) {
        if (water->GetComponent<engine::physics::MeshCollider>()) continue;  // a later race: already added
        auto& collider = water->AddComponent<engine::physics::MeshCollider>();
        if (auto* generator = water->GetComponent<engine::spline::MeshGenerator>())
            collider.SetSharedMesh(generator->collisionMesh());
    }
    isPlayerDie = false;
}

void LandingPositionIndicatorManager::OnCharacterStatusChange(Controller::CharController* racer, CharacterStatus,
                                                              CharacterStatus currentStatus) {
    // Other racers are ignored. The null test has to come first: without a player CharController()
    // is null as well, and a null racer would compare equal to it.
    if (!racer || racer != CharController()) return;
    // Every status except OnTube counts as being out of the tube, so a change between two such
    // statuses keeps the prediction running.
    if (currentStatus != CharacterStatus::OnTube) {
        ShowMarker(true);
        playerOutOfTube = true;
        isPlayerDie = false;
    } else {
        ShowMarker(false);
        playerOutOfTube = false;
    }
}

void LandingPositionIndicatorManager::FixedUpdate() {
    // Hiding is repeated at each step on the tube, so the flag alone is enough to switch the whole
    // display off.
    if (!playerOutOfTube) {
        SetShown(landingPositionGreenVfx, false);
        SetShown(landingPositionRedVfx, false);
        ShowMarker(false);
        if (engine::GameObject* line = LineObject()) line->SetActive(false);
        return;
    }
    Controller::CharRigidController* body = CharRigidController();
    if (!body) return;
    // If the body cannot predict or the player is marked dead, the new prediction leaves the
    // display where it is and only the velocity is refreshed.
    if (body->CanPredict() && !isPlayerDie && NewPrediction()) {
        const engine::physics::Rigidbody* rigidbody = body->Rigidbody();
        if (!rigidbody) return;
        // The walk starts afresh from the body's present state at each physics step, so the spot
        // follows changes of course in flight.
        const Vector3 spot = PredictLandingPosition(rigidbody->position(), rigidbody->velocity(), PredictionSteps,
                                                    PredictionTimeStep, layerMaskToDetect);
        SetLandingPositionIndicatorPositionOnRaycastHit(spot);
    } else {
        UpdateTrajectory();
    }
}

void LandingPositionIndicatorManager::UpdateTrajectory() {
    const Controller::CharRigidController* body = CharRigidController();
    const engine::physics::Rigidbody* rigidbody = body ? body->Rigidbody() : nullptr;
    if (!rigidbody) return;
    // The velocity is copied anew each time, so the added fall does not build up. With the default
    // values and a delta time of 0.02 s, y changes by -9.8 * 0.02 * 50 = -9.8: a body moving at
    // (10, 0, 0) gives (10, -9.8, 0), a ray about 44 degrees downwards.
    landingPositionVelocity = rigidbody->velocity();
    landingPositionVelocity.y += gravity * engine::Time::deltaTime() * gravitationalAccelerationFactor;
}

void LandingPositionIndicatorManager::Update() {
    if (!playerOutOfTube) return;
    // The old prediction is placed once per frame here; the new one has already been placed by
    // FixedUpdate.
    if (!NewPrediction()) SetLandingPositionIndicatorPositionOnRaycastHit();
    if (!lineRenderer) return;
    const auto material = lineRenderer->sharedMaterial();
    if (!material) return;
    const int frame = engine::Time::frameCount();
    engine::GameObject* line = LineObject();
    // The first instance with a visible line to get here in a frame advances the shared offset;
    // the frame number stops the others from adding to it. A delta time of 0.02 s moves it by
    // -0.06.
    if (frame != *lastUpdateFrame && line && line->activeSelf()) {
        lastUpdateFrame = frame;
        textureOffset = material->mainTextureOffset() + engine::Vector2(-3.0f * engine::Time::deltaTime(), 0.0f);
    }
    // Written outside the check, so an instance that did not advance the offset still shows the
    // shared value.
    material->SetMainTextureOffset(*textureOffset);
}

// A straight ray stands in for the curved flight. If it meets nothing within the maximum distance,
// the marker is hidden instead of being left on an old spot.
void LandingPositionIndicatorManager::SetLandingPositionIndicatorPositionOnRaycastHit() {
    const Controller::CharRigidController* body = CharRigidController();
    const engine::physics::Rigidbody* rigidbody = body ? body->Rigidbody() : nullptr;
    if (!rigidbody) return;
    const Vector3 dir = Direction(landingPositionVelocity, engine::Vec::Magnitude(landingPositionVelocity));
    engine::physics::RaycastHit hit;
    if (engine::physics::Physics::Raycast(rigidbody->position(), dir, hit, landingTrajectoryRayMaxDistance,
                                          layerMaskToDetect)) {
        ShowMarker(true);
        if (landingPositionIndicatorTransform) landingPositionIndicatorTransform->SetPosition(hit.point);
    } else {
        ShowMarker(false);
    }
}

// Moves a point along the flight and casts a ray over each step until something is hit. The first
// hit is the landing spot, and its tag decides correctLanding. The results in linePositions and
// correctLanding belong to the latest call only, so the display must be placed before the next
// walk.
Vector3 LandingPositionIndicatorManager::PredictLandingPosition(const Vector3& startPosition,
                                                                const Vector3& startVelocity, int maxSteps,
                                                                float timeStep, int groundMask) {
    linePositions.clear();
    Vector3 p = startPosition;
    Vector3 v = startVelocity;
    for (int i = 0; i < maxSteps; ++i) {
        // Points are kept at i = 1, 12, 24 and so on up to 288. Over 300 steps that is 25 points,
        // and the hit makes 26, within the 27 reserved in Start. The start position itself is not
        // kept.
        if (i == 1 || (i > 0 && i % LineSampleEvery == 0)) linePositions.push_back(p);
        // Gravity changes the speed before the move, so the first step already falls: from level
        // flight, v.y becomes -7.7 * 0.025 = -0.1925 and the point drops about 0.0048.
        v.y -= PredictionGravity * timeStep;
        const Vector3 next(p.x + v.x * timeStep, p.y + v.y * timeStep, p.z + v.z * timeStep);
        const Vector3 seg = next - p;
        const float len = engine::Vec::Magnitude(seg);
        engine::physics::RaycastHit hit;
        // Each ray spans one step only, so a collider crossed between two samples is still found.
        if (engine::physics::Physics::Raycast(p, Direction(seg, len), hit, len, groundMask)) {
            correctLanding = OnCourse(hit);
            // The hit closes the line exactly at the landing spot, even between two samples.
            linePositions.push_back(hit.point);
            return hit.point;
        }
        p = next;
    }
    // With no hit in all steps the last point reached is returned and counts as a bad landing.
    correctLanding = false;
    return p;
}

void LandingPositionIndicatorManager::SetLandingPositionIndicatorPositionOnRaycastHit(const Vector3& position) {
    ShowMarker(true);
    // The plain look needs only the marker moved; the line, its colour and the two effects belong
    // to the 3D look.
    if (!DisplayAs3d()) {
        if (landingPositionIndicatorTransform) landingPositionIndicatorTransform->SetPosition(position);
        return;
    }
    if (engine::GameObject* line = LineObject()) {
        line->SetActive(true);
        // The count is set before the points so that each index exists, and a shorter path drops
        // the tail of a longer one before it.
        lineRenderer->SetPositionCount(static_cast<int>(linePositions.size()));
        for (std::size_t i = 0; i < linePositions.size(); ++i)
            lineRenderer->SetPosition(static_cast<int>(i), linePositions[i]);
        // This is the copy made in Start, so the green or red stays with this line.
        if (auto material = lineRenderer->sharedMaterial())
            material->SetColor(correctLanding ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // Both effects are moved before either is switched, so the one that comes on appears at the
    // new spot. Exactly one of the two is then asked to show.
    for (const auto* vfx : {&landingPositionGreenVfx, &landingPositionRedVfx})
        if (*vfx) (*vfx)->transform().SetPosition(position);
    SetShown(landingPositionGreenVfx, correctLanding);
    SetShown(landingPositionRedVfx, !correctLanding);
}
