/*
 * Moves one racer's physics body: kinematic on the tube, under hand-added gravity after a jump,
 * and steered by a per-step routine in controlled flight. Jump records the launch velocity,
 * StartFlightControl begins the routine that can take its speed from it, and StickToTube ends the
 * flight and makes the body kinematic again. The glider methods change factors that the flight
 * steps read on each pass. Trigger callbacks sort contacts by tag and pass them to the racer, the
 * player or a manager, while air rings and a bot's game over run short routines of their own.
 */
#include "racers/CharRigidController.h"

#include <cmath>

#include "core/features/FeatureManager.h"
#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/SFXAudioType.h"
#include "course/AirRingController.h"
#include "course/ICollectable.h"
#include "course/LevelManager.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/CollectToWinEventCollectibleController.h"
#include "events/CollectToWinEventManager.h"
#include "core/utils/DataFile.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/storage/DataFolder.h"
#include "powerups/PowerUpsManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/SmartBotController.h"
#include "racers/CharController.h"
#include "racers/CharVisualController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/camera/CameraController.h"
#include "racers/HumanoidController.h"
#include "racers/JumpController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/RacerRecords.h"

namespace Controller {

using engine::Mathf;
using engine::Vector3;

// ---- designer values ----

CharRigidSettings CharRigidSettings::Parse(std::string_view text, std::string_view source) {
    // Starts from a default record, so text that fails the check still yields a complete set of
    // values.
    CharRigidSettings settings;
    engine::json::Value document;
    if (!Trevant::Common::Utils::CheckDataText("CharRigidController", source, text, document)) return settings;
    const engine::json::ReadResult result = engine::json::Json::FromDocument(document, settings);
    if (result.IsError())
        engine::Log::Error("CharRigidController: " + std::string(source) + " is not a valid body record (" +
                           result.message + "); the body keeps its defaults.");
    return settings;
}

CharRigidSettings CharRigidSettings::Load() {
    const auto text = engine::storage::DataFolder::App().ReadText(DataFile);
    if (!text) {
        engine::Log::Error("CharRigidController: " + std::string(DataFile) +
                           " is missing from the data folder; the body keeps its defaults.");
        return {};
    }
    return Parse(*text, DataFile);
}

// The flight and steering methods read these fields at each use, so values applied in mid-flight
// count from the next step on.
void CharRigidController::Apply(const CharRigidSettings& settings) {
    GravityForce = settings.GravityForce;
    ForwardSpeed = settings.ForwardSpeed;
    trampJumpSensitivity = settings.trampJumpSensitivity;
    AirControlSensitivity = settings.AirControlSensitivity;
}

// ---- body states ----

engine::physics::Rigidbody* CharRigidController::Rigidbody() const {
    // Falls back to a component lookup when no body is assigned. The result can still be null, so
    // callers test it before use.
    if (auto* body = rb.get()) return body;
    return GetComponent<engine::physics::Rigidbody>();
}

void CharRigidController::Awake() {
    // The flight steps ask for the body several times a step, and the lookup scans the object's
    // components: the one found stands in for an unassigned body from here on.
    if (!rb) rb = GetComponent<engine::physics::Rigidbody>();
    // All gravity comes from this component.
    if (auto* body = Rigidbody()) body->SetUseGravity(false);
}

// Puts the body at rest with its effects off. Clearing isAirBoosting lets a running air boost
// leave its loop when it next resumes, which is where the camera particles are stopped.
void CharRigidController::Init() {
    frozen = false;
    doGlider = false;
    SetBumpTrail(false);
    isAirBoosting = false;
    for (engine::GameObject* effect : {PoolWaterEffects.get(), NewPoolWaterEffects.get(), PoolWaterExitEffects.get()})
        ShowEffect(effect, false);
    StopRoutine(poolDiveRoutine_.value);
    StopFlightControl();
    if (PowerUpsManager::IsV2()) electricParticle = electricParticleV2.get();
    if (auto* body = Rigidbody()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        body->SetVelocity(Vector3(0.0f));
    }
}

// Velocity and drag are cleared while the body is still dynamic; drag left over from gliding would
// slow the next jump. With useGravity off and the flight routine stopped, nothing here drives the
// body until it is launched again.
void CharRigidController::StickToTube() {
    if (auto* body = Rigidbody()) {
        if (!body->isKinematic()) {
            body->SetVelocity(Vector3(0.0f));
            body->SetDrag(0.0f);
        }
        body->SetIsKinematic(true);
    }
    GlideControlGravity = 0.0f;
    useGravity = false;
    StopFlightControl();
    if (RacerRecords::MiscImprovements().AlternateFlightRotation && isActiveAndEnabled()) {
        StopRoutine(realignRoutine_.value);
        realignRoutine_.value = StartRoutine(RealignRoutine());
    }
}

void CharRigidController::Stop() {
    auto* body = Rigidbody();
    if (!body) return;
    if (!body->isKinematic()) body->SetVelocity(Vector3(0.0f));
    body->SetIsKinematic(true);
}

void CharRigidController::Freeze() {
    if (frozen) return;
    frozen = true;
    Stop();
    if (auto* body = Rigidbody()) backupVel = body->velocity();
}

void CharRigidController::UnFreeze() {
    if (!frozen) return;
    frozen = false;
    if (auto* body = Rigidbody()) {
        body->SetIsKinematic(false);
        body->SetVelocity(backupVel);
    }
}

// Launches the body and undoes what a glide left behind: both glider factors return to 1 and, with
// alternate flight on, the pedal time is refilled. Call it before StartFlightControl, whose
// routine can take its horizontal speed from JumpStartVelocity.
void CharRigidController::Jump(const Vector3& v) {
    if (auto* body = Rigidbody()) {
        body->SetIsKinematic(false);
        body->SetMass(1.0f);
        body->SetVelocity(v);
    }
    useGravity = true;
    JumpStartVelocity = v;
    GliderGravity = 1.0f;
    GliderForwardSpeed = 1.0f;
    const MiscImprovementsConfig& misc = RacerRecords::MiscImprovements();
    if (misc.ActivateAlternateFlight) _inAirGas = misc.AlternateFlightGasTime;
}

void CharRigidController::JumpFollowPlayer(const Vector3& v) {
    // A NaN on x or z becomes 0, because it would otherwise spread into the body's motion and into
    // the flight speed derived from the launch.
    const Vector3 launch(std::isnan(v.x) ? 0.0f : v.x, v.y, std::isnan(v.z) ? 0.0f : v.z);
    if (auto* body = Rigidbody()) {
        body->SetIsKinematic(false);
        // The mass also sets how fast the jump falls, see FixedUpdate: at 1.3 the pull is 1.3
        // times that of a body launched by Jump under the same flags.
        body->SetMass(1.3f);
        body->SetVelocity(launch);
    }
    useGravity = true;
    JumpStartVelocity = launch;
}

void CharRigidController::FixedUpdate() {
    // Applies between a jump and the next landing or controlled flight, both of which switch
    // useGravity off.
    if (!useGravity) return;
    auto* body = Rigidbody();
    if (!body || body->isKinematic()) return;
    const float mass = body->mass();
    // Force mode divides by the mass, so one factor cancels and the other scales the acceleration:
    // mass 1.3 gives 1.3 times gravity, or 1.95 times with the 1.5 below.
    Vector3 force = engine::physics::Physics::gravity() * mass * mass;
    CharController* racer = charController.get();
    if (FeatureManager::Configuration().HybridMeta && racer && !racer->IsFinishJump()) force *= 1.5f;
    body->AddForce(force, engine::physics::ForceMode::Force);
}

// ---- flight ----

// What the flight reads once at its start: the records are fixed for the run.
struct CharRigidController::FlightSetup {
    bool alternate = false;
    bool alternateRotation = false;
    float gasTime = 0.0f;
    bool isPlayer = false;
    bool isBot = false;
    // The smart-bot driver of a bot, which may choose to fly along with the player.
    engine::Ref<SmartBotController> smartBot;
};

// With release-to-fly on, the factor comes from the jump meter, otherwise from the designer value.
// The flight steps ask for it each time, so a change in the meter takes effect in mid-flight.
float CharRigidController::GetForwardSpeed() const {
    CharController* racer = charController.get();
    JumpController* meter = _jumpController.get();
    if (racer && meter && racer->IsReleaseToFlyEnabled()) return meter->ForwardSpeed;
    return ForwardSpeed;
}

// Stopping first keeps it to one flight routine per body. On an inactive component the old flight
// ends and no new one starts.
void CharRigidController::StartFlightControl() {
    StopFlightControl();
    if (!isActiveAndEnabled()) return;
    flightRoutine_.value = StartRoutine(FlightRoutine());
}

// Can be called with no flight running; the effects and canPredict are reset either way.
void CharRigidController::StopFlightControl() {
    if (flightRoutine_.value.IsRunning()) StopRoutine(flightRoutine_.value);
    flightRoutine_.value = {};
    if (auto* fx = flyPedalFX.get()) fx->SetActive(false);
    if (auto* fx = flyFallFX.get()) fx->SetActive(false);
    canPredict = false;
}

engine::Routine CharRigidController::FlightRoutine() {
    FlightSetup setup;
    const MiscImprovementsConfig& misc = RacerRecords::MiscImprovements();
    setup.alternate = misc.ActivateAlternateFlight;
    setup.alternateRotation = misc.AlternateFlightRotation;
    setup.gasTime = misc.AlternateFlightGasTime;
    CharController* racer = charController.get();
    setup.isPlayer = racer && racer->IsPlayer();
    setup.isBot = racer && !racer->IsPlayer();
    if (setup.isBot) setup.smartBot = GetComponentInParent<SmartBotController>();

    canPredict = false;
    const Cameras::CameraPositionRemoteConfig& camera = RacerRecords::Camera();
    // The fallback leaves the vertical part of the launch out: (3, 5, 4) gives a speed of 5. With
    // the new flying control the configured speed is used, however hard the racer was launched.
    startSpeed = camera.NewFlyingControlEnabled
                     ? camera.FlyingSpeed
                     : std::sqrt(JumpStartVelocity.x * JumpStartVelocity.x + JumpStartVelocity.z * JumpStartVelocity.z);
    // The flight steps add the vertical pull themselves; with this left on, FixedUpdate would add
    // gravity a second time.
    useGravity = false;
    previousVelocity_ = Vector3(0.0f);
    // The realign routine writes the same visual angles as the propeller tilt, so the two must not
    // run together.
    if (realignRoutine_.value.IsRunning()) StopRoutine(realignRoutine_.value);
    propellerTilted_ = false;
    spin_ = 0.0f;
    // Stays empty for the player, or when no player body is found, which turns off both the side
    // offset and flying along.
    playerBody_.reset();
    if (setup.isBot)
        if (auto* player = PlayerController::Instance())
            if (auto* playerRacer = player->characterController.get())
                if (auto* playerBody = playerRacer->GetCharRigidController()) playerBody_ = playerBody->Rigidbody();

    while (true) {
        // The first velocity write waits for the next physics step, so glider factors set right
        // after the start already count in it.
        co_await engine::WaitForFixedUpdate{};
        const float dt = engine::Time::fixedDeltaTime();
        if (setup.alternate)
            AlternateFlightStep(setup, dt);
        else
            StandardFlightStep(setup, dt);
    }
}

// Forward direction flattened to the ground and scaled to length 1, so pitching the body does not
// slow it. The last result is reused while the rotation is bit for bit the same. A body pointing
// almost straight up or down yields zero, which leaves it no horizontal speed for that step.
Vector3 CharRigidController::Heading(const engine::physics::Rigidbody& body) {
    const engine::Quaternion rotation = body.rotation();
    HeadingReading& reading = heading_;
    if (reading.valid && engine::Bits::Same(rotation, reading.rotation)) return reading.heading;
    Vector3 f = rotation * engine::Vec::forward;
    f.y = 0.0f;
    const float length = engine::Vec::Magnitude(f);
    reading = {rotation, length < 1e-5f ? Vector3(0.0f) : f / length, true};
    return reading.heading;
}

void CharRigidController::StandardFlightStep(const FlightSetup& setup, float dt) {
    auto* body = Rigidbody();
    if (!body || body->isKinematic()) return;
    CharController* racer = charController.get();
    const Vector3 f = Heading(*body);
    // Built afresh on each step, so it does not accumulate: a start speed of 5, a forward speed of
    // 1 and a glider factor of 2 give 10 every time. Other changes to the horizontal velocity
    // since the last step are overwritten.
    const float h = startSpeed * GetForwardSpeed() * GliderForwardSpeed;
    const float modifier = racer ? racer->FlyForwardModifier() : 1.0f;
    // Unlike the horizontal speed, the vertical one carries over from the body. The two gravity
    // factors are summed first, so 0.5 from the glider and 0 from the control give half the pull.
    // The clamp limits climbing and falling alike.
    const float vy = Mathf::Clamp(body->velocity().y + (GliderGravity + GlideControlGravity) * GravityForce * dt,
                                  -_velocityLimitY, _velocityLimitY);
    body->SetVelocity(Vector3(f.x * h, vy, f.z * h * modifier));

    if (setup.isPlayer) {
        // Turns on at the first step whose vertical speed is below that of the step before, and
        // stays on until the flight is stopped or restarted. A zero previousVelocity_ means there
        // is no earlier step to compare with.
        if (engine::Vec::SqrMagnitude(previousVelocity_) > 0.0f && previousVelocity_.y > vy && !canPredict)
            canPredict = true;
        previousVelocity_ = body->velocity();
    }
    if (!setup.isBot) return;
    // Runs before the test for flying along, so an offset is already in place when the bot joins
    // the player.
    UpdateSideOffset();
    // A bot flying along with the player is carried at the player's velocity, off to its side.
    const SmartBotController* smart = setup.smartBot.get();
    const engine::physics::Rigidbody* player = playerBody_.get();
    if (!smart || !player || !smart->IsJumpingWithPlayer()) return;
    const Vector3 v = player->velocity() + velocityOffset;
    body->SetVelocity(v);
    const Vector3 flat(v.x, 0.0f, v.z);
    // Without horizontal speed there is no direction to face, so the rotation is kept.
    if (engine::Vec::SqrMagnitude(flat) > 1e-10f) body->SetRotation(engine::Quat::LookRotation(engine::Vec::Normalize(flat)));
}

void CharRigidController::UpdateSideOffset() {
    auto* body = Rigidbody();
    auto* player = playerBody_.get();
    if (!body || !player) return;
    const float now = engine::Time::time();
    if (now - lastVelocityCopyTime >= updateVelocityTime) {
        const Vector3 playerRight = player->rotation() * engine::Vec::right;
        // Signed distance along the player's right. Past 30 units the draw pushes one way: at 35,
        // r lies between -20 and 0, at -35 between 0 and 20. Closer in, it is a small drift to
        // either side.
        const float s = engine::Vec::Dot(body->position() - player->position(), playerRight);
        float r;
        if (s > 30.0f)
            r = engine::Random::Range(-20.0f, 0.0f);
        else if (s < -30.0f)
            r = engine::Random::Range(0.0f, 20.0f);
        else
            r = engine::Random::Range(-4.0f, 4.0f);
        // Taken along the bot's own right, so the push leads back to the player as long as both
        // face roughly the same way.
        newVelocityOffset = (body->rotation() * engine::Vec::right) * r;
        lastVelocityCopyTime = now;
        updateVelocityTime = engine::Random::Range(0.25f, 0.5f);
    }
    // The factor is the time since the draw over 0.1 seconds, so 0.5 after 0.05 seconds. It works
    // on the offset already reached, which eases the bot over instead of making it jump sideways.
    velocityOffset = engine::Vec::Lerp(velocityOffset, newVelocityOffset, (now - lastVelocityCopyTime) / 0.1f);
}

void CharRigidController::AlternateFlightStep(const FlightSetup& setup, float dt) {
    auto* body = Rigidbody();
    CharController* racer = charController.get();
    engine::Transform* visual = racer ? racer->CharVisualContainer.get() : nullptr;
    const float frame = engine::Time::deltaTime();
    float vy = body ? body->velocity().y : 0.0f;
    float b = 0.0f;
    const CharVisualController* facade = racer ? racer->GetCharVisualController() : nullptr;
    HumanoidController* humanoid = facade ? facade->humanoidController.get() : nullptr;
    if (propellInAir && _inAirGas > 0.0f) {
        // A pulse between 0 and 1 driven by the pedal time left. With 2 seconds left c is 0, for a
        // pitch of -10 and a fall speed of 3; at its peak of 1 they are -35 and 5.
        const float c = std::fabs(std::sin((2.0f - _inAirGas) * 8.0f));
        _inAirGas -= frame;
        if (humanoid) humanoid->SetFallSpeedMult(c * 2.0f + 3.0f);
        if (visual) {
            const Vector3 e = visual->localEulerAngles();
            spin_ += 100.0f * frame;
            visual->SetLocalEulerAngles(Vector3(c * -25.0f - 10.0f, setup.alternateRotation ? spin_ : e.y, e.z));
            propellerTilted_ = true;
        }
        if (auto* fx = flyPedalFX.get()) fx->SetActive(true);
        if (auto* fx = flyFallFX.get()) fx->SetActive(false);
        // Share of the pedal time left: 0.5 of 2 seconds shows 0.25. A gas time of 0 shows an
        // empty gauge instead of dividing by zero.
        if (auto* gauge = flyPedalGauge.get())
            gauge->SetFillAmount(setup.gasTime > 0.0f ? _inAirGas / setup.gasTime : 0.0f);
        // Once 11 * GravityForce is added in the velocity write below, just -c remains, so
        // pedalling replaces gravity with a slight sink. With c at 1, gravity factors summing to 1
        // and a step of 0.02 seconds, vy drops by 0.02.
        b = -11.0f * GravityForce - c;
        // Pedalling ends a fall at once but keeps the speed of a climb.
        vy = std::max(vy, 0.0f);
    } else {
        if (humanoid) humanoid->SetFallSpeedMult(1.0f);
        // The visual is left alone until pedalling has tilted it in this flight. After that the
        // pitch snaps level and, with alternate rotation, the yaw eases toward 180 degrees.
        if (visual && propellerTilted_) {
            const Vector3 e = visual->localEulerAngles();
            const float yaw = setup.alternateRotation ? Mathf::LerpAngle(e.y, 180.0f, frame * 3.0f) : e.y;
            visual->SetLocalEulerAngles(Vector3(0.0f, yaw, e.z));
        }
        if (auto* fx = flyPedalFX.get()) fx->SetActive(false);
        if (auto* fx = flyFallFX.get()) fx->SetActive(true);
    }
    // Effects, visual and pedal time are updated even without a dynamic body; the velocity below
    // needs one.
    if (!body || body->isKinematic()) return;
    const Vector3 f = Heading(*body);
    const float h = startSpeed * GetForwardSpeed() * GliderForwardSpeed;
    const float modifier = racer ? racer->FlyForwardModifier() : 1.0f;
    body->SetVelocity(Vector3(f.x * h, vy + dt * (GliderGravity + GlideControlGravity) * (b + 11.0f * GravityForce),
                              f.z * h * modifier));
}

engine::Routine CharRigidController::RealignRoutine() {
    CharController* racer = charController.get();
    engine::Transform* visual = racer ? racer->CharVisualContainer.get() : nullptr;
    if (!visual) co_return;
    const Vector3 e = visual->localEulerAngles();
    float y = e.y;
    const float roll = e.z;
    while (std::fabs(y) > 0.1f) {
        y -= y * std::min(engine::Time::deltaTime(), 1.0f);
        visual->SetLocalEulerAngles(Vector3(0.0f, y, roll));
        co_await engine::NextFrame{};
    }
}

// ---- steering and glider ----

void CharRigidController::AirControl(float rot, float tilt) {
    auto* body = Rigidbody();
    if (!body) return;
    const Vector3 e = engine::Quat::ToEuler(body->rotation());
    // Maps the yaw to the range -180 to 180, so 350 becomes -10.
    const float yaw = e.y > 180.0f ? e.y - 360.0f : e.y;
    // rot is added to the current yaw, while tilt replaces the roll outright, so repeated calls
    // build up the turn but not the lean.
    body->SetRotation(engine::Quat::Euler(e.x, yaw + AirControlSensitivity * rot, tilt));
}

void CharRigidController::ControlInTrampAir(float rot) {
    auto* body = Rigidbody();
    if (!body) return;
    // Adds to the velocity on each call, so held steering builds up sideways speed. A running
    // flight step would overwrite the horizontal part.
    body->SetVelocity(body->velocity() + (body->rotation() * engine::Vec::right) * (trampJumpSensitivity * rot));
}

// Begins the glide at a sink rate of 1, whether the body was climbing or falling, with the
// glider's gravity factor halved and its forward factor raised. Call it after Jump, which sets
// both factors back to 1.
void CharRigidController::GliderPhysics() {
    if (auto* body = Rigidbody()) {
        const Vector3 v = body->velocity();
        body->SetVelocity(Vector3(v.x, -1.0f, v.z));
    }
    GliderGravity = 0.5f;
    const RaceManager* race = RaceManager::Instance();
    const bool shorter = RacerRecords::General().UseShorterLevels && race && race->RaceNumber() == 1;
    GliderForwardSpeed = shorter ? 1.3f : 2.0f;
}

void CharRigidController::ChangeGlideControlGravity(float gravity) {
    if (auto* body = Rigidbody()) {
        // Compares with the value from the previous call, which is why GlideControlGravity is
        // stored last. An equal or lower gravity builds up drag by 0.1 per call below the limit,
        // and a higher one clears it.
        if (gravity <= GlideControlGravity && body->drag() < GlideMaxDrag)
            body->SetDrag(body->drag() + 0.1f);
        else
            body->SetDrag(0.0f);
    }
    GlideControlGravity = gravity;
}

// Applies the x scale to the whole sphere, so it expects a uniform local scale: radius 0.5 at
// scale 2 gives 1. Without a collider the radius is 0.
float CharRigidController::GetCharRadius() const {
    auto* sphere = sphereCollider.get();
    return sphere ? sphere->radius() * sphere->transform().localScale().x : 0.0f;
}

// ---- contacts ----

void CharRigidController::BumpSpark(const Vector3& pos) {
    if (auto* container = BumpSparkContainer.get()) container->SetPosition(pos);
    if (auto* spark = bumpSpark.get()) {
        // Switched off first because activating an object that is already active changes nothing;
        // this way a second bump in quick succession shows its own spark.
        spark->SetActive(false);
        spark->SetActive(true);
    }
}

void CharRigidController::SetBumpTrail(bool on) {
    bumpTrailOn = on;
    if (auto* particle = bumpParticle.get()) particle->emission().rateOverDistance = on ? 20.0f : 0.0f;
}

void CharRigidController::SetElectricVFX(bool on) {
    auto* particle = electricParticle.get();
    if (!particle) return;
    if (on)
        particle->Play(true);
    else
        particle->Stop(true);
}

bool CharRigidController::AcceptsContacts() const {
    // The trigger and collision callbacks rely on this for a non-null racer and use charController
    // afterwards without testing it again.
    const CharController* racer = charController.get();
    return racer && GameManager::GameStarted && racer->ActiveCharacter && racer->CharacterAlive;
}

void CharRigidController::OnTriggerEnter(engine::physics::Collider& other) {
    PlayerController* player = PlayerController::Instance();
    // Bots need the player's controller too, because its ghost and wave flags also decide about
    // some of their contacts.
    if (!AcceptsContacts() || !player) return;
    CharController& racer = *charController;
    engine::GameObject& go = other.gameObject();
    const bool isPlayer = racer.IsPlayer();
    // The player's flags, whichever racer this body carries.
    const bool ghostOrWave = player->isGhost || player->isOnWave;
    const auto& features = FeatureManager::Configuration();
    // The cast depends on the IsPlayer test. For a bot the pointer stays null, which skips the gem
    // and key branches.
    auto* playerRacer = isPlayer ? static_cast<PlayerCharController*>(&racer) : nullptr;

    // These five fall through to the next test.
    if (other.CompareTag(PowerupTag) && features.Powerups() && isPlayer && !ghostOrWave) {
        if (auto* box = go.GetComponentInParent<ICollectable>()) box->Collect();
        racer.PowerUpTriggered();
    }
    if (features.HybridMeta) {
        if (other.CompareTag(GemTag) && playerRacer) playerRacer->GemTriggered(go.GetComponentInParent<ICollectable>());
        if (other.CompareTag(ChestKeyTag) && playerRacer)
            // The trigger is on the key itself (a static key) or on the visual of a riding one.
            if (auto* key = go.GetComponentInParent<ICollectable>()) playerRacer->ChestKeyTrackTriggered(key);
    }
    if (other.CompareTag(CollectToWinTag) && isPlayer)
        if (auto* pickup = go.GetComponentInParent<CollectToWinEventCollectibleController>())
            if (auto* event = Trevant::Features::CollectToWinEvent::CollectToWinEventManager::Instance())
                event->PickupCollectible(*pickup);
    if (other.CompareTag(CoinTag)) racer.CoinTriggered(&go);
    if (other.CompareTag(TubeTag)) {
        racer.CharacterEnteredTube(&go);
        return;
    }

    if (other.CompareTag(CharacterTag)) {
        // The flags belong to the player, so while either is set, bumps between two bots are
        // dropped as well.
        if (!ghostOrWave) RacerContact(other);
    } else if (other.CompareTag(BoosterTag)) {
        // A ghost still takes boosters; here the wave alone blocks them.
        if (!player->isOnWave) racer.BoosterTriggered(&go);
    } else if (other.CompareTag(ObstacleTag)) {
        if (isPlayer) EventBus::OnWallHit->Raise();
        // Bots hit obstacles whatever the player's flags say.
        if (!(isPlayer && ghostOrWave)) racer.ObstacleTriggered(&go);
    } else if (other.CompareTag(PendulumTag)) {
        racer.PendulumTriggered(&go);
    } else if (other.CompareTag(RoofTag)) {
        racer.RoofTriggered();
    } else if (other.CompareTag(GameOverTag)) {
        GameOver(true);
    } else if (other.CompareTag(GameOverObjectTag)) {
        GameOver(false);
    } else if (other.CompareTag(PoolWaterTag)) {
        racer.PoolWaterEntered();
    } else if (other.CompareTag(MidAirCollectableTag)) {
        if (isPlayer) {
            player->MidAirCollectableTriggered(&go);
            if (auto* library = AudioLibrary::Instance()) library->PlaySFX(SFXAudioType::gliderPickup);
        }
    } else if (other.CompareTag(PoolCollectableTag)) {
        if (isPlayer) player->PoolCollectableHit(&go);
    } else if (other.CompareTag(JetstreamTag)) {
        if (ghostOrWave) return;
        EventBus::OnHitSprinkler->Raise();
        if (isPlayer) EventBus::OnPlayerHitSprinkler->Raise();
        racer.JetStreamTriggered();
    } else if (other.CompareTag(AirRingTag)) {
        if (auto* ring = go.GetComponent<AirRingController>()) {
            // The sum is not scaled back to length 1, so boostAmount adds lift on top of the full
            // forward push: forward (0, 0, 1) with 0.5 gives (0, 0.5, 1). A further ring replaces
            // both the direction and the running routine.
            airBoostDirection = ring->transform().forward() + Vector3(0.0f, ring->boostAmount, 0.0f);
            StopRoutine(airBoostRoutine_.value);
            airBoostRoutine_.value = StartRoutine(AirBoostRoutine());
        }
    } else if (other.CompareTag(KeyCollectableTag)) {
        if (isPlayer) player->KeyCollectableTriggered(&go);
    } else if (other.CompareTag(WallAvoidTag)) {
        if (isPlayer) EventBus::OnWallAvoid->Raise();
    } else if (other.CompareTag(StarCollectableTag)) {
        if (isPlayer)
            if (auto* star = go.GetComponentInChildren<ICollectable>()) {
                star->Collect();
                if (auto* stars = EventCollectableSpawnManager::Instance()) stars->StarCollected();
            }
    }
}

// Reports a bump only when both racers are on the tube and the other one is active, so racers in
// the air pass without one. The body is looked for on the collider's object first, then among its
// parents, and a contact with this same body is ignored.
void CharRigidController::RacerContact(engine::physics::Collider& other) {
    CharRigidController* otherBody = other.gameObject().GetComponent<CharRigidController>();
    if (!otherBody) otherBody = other.gameObject().GetComponentInParent<CharRigidController>();
    CharController* otherRacer = otherBody ? otherBody->charController.get() : nullptr;
    if (!otherRacer || otherBody == this) return;
    if (charController->CharacterStatus() != CharacterStatus::OnTube ||
        otherRacer->CharacterStatus() != CharacterStatus::OnTube || !otherRacer->ActiveCharacter)
        return;
    if (auto* contacts = CharsIteractionManager::Instance()) contacts->CharsCollided(*this, *otherBody);
}

void CharRigidController::OnTriggerExit(engine::physics::Collider& other) {
    // Leaving a ring just clears the flag; the boost routine sees it on its next frame and then
    // stops the camera particles itself.
    if (!AcceptsContacts()) return;
    if (other.CompareTag(TubeTag))
        charController->CharacterExitedTube(&other.gameObject());
    else if (other.CompareTag(AirRingTag))
        isAirBoosting = false;
}

void CharRigidController::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (!AcceptsContacts()) return;
    if (collision.collider && collision.collider->CompareTag(TubeOuterTag))
        charController->BounceOffTubeOuterSide(collision);
}

