#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <list>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/system/DateTime.h"
#include "platform/system/Decimal.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Errors.h"
#include "platform/system/Math.h"
#include "platform/system/TimeSpan.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventTrigger.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
}

// Stateless helpers any part of the game may call. The operations that take a host component start
// a routine on it and return its handle; the routine dies with its host, and its call is then never
// made. The *Routine forms only build the routine.
class Utilities {
public:
    Utilities() = delete;

    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;
    using FloatSetter = std::function<void(float)>;

    // ---- routines on a host ----

    // `f` after `delay` seconds of scaled game time, no earlier than the next frame.
    static engine::RoutineHandle Invoke(engine::Component& mb, Action f, float delay);
    // `f` on the first frame the predicate holds; at once (before returning) when it already does.
    static engine::RoutineHandle Invoke(engine::Component& mb, Action f, Predicate predicate);
    // `f` once the tween has completed or been killed.
    static engine::RoutineHandle Invoke(engine::Component& mb, Action f, engine::tween::Tween tween);
    static engine::Routine InvokeRoutine(Action f, float delay);
    static engine::Routine InvokeRoutine(Action f, Predicate predicate);
    static engine::Routine InvokeRoutine(Action f, engine::tween::Tween tween);

    // `f` after `framesToWait` ends of frame in a row; at once when it is 0 or less.
    static engine::RoutineHandle InvokeAfterFrame(engine::Component& mb, Action f, int framesToWait = 1);

    // setter(curve(t) x multiplier) every frame, t = elapsed scaled time / duration, from t = 0
    // until a frame with t >= 1 (which is still set).
    static engine::RoutineHandle AnimateCurve(engine::Component& mb, FloatSetter setter, engine::anim::AnimationCurve curve,
                                              float multiplier, float duration);
    static engine::Routine AnimateCurveRoutine(FloatSetter setter, engine::anim::AnimationCurve curve, float multiplier,
                                               float duration);

    // There and back: start -> end over startTime, hold end for inBetweenDelay, end -> start over
    // endTime. A time of 0 or less jumps to the end of its ramp.
    template <class T>
    static engine::RoutineHandle LerpCycle(engine::Component& mb, std::function<void(T)> setter, T startValue,
                                           T endValue, float startTime, float endTime, float inBetweenDelay = 0.0f) {
        return mb.StartRoutine(
            LerpCycleRoutine<T>(std::move(setter), startValue, endValue, startTime, endTime, inBetweenDelay));
    }
    template <class T>
    static engine::Routine LerpCycleRoutine(std::function<void(T)> setter, T startValue, T endValue,
                                            float startTransitionTime, float endTransitionTime, float inBetweenDelay);

    // ---- numbers ----

    // Not clamped; from1 must differ from to1.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // Exact; from1 equal to to1 is an ArgumentError (division by zero).
    static engine::system::Decimal Remap(const engine::system::Decimal& value, const engine::system::Decimal& from1,
                                         const engine::system::Decimal& to1, const engine::system::Decimal& from2,
                                         const engine::system::Decimal& to2);
    static bool IsWithinRange(float value, float min, float max, bool isInclusive = false);
    static bool IsWithinRange(int value, int min, int max, bool isInclusive = false);
    // The nearest multiple of toNearest (rounded half to even); a step of 0 rounds to a whole number.
    static float RoundToNearest(float value, float toNearest);
    static float RoundWithPrecision(float value, int digits);
    // The index of the thousands step of value: divide by divider until below 1000, counting from -1.
    static int CheckPowerAmount(double value, double divider);
    // Decimal digits of a positive number; 0 for 0 and negatives.
    static int GetDigitAmount(long long number);
    // Digit characters of the value's shortest round-trip text before any exponent.
    static int GetFloatLength(float value);
    // From a generator made for this call.
    static double GetRandomDouble(double minimum, double maximum);
    // Uniform in [min, max) (min when equal) but not `exception`; after 1,001 rejected draws in a row
    // a std::runtime_error.
    static int RandomExcept(int min, int max, int exception);
    static int RandomExceptList(int min, int max, const std::vector<int>& exceptions);

    // ---- date and time ----

    // Down to a whole multiple of the span counted from 0001-01-01; unchanged for a zero span and
    // for the smallest and largest date-times.
    static engine::system::DateTime Truncate(engine::system::DateTime dateTime, engine::system::TimeSpan timeSpan);
    static engine::system::TimeSpan StripMilliseconds(engine::system::TimeSpan time);

    // ---- geometry ----

    // Counter-clockwise by `a` (degrees unless bUseRadians).
    static engine::Vector2 RotateBy(engine::Vector2 v, float a, bool bUseRadians = false);
    // The same turn of (x, y); z becomes 0.
    static engine::Vector3 RotateBy(engine::Vector3 v, float a, bool bUseRadians = false);
    static engine::Vector3 GetPositionOnCircle(float radius, float degree);
    // atan2(z, x) in degrees, in [0, 360).
    static float GetAngleFromPosition(engine::Vector3 position);
    // A horizontal unit vector whose heading is snapped to a multiple of snapAngle.
    static engine::Vector3 SnapDirection(engine::Vector3 direction, float snapAngle);
    // The mean position; an empty list gives the origin with an error logged.
    static engine::Vector3 CalculateCenterOfObjects(const std::vector<engine::GameObject*>& objects);
    // The centre of the box holding the origin and every position.
    static engine::Vector3 CalculateCenterPoint(const std::vector<engine::Transform*>& transforms);
    static engine::Vector3 CalculateCenterPoint(const std::list<engine::Transform*>& transforms);
    // Nearest to the target's position, the earliest on ties; null for an empty list.
    static engine::Transform* GetClosestTransform(const std::vector<engine::Transform*>& transforms,
                                                  const engine::Transform& target);

