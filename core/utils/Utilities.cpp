/*
 * A collection of independent helpers for delayed calls, number and date arithmetic, geometry,
 * canvas positions and scene objects. The delayed calls come in pairs: one function builds the
 * routine, the other starts it on a given component and returns its handle. The canvas conversions
 * all reduce their input to viewport fractions and share one final step. The helpers keep no state
 * of their own between calls; the random ones that exclude values draw from the engine's shared
 * generator.
 */
#include "core/utils/Utilities.h"

#include <algorithm>
#include <cctype>
#include <numbers>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::Vector2;
using engine::Vector3;
using engine::system::DateTime;
using engine::system::Decimal;
using engine::system::TimeSpan;

namespace {

// Stops the excluding draws from looping forever when every value in the range is excluded.
constexpr int kMaxRejectedDraws = 1000;
constexpr const char* kIterationsExceeded =
    "The number of iterations for finding non-matching random integer for list exceeded 1000";

// The action is taken by value so that the routine owns it during the wait; the caller's copy may
// be long gone by then.
engine::Routine DelayRoutine(Utilities::Action f, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (f) f();
}

engine::Routine ConditionRoutine(Utilities::Action f, Utilities::Predicate predicate) {
    co_await engine::WaitUntil(std::move(predicate));
    if (f) f();
}

engine::Routine TweenRoutine(Utilities::Action f, engine::tween::Tween tween) {
    // Named, not a temporary: GCC 12 destroys a lambda temporary's captures twice in co_await.
    const engine::WaitWhile playing([tween] { return tween.IsActive() && !tween.IsComplete(); });
    co_await playing;
    if (f) f();
}

// Grows the box (centre c, half-extents e) to hold p.
void Encapsulate(Vector3& c, Vector3& e, const Vector3& p) {
    // The box is turned into its corners, widened, and turned back. On one axis, centre 2 with
    // half-extent 1 spans 1 to 3; adding 7 gives 1 to 7, so the half-extent becomes 3 and the
    // centre 4.
    const Vector3 low = glm::min(c - e, p);
    const Vector3 high = glm::max(c + e, p);
    e = (high - low) / 2.0f;
    c = low + e;
}

template <class Range>
Vector3 CenterPoint(const Range& transforms) {
    Vector3 c(0.0f);
    Vector3 e(0.0f);
    for (const engine::Transform* transform : transforms) {
        if (transform) Encapsulate(c, e, transform->position());
    }
    return c;
}

Vector3 CanvasFromViewport(const engine::ui::Canvas& canvas, float vx, float vy) {
    // The result is an offset from the rectangle's centre, hence the 0.5. On a canvas 1920 by
    // 1080, viewport (0.75, 0.5) gives (480, 0).
    const engine::ui::Rect rect = canvas.rectTransform().rect();
    return Vector3((vx - 0.5f) * rect.width, (vy - 0.5f) * rect.height, 0.0f);
}

}  // namespace

// ---- routines ----

engine::RoutineHandle Utilities::Invoke(engine::Component& mb, Action f, float delay) {
    return mb.StartRoutine(InvokeRoutine(std::move(f), delay));
}

engine::RoutineHandle Utilities::Invoke(engine::Component& mb, Action f, Predicate predicate) {
    return mb.StartRoutine(InvokeRoutine(std::move(f), std::move(predicate)));
}

engine::RoutineHandle Utilities::Invoke(engine::Component& mb, Action f, engine::tween::Tween tween) {
    return mb.StartRoutine(InvokeRoutine(std::move(f), std::move(tween)));
}

engine::Routine Utilities::InvokeRoutine(Action f, float delay) { return DelayRoutine(std::move(f), delay); }

engine::Routine Utilities::InvokeRoutine(Action f, Predicate predicate) {
    return ConditionRoutine(std::move(f), std::move(predicate));
}

engine::Routine Utilities::InvokeRoutine(Action f, engine::tween::Tween tween) {
    return TweenRoutine(std::move(f), std::move(tween));
}

engine::RoutineHandle Utilities::InvokeAfterFrame(engine::Component& mb, Action f, int framesToWait) {
    return mb.StartRoutine(InvokeAfterFrameRoutine(std::move(f), framesToWait));
}

engine::Routine Utilities::InvokeAfterFrameRoutine(Action f, int framesToWait) {
    // With 0 or a negative count the loop is skipped and the action runs without waiting.
    for (int i = 0; i < framesToWait; ++i) co_await engine::WaitForEndOfFrame{};
    if (f) f();
}