// ---- game over ----

void CharRigidController::GameOver(bool isFloor) {
    // For a bot the event is raised in any mode, though only endless mode freezes it. For the
    // player the early returns also skip the event, so listeners hear only of a game over that got
    // past these tests.
    CharController* racer = charController.get();
    if (!racer) return;
    if (!racer->IsPlayer()) {
        const LevelManager* level = LevelManager::Instance();
        if (level && level->Mode == LevelMode::Endless && isActiveAndEnabled()) {
            // A bot that hits another trigger while frozen starts its pause again instead of being
            // released by the earlier one.
            StopRoutine(gameOverRoutine_.value);
            gameOverRoutine_.value = StartRoutine(FreezeForAWhile());
        }
    } else {
        if (!GameManager::GameStarted || !racer->CharacterAlive) return;
        const LevelManager* level = LevelManager::Instance();
        // With no level manager the mode counts as normal.
        const bool normalMode = !level || level->Mode == LevelMode::Normal;
        // On a tube in the normal mode the racer slides over the trigger.
        if (racer->CharacterStatus() == CharacterStatus::OnTube && normalMode) return;
        if (auto* player = PlayerController::Instance()) player->GameOver(isFloor);
    }
    GameOverTriggered.Raise();
}

engine::Routine CharRigidController::FreezeForAWhile() {
    if (CharController* racer = charController.get()) racer->FreezeCharacter();
    co_await engine::WaitForSeconds(1.5f);
    // The racer is fetched again because it may be gone after the wait.
    if (CharController* racer = charController.get()) racer->UnFreezeCharacter();
}

// ---- air ring ----

engine::Routine CharRigidController::AirBoostRoutine() {
    isAirBoosting = true;
    if (auto* camera = CameraController::Instance()) camera->CamSpeedParticles();
    // Runs until OnTriggerExit or Init clears the flag. Ending it that way, rather than by
    // stopping the routine, lets it reach the line that turns the camera particles off.
    while (isAirBoosting) {
        if (auto* body = Rigidbody()) body->AddForce(airBoostDirection * AirRingForce, engine::physics::ForceMode::Force);
        co_await engine::NextFrame{};
    }
    if (auto* camera = CameraController::Instance()) camera->StopCamSpeedParticles();
}

}  // namespace Controller