    // ---- canvas positions (canvas units from the centre of the canvas's rectangle) ----

    static engine::Vector3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vector3 viewportPosition);
    static engine::Vector3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vector3 screenPosition);
    // Through `camera`, the main camera when null.
    static engine::Vector3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vector3 worldPosition,
                                                 const engine::render::Camera* camera = nullptr);

    // ---- scene objects, layers, events ----

    // The object and all its descendants, depth first, inactive ones included; nothing for null.
    static void SetLayerRecursively(engine::GameObject* obj, int newLayer);
    // The index of the single layer in the mask.
    static int LayerMaskToLayer(engine::LayerMask layer);
    static bool Includes(engine::LayerMask mask, int layer);

    // The first T on the parent and on each descendant, pre-order, inactive objects included.
    template <class T>
    static std::vector<T*> GetAllComponentsInChildren(const engine::GameObject& parent) {
        std::vector<T*> list;
        GetAllComponentsInChildren<T>(parent, list);
        return list;
    }
    template <class T>
    static void GetAllComponentsInChildren(const engine::GameObject& parent, std::vector<T*>& list) {
        if (T* component = parent.GetComponent<T>()) list.push_back(component);
        const engine::Transform& transform = parent.transform();
        for (int i = 0; i < transform.childCount(); ++i) {
            GetAllComponentsInChildren<T>(transform.GetChild(i)->gameObject(), list);
        }
    }

    static engine::ui::EventTrigger::Entry* GetEntryWithEventID(const engine::ui::EventTrigger& trigger,
                                                                engine::ui::EventTriggerType eventID);

    // ---- collections and enums ----

    template <class T>
    static std::vector<T> Add(const std::vector<T>& arr, T element) {
        std::vector<T> result(arr);
        result.push_back(std::move(element));
        return result;
    }

    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& arr, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= arr.size()) {
            throw engine::system::ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        std::vector<T> result(arr);
        result.erase(result.begin() + index);
        return result;
    }

    template <class T>
    static void Resize(std::vector<T>& list, int newCount) {
        if (newCount < 1) {
            list.clear();
            return;
        }
        list.resize(static_cast<std::size_t>(newCount));
    }

    // A new list of the same elements in random order.
    template <class T>
    static std::vector<T> ShuffleList(const std::vector<T>& list) {
        std::vector<T> pool(list);
        std::vector<T> result;
        result.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
            result.push_back(pool[static_cast<std::size_t>(index)]);
            pool.erase(pool.begin() + index);
        }
        return result;
    }

    template <class T>
    static T GetLinkedListElement(const std::list<T>& linkedList, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= linkedList.size()) {
            throw engine::system::ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return *std::next(linkedList.begin(), index);
    }

    template <class T>
    static int GetEnumLength() {
        return static_cast<int>(engine::system::Enum<T>::Count());
    }

    template <class T>
    static bool AreAllFlagsSet(T value, const std::vector<T>& flagsToCheck) {
        using U = std::underlying_type_t<T>;
        for (T flag : flagsToCheck) {
            if ((static_cast<U>(value) & static_cast<U>(flag)) != static_cast<U>(flag)) return false;
        }
        return true;
    }

    // a + (b - a) x clamp01(t) in doubles, back to T (integers rounded half to even; a result out of
    // T's range is an OverflowError).
    template <class T>
    static T Lerp(T start, T end, float t) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "Lerp takes a numeric type");
        const double a = static_cast<double>(start);
        const double b = static_cast<double>(end);
        const double clamped = std::clamp(static_cast<double>(t), 0.0, 1.0);
        const double value = a + (b - a) * clamped;
        if constexpr (std::is_integral_v<T>) {
            const double rounded = engine::system::Math::Round(value);
            if (!(rounded >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                  rounded <= static_cast<double>(std::numeric_limits<T>::max()))) {
                throw engine::system::OverflowError("Value was either too large or too small for the target type.");
            }
            return static_cast<T>(rounded);
        } else {
            if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
                throw engine::system::OverflowError("Value was either too large or too small for the target type.");
            }
            return static_cast<T>(value);
        }
    }

private:
    static engine::Routine InvokeAfterFrameRoutine(Action f, int framesToWait);
    [[noreturn]] static void ThrowIterationsExceeded();
};

template <class T>
engine::Routine Utilities::LerpCycleRoutine(std::function<void(T)> setter, T startValue, T endValue,
                                            float startTransitionTime, float endTransitionTime, float inBetweenDelay) {
    double start = engine::Time::timeAsDouble();
    float t = 0.0f;
    if (startTransitionTime > 0.0f) {
        while (t < 1.0f) {
            t = static_cast<float>((engine::Time::timeAsDouble() - start) / startTransitionTime);
            setter(Lerp(startValue, endValue, t));
            co_await engine::NextFrame{};
        }
    }
    setter(endValue);
    co_await engine::WaitForSeconds(inBetweenDelay);
    t = 0.0f;
    start = engine::Time::timeAsDouble();
    if (endTransitionTime > 0.0f) {
        while (t < 1.0f) {
            t = static_cast<float>((engine::Time::timeAsDouble() - start) / endTransitionTime);
            setter(Lerp(endValue, startValue, t));
            co_await engine::NextFrame{};
        }
    }
    setter(startValue);
}