engine::RoutineHandle Utilities::AnimateCurve(engine::Component& mb, FloatSetter setter, engine::anim::AnimationCurve curve,
                                              float multiplier, float duration) {
    return mb.StartRoutine(AnimateCurveRoutine(std::move(setter), std::move(curve), multiplier, duration));
}

engine::Routine Utilities::AnimateCurveRoutine(FloatSetter setter, engine::anim::AnimationCurve curve, float multiplier,
                                               float duration) {
    // The start is kept as a double and only the small difference is narrowed to float, so the
    // animation stays smooth after a long running time.
    const double start = engine::Time::timeAsDouble();
    while (true) {
        // Progress is not capped: with a duration of 1, a frame that lands at 1.02 seconds
        // evaluates the curve at 1.02. That last call is made before the loop ends, so the setter
        // does get the end of the curve.
        const float t = static_cast<float>((engine::Time::timeAsDouble() - start) / duration);
        if (setter) setter(curve.Evaluate(t) * multiplier);
        // Written as a negation so that a NaN, which a zero duration gives on the first pass, also
        // ends the loop.
        if (!(t < 1.0f)) break;
        co_await engine::NextFrame{};
    }
}

// ---- numbers ----

float Utilities::Remap(float value, float from1, float to1, float from2, float to2) {
    // Linear and not clamped: from 0..10 to 100..200, 5 gives 150 and 15 gives 250. The bounds
    // from1 and to1 must differ, as their difference is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

Decimal Utilities::Remap(const Decimal& value, const Decimal& from1, const Decimal& to1, const Decimal& from2,
                         const Decimal& to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

bool Utilities::IsWithinRange(float value, float min, float max, bool isInclusive) {
    // The flag governs both ends together: 5 lies within 5 to 10 only when it is set.
    if (isInclusive && (value == min || value == max)) return true;
    return min < value && value < max;
}

bool Utilities::IsWithinRange(int value, int min, int max, bool isInclusive) {
    if (isInclusive && (value == min || value == max)) return true;
    return min < value && value < max;
}

float Utilities::RoundToNearest(float value, float toNearest) {
    // Scaling makes one step equal to 1, so that whole-number rounding does the work: 7.3 to the
    // nearest 0.5 becomes 14.6, then 15, then 7.5. A step of 0 rounds to whole numbers instead of
    // dividing by zero.
    const float k = toNearest == 0.0f ? 1.0f : 1.0f / toNearest;
    return engine::Mathf::Round(value * k) / k;
}

float Utilities::RoundWithPrecision(float value, int digits) {
    // Two digits turn 3.14159 into 3.14. A negative count rounds left of the point: with -1, 47
    // becomes 50.
    const float p = std::pow(10.0f, static_cast<float>(digits));
    return engine::Mathf::Round(value * p) / p;
}

int Utilities::CheckPowerAmount(double value, double divider) {
    // Starts at -1 because the first division is not counted. With a divider of 1000, both 500 and
    // 5000 give 0, while 5000000 passes through 5000 and 5 and gives 1.
    int result = -1;
    double quotient = value;
    while (true) {
        quotient /= divider;
        ++result;
        if (quotient < 1000.0) return result;
        // A divider of 1 or less (or a value that is not a number) would never get below 1000.
        if (!(divider > 1.0) || !std::isfinite(quotient)) {
            engine::Log::Error("Utilities.CheckPowerAmount: cannot reduce " + std::to_string(value) + " by " +
                               std::to_string(divider));
            return result;
        }
    }
}

int Utilities::GetDigitAmount(long long number) {
    // 1234 gives 4; zero and negative numbers never enter the loop and give 0.
    int digits = 0;
    while (number > 0) {
        number /= 10;
        ++digits;
    }
    return digits;
}

int Utilities::GetFloatLength(float value) {
    // Counts digits in the number's text, so the sign and the point do not count but a leading
    // zero does: "0.05" gives 3. The invariant culture keeps the text the same on every device.
    const std::string text =
        engine::system::Number::ToString(value, "R", &engine::system::CultureInfo::Invariant());
    int digits = 0;
    for (char c : text) {
        // The exponent is not part of the digits: "1.5E+10" gives 2.
        if (c == 'E' || c == 'e') break;
        if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    }
    return digits;
}

double Utilities::GetRandomDouble(double minimum, double maximum) {
    // Each call makes a generator of its own instead of drawing from engine::Random.
    engine::RandomGenerator generator;
    return minimum + (maximum - minimum) * generator.NextDouble();
}

void Utilities::ThrowIterationsExceeded() { throw std::runtime_error(kIterationsExceeded); }

// Draws again until the value differs from the exception, which leaves the other values equally
// likely. The upper bound max is itself never drawn. If the exception is the only value in the
// range, as with 3 to 4 excluding 3, the function throws.
int Utilities::RandomExcept(int min, int max, int exception) {
    int rejected = 0;
    int value = engine::Random::Range(min, max);
    while (value == exception) {
        // The first draw and 1000 redraws may all be rejected; the 1001st rejection gives up. The
        // extra draw before the throw has its result dropped, but still advances the shared
        // generator.
        if (++rejected > kMaxRejectedDraws) {
            engine::Random::Range(min, max);
            ThrowIterationsExceeded();
        }
        value = engine::Random::Range(min, max);
    }
    return value;
}

int Utilities::RandomExceptList(int min, int max, const std::vector<int>& exceptions) {
    // A linear search on each draw, meant for short lists. A list that covers the whole range ends
    // in the same exception as RandomExcept.
    const auto excluded = [&](int v) { return std::find(exceptions.begin(), exceptions.end(), v) != exceptions.end(); };
    int rejected = 0;
    int value = engine::Random::Range(min, max);
    while (excluded(value)) {
        if (++rejected > kMaxRejectedDraws) {
            engine::Random::Range(min, max);
            ThrowIterationsExceeded();
        }
        value = engine::Random::Range(min, max);
    }
    return value;
}

// ---- date and time ----

DateTime Utilities::Truncate(DateTime dateTime, TimeSpan timeSpan) {
    // A zero step would make the remainder below divide by zero.
    if (timeSpan == TimeSpan::Zero()) return dateTime;
    // These two extremes are passed through unchanged; cutting MaxValue could make it stop
    // comparing equal to MaxValue.
    if (dateTime == DateTime::MinValue() || dateTime == DateTime::MaxValue()) return dateTime;
    // Rounds down to a multiple of the step: 10:47 with a step of 15 minutes becomes 10:45.
    return dateTime.AddTicks(-(dateTime.Ticks() % timeSpan.Ticks()));
}

TimeSpan Utilities::StripMilliseconds(TimeSpan time) {
    // Rebuilt from its whole parts, so the fraction is cut and not rounded: 1.9 seconds become 1.
    return TimeSpan(time.Days(), time.Hours(), time.Minutes(), time.Seconds());
}

// ---- geometry ----

Vector2 Utilities::RotateBy(Vector2 v, float a, bool bUseRadians) {
    // Positive angles turn from +x towards +y: (1, 0) by 90 degrees gives (0, 1). The work is done
    // in double and narrowed only at the end.
    const double radians = bUseRadians ? static_cast<double>(a) : static_cast<double>(a) * (std::numbers::pi / 180.0);
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    return Vector2(static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c));
}

Vector3 Utilities::RotateBy(Vector3 v, float a, bool bUseRadians) {
    const Vector2 turned = RotateBy(Vector2(v.x, v.y), a, bUseRadians);
    // The turn is about the z axis, and the input's z is dropped, not carried over.
    return Vector3(turned.x, turned.y, 0.0f);
}

Vector3 Utilities::GetPositionOnCircle(float radius, float degree) {
    // The circle lies in the ground plane, with 0 degrees on +x and 90 on +z: radius 2 at 90
    // degrees gives about (0, 0, 2).
    const float radians = degree * engine::Mathf::Deg2Rad;
    return Vector3(radius * std::cos(radians), 0.0f, radius * std::sin(radians));
}

float Utilities::GetAngleFromPosition(Vector3 position) {
    float angle = std::atan2(position.z, position.x) * engine::Mathf::Rad2Deg;
    // The arctangent gives negative angles for negative z; a full turn is added so that (0, 0, -1)
    // reads 270 and not -90. This undoes GetPositionOnCircle for angles from 0 up to 360.
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

Vector3 Utilities::SnapDirection(Vector3 direction, float snapAngle) {
    float angle = engine::Vec::Angle(engine::Vec::forward, direction);
    // Angle has no sign, so x tells left from right; without this, a direction to the left would
    // snap to the right.
    if (direction.x < 0.0f) angle = -angle;
    // With a snap of 45, a direction 48 degrees to the right rounds to one step and comes out as
    // about (0.71, 0, 0.71). The result has unit length whatever the input's, and snapAngle must
    // not be 0.
    const float k = engine::Mathf::Round(angle / snapAngle);
    const float radians = k * snapAngle * engine::Mathf::Deg2Rad;
    return Vector3(std::sin(radians), 0.0f, std::cos(radians));
}

Vector3 Utilities::CalculateCenterOfObjects(const std::vector<engine::GameObject*>& objects) {
    // Without this check the average below would divide by zero.
    if (objects.empty()) {
        engine::Log::Error("Utilities.CalculateCenterOfObjects: the list of objects is empty");
        return Vector3(0.0f);
    }
    Vector3 sum(0.0f);
    for (const engine::GameObject* object : objects) {
        if (object) sum += object->transform().position();
    }
    return sum / static_cast<float>(objects.size());
}

Vector3 Utilities::CalculateCenterPoint(const std::vector<engine::Transform*>& transforms) {
    return CenterPoint(transforms);
}

Vector3 Utilities::CalculateCenterPoint(const std::list<engine::Transform*>& transforms) {
    return CenterPoint(transforms);
}

engine::Transform* Utilities::GetClosestTransform(const std::vector<engine::Transform*>& transforms,
                                                  const engine::Transform& target) {
    engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const Vector3 targetPosition = target.position();
    for (engine::Transform* transform : transforms) {
        if (!transform) continue;
        const float distance = engine::Vec::Distance(transform->position(), targetPosition);
        // The strict comparison keeps the first of several equally near transforms. The result is
        // null when the list is empty or holds only nulls, and the target itself wins if it is in
        // the list.
        if (distance < best) {
            best = distance;
            closest = transform;
        }
    }
    return closest;
}

// ---- canvas positions ----

Vector3 Utilities::ViewportToCanvasPosition(const engine::ui::Canvas& canvas, Vector3 viewportPosition) {
    return CanvasFromViewport(canvas, viewportPosition.x, viewportPosition.y);
}

Vector3 Utilities::ScreenToCanvasPosition(const engine::ui::Canvas& canvas, Vector3 screenPosition) {
    const float width = static_cast<float>(engine::input::Screen::width());
    const float height = static_cast<float>(engine::input::Screen::height());
    // Pixels become fractions of the screen first, so the canvas may differ in size from the
    // screen: x 480 of 1920 is 0.25, which on a canvas 1200 wide is -300.
    return CanvasFromViewport(canvas, screenPosition.x / width, screenPosition.y / height);
}

Vector3 Utilities::WorldToCanvasPosition(const engine::ui::Canvas& canvas, Vector3 worldPosition,
                                         const engine::render::Camera* camera) {
    if (!camera) camera = engine::render::Camera::main();
    if (!camera) {
        engine::Log::Error("Utilities.WorldToCanvasPosition: there is no camera to project through");
        // This fallback is the same value as the canvas centre, so callers cannot tell the two
        // apart by the result.
        return Vector3(0.0f);
    }
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    return CanvasFromViewport(canvas, viewport.x, viewport.y);
}

// ---- scene objects, layers, events ----

void Utilities::SetLayerRecursively(engine::GameObject* obj, int newLayer) {
    if (!obj) return;
    obj->SetLayer(newLayer);
    const engine::Transform& transform = obj->transform();
    // Goes down through the whole subtree, so grandchildren get the layer too.
    for (int i = 0; i < transform.childCount(); ++i) SetLayerRecursively(&transform.GetChild(i)->gameObject(), newLayer);
}

int Utilities::LayerMaskToLayer(engine::LayerMask layer) {
    // The mask must have exactly one bit set: 256 gives layer 8. The unsigned cast matters for
    // layer 31, whose bit would make a signed value negative and leave it without a logarithm.
    return static_cast<int>(engine::system::Math::Round(std::log2(static_cast<double>(static_cast<unsigned>(layer.value)))));
}

bool Utilities::Includes(engine::LayerMask mask, int layer) {
    // Shifting by a negative count or by 32 and more is undefined, so such layers count as not
    // included.
    if (layer < 0 || layer > 31) return false;
    // A mask of 5 holds layers 0 and 2, but not 1.
    return (static_cast<unsigned>(mask.value) & (1u << layer)) != 0;
}

engine::ui::EventTrigger::Entry* Utilities::GetEntryWithEventID(const engine::ui::EventTrigger& trigger,
                                                                engine::ui::EventTriggerType eventID) {
    for (const auto& entry : trigger.triggers()) {
        // The first match wins if an event has several entries. The trigger still owns the
        // returned entry, so the pointer must not outlive it.
        if (entry && entry->eventID == eventID) return entry.get();
    }
    return nullptr;
}
