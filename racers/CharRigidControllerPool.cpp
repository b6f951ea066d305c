// The racer's dive into the finish pool: the splash, the sink below the surface, the swim and the
// rise to float at the surface.
#include "core/pools/FxManager.h"
#include "core/pools/NewVFXManager.h"
#include "course/PoolController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/PlayerController.h"
#include "racers/camera/CameraController.h"

namespace Controller {

using engine::Mathf;
using engine::Vector3;

namespace {

// A full dive takes 2 s of sinking, 0.3 s of swimming and 3 s of rising, about 5.3 s in all.
constexpr float SinkSeconds = 2.0f;
constexpr float SwimPause = 0.3f;
constexpr float RiseSeconds = 3.0f;
// Depth below the surface reached by the sink: an integer in [13, 15).
constexpr int SinkDepthMin = 13;
constexpr int SinkDepthEnd = 15;
constexpr float FloatBelowSurface = 0.1f;
constexpr float RiseForward = 10.0f;
constexpr float FloatPitch = -30.0f;

// Every link from the game to the water object may be missing. The caller passes the body's own
// height as fallback, so the dive is then measured from where the racer entered.
float PoolSurfaceHeight(float fallback) {
    const GameManager* game = GameManager::Instance();
    const PoolController* pool = game ? game->poolController.get() : nullptr;
    const engine::GameObject* water = pool ? pool->PoolWater.get() : nullptr;
    return water ? water->transform().position().y : fallback;
}

}  // namespace

void CharRigidController::ShowEffect(engine::GameObject* effect, bool show) {
    if (effect) effect->SetActive(show);
}

// Gravity, an earlier dive and the flight routine are all stopped first, because each of them
// would move the body against the positions the new dive writes.
void CharRigidController::PoolWaterEntered(bool shouldFloat) {
    useGravity = false;
    StopRoutine(poolDiveRoutine_.value);
    StopFlightControl();
    if (!shouldFloat || !isActiveAndEnabled()) return;
    const PlayerController* player = PlayerController::Instance();
    poolDiveRoutine_.value = StartRoutine(PoolDiveRoutine(player && player->isFinishedWithCollider));
}

engine::Routine CharRigidController::PoolDiveRoutine(bool finishedByCollider) {
    CharController* racer = charController.get();
    const bool isPlayer = racer && racer->IsPlayer();
    engine::Transform& body = transform();

    if (NewVFXManager::NewVFXEnabled()) {
        if (auto* fx = Managers::FxManager::Instance()) fx->ShowFxPoolJump(body.position());
        if (isPlayer)
            if (auto* camera = CameraController::Instance()) camera->SetFlyingFx(false);
    } else if (isPlayer && finishedByCollider && NewPoolWaterEffects.get()) {
        ShowEffect(NewPoolWaterEffects.get(), true);
    } else {
        ShowEffect(PoolWaterEffects.get(), true);
    }

    // The routine places the body itself from here on; speed left from the flight would carry it
    // on between those placements.
    if (auto* rigidbody = Rigidbody()) rigidbody->SetVelocity(Vector3(0.0f));
    Vector3 start = body.position();
    const float surface = PoolSurfaceHeight(start.y);
    Vector3 end = start + body.forward();
    // With the surface at height 5 and a drawn depth of 14, the sink ends at -9, one forward step
    // from the entry point.
    end.y = surface - static_cast<float>(engine::Random::Range(SinkDepthMin, SinkDepthEnd));
    const Vector3 startEuler = body.eulerAngles();
    for (float elapsed = 0.0f; elapsed / SinkSeconds < 1.0f;) {
        co_await engine::WaitForFixedUpdate{};
        elapsed += engine::Time::fixedDeltaTime();
        // The last step usually overshoots: 1.99 s plus a step of 0.02 s gives 2.01 s, a ratio of
        // 1.005, which is clamped so the body stops exactly at the end point.
        const float t = Mathf::Clamp01(elapsed / SinkSeconds);
        body.SetPosition(engine::Vec::Lerp(start, end, t));
        // LerpAngle takes the short way round, so an entry pitch of 350 degrees levels out through
        // 10 degrees instead of 350.
        body.SetEulerAngles(Vector3(Mathf::LerpAngle(startEuler.x, 0.0f, t), startEuler.y, startEuler.z));
    }

    if (CharController* diver = charController.get())
        if (auto* visual = diver->GetCharVisualController()) visual->CharacterAnimationSwim();
    co_await engine::WaitForSeconds(SwimPause);

    start = body.position();
    end = Vector3(start.x, surface - FloatBelowSurface, start.z);
    // The sink ended at pitch zero, so forward is level here and the 10 units do not change the
    // target height.
    if (!finishedByCollider) end += body.forward() * RiseForward;
    const Vector3 euler = body.eulerAngles();
    for (float elapsed = 0.0f; elapsed / RiseSeconds < 1.0f;) {
        co_await engine::WaitForFixedUpdate{};
        elapsed += engine::Time::fixedDeltaTime();
        const float t = elapsed / RiseSeconds;
        body.SetPosition(engine::Vec::Lerp(start, end, Mathf::Clamp01(PoolExitCurve.Evaluate(t))));
        // Tripling t finishes the tilt in the first third of the rise: -15 degrees after 0.5 s,
        // -30 after 1 s, then held.
        body.SetEulerAngles(Vector3(Mathf::Lerp(0.0f, FloatPitch, Mathf::Clamp01(3.0f * t)), euler.y, euler.z));
    }
    // The curve is template data and may end below 1, so the final position is set outright before
    // the racer is told that it left the water.
    body.SetPosition(end);
    if (CharController* swimmer = charController.get()) swimmer->PoolWaterExit();
    ShowEffect(PoolWaterExitEffects.get(), true);
}

}  // namespace Controller
