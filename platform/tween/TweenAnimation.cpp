/*
 * Reads designer JSON into settings and builds from them a tween on the owning object's transform.
 * Create is where the settings reach the tween: Play and Restart call it when the held handle has
 * no live tween, and otherwise act on the tween already there. A change to the settings of a live
 * tween therefore shows only after that tween has died and a new one is built. Enabling the
 * component with auto-play on takes the Restart path, and destroying it kills the tween.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/json/Json.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace engine::tween {

namespace {

// ByName casts an index in this table to the enum, so the order must be that of
// TweenAnimationKind: "Scale" is entry 4 and becomes the enum's value 4.
constexpr const char* kKindNames[] = {"Move",          "LocalMove",     "Rotate",        "LocalRotate",
                                      "Scale",         "PunchPosition", "PunchScale",    "PunchRotation",
                                      "ShakePosition", "ShakeRotation", "ShakeScale"};
constexpr const char* kLoopNames[] = {"Restart", "Yoyo", "Incremental"};

// Appends, so that one read can report several problems parted by "; ". With a null `error` the
// text is dropped and only the caller's false result tells of the problem.
void Note(std::string* error, const std::string& text) {
    if (!error) return;
    if (!error->empty()) *error += "; ";
    *error += text;
}

template <class E, std::size_t N>
bool ByName(const std::string& name, const char* const (&names)[N], E& out) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    }
    // `out` is untouched here, so an unknown name leaves the earlier value standing.
    return false;
}

}  // namespace

bool ReadTweenAnimationSettings(const nlohmann::json& j, TweenAnimationSettings& out, std::string* error) {
    if (!j.is_object()) {
        Note(error, "tween animation settings must be a JSON object");
        return false;
    }
    bool ok = true;
    try {
        // The contains test must come first: `j` is const, and operator[] on a const object may
        // not be given a missing key.
        if (j.contains("kind") && !ByName(j["kind"].get<std::string>(), kKindNames, out.kind)) {
            Note(error, "unknown tween animation kind '" + j["kind"].get<std::string>() + "'");
            ok = false;
        }
        if (j.contains("endValue")) {
            const auto& v = j["endValue"];
            if (v.is_array() && v.size() == 3) {
                out.endValue = Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
            } else if (v.is_number()) {
                out.endValue = Vector3(v.get<float>());
            } else {
                Note(error, "endValue must be a number or [x, y, z]");
                ok = false;
            }
        }
        if (j.contains("ease") && !ParseEase(j["ease"].get<std::string>(), out.ease)) {
            Note(error, "unknown ease '" + j["ease"].get<std::string>() + "'");
            ok = false;
        }
        if (j.contains("loopType") && !ByName(j["loopType"].get<std::string>(), kLoopNames, out.loopType)) {
            Note(error, "unknown loop type '" + j["loopType"].get<std::string>() + "'");
            ok = false;
        }
        // The current value is the fallback, so an absent key keeps whatever the caller had put in
        // `out`, which need not be the struct's default.
        out.duration = j.value("duration", out.duration);
        out.loops = j.value("loops", out.loops);
        out.delay = j.value("delay", out.delay);
        out.relative = j.value("relative", out.relative);
        out.from = j.value("from", out.from);
        out.autoPlay = j.value("autoPlay", out.autoPlay);
        out.autoKill = j.value("autoKill", out.autoKill);
        out.ignoreTimeScale = j.value("ignoreTimeScale", out.ignoreTimeScale);
        out.id = j.value("id", out.id);
        out.vibrato = j.value("vibrato", out.vibrato);
        out.elasticity = j.value("elasticity", out.elasticity);
        out.randomness = j.value("randomness", out.randomness);
    } catch (const nlohmann::json::exception& e) {
        // A throw ends the reading at that field: values stored before it stay in `out`, and the
        // fields after it are not looked at.
        Note(error, std::string("a tween animation field has the wrong kind: ") + e.what());
        ok = false;
    }
    return ok;
}

void TweenAnimation::Create() {
    Transform& t = transform();
    const TweenAnimationSettings& s = settings;
    switch (s.kind) {
        case TweenAnimationKind::Move: tween_ = Move(t, s.endValue, s.duration); break;
        case TweenAnimationKind::LocalMove: tween_ = LocalMove(t, s.endValue, s.duration); break;
        case TweenAnimationKind::Rotate: tween_ = tween::Rotate(t, s.endValue, s.duration); break;
        case TweenAnimationKind::LocalRotate: tween_ = LocalRotate(t, s.endValue, s.duration); break;
        case TweenAnimationKind::Scale: tween_ = Scale(t, s.endValue, s.duration); break;
        case TweenAnimationKind::PunchPosition:
            tween_ = PunchPosition(t, s.endValue, s.duration, s.vibrato, s.elasticity);
            break;
        case TweenAnimationKind::PunchScale: tween_ = PunchScale(t, s.endValue, s.duration, s.vibrato, s.elasticity); break;
        case TweenAnimationKind::PunchRotation:
            tween_ = PunchRotation(t, s.endValue, s.duration, s.vibrato, s.elasticity);
            break;
        case TweenAnimationKind::ShakePosition:
            // Shakes take the duration before the strength, the other way round from punches.
            tween_ = ShakePosition(t, s.duration, s.endValue, s.vibrato, s.randomness);
            break;
        case TweenAnimationKind::ShakeRotation:
            tween_ = ShakeRotation(t, s.duration, s.endValue, s.vibrato, s.randomness);
            break;
        case TweenAnimationKind::ShakeScale: tween_ = ShakeScale(t, s.duration, s.endValue, s.vibrato, s.randomness); break;
    }
    tween_.SetEase(s.ease).SetLoops(s.loops, s.loopType).SetDelay(s.delay).SetAutoKill(s.autoKill).SetLink(gameObject());
    if (s.ignoreTimeScale) tween_.SetUpdate(UpdateType::Unscaled);
    if (!s.id.empty()) tween_.SetId(s.id);
    // Relies on the enum order, with all punches and shakes from PunchPosition on. A new kind that
    // moves to an end value must be placed before it, or its `relative` and `from` settings are
    // ignored.
    const bool isPunchOrShake = s.kind >= TweenAnimationKind::PunchPosition;
    if (!isPunchOrShake) {
        if (s.relative) tween_.SetRelative();
        if (s.from) tween_.From(s.relative);
    }
}

void TweenAnimation::Play() {
    if (!tween_.IsActive()) Create();
    else tween_.Play();
}

void TweenAnimation::Pause() { tween_.Pause(); }

// With autoKill on, a finished tween is dead by now, so this builds a new one from the current
// settings.
void TweenAnimation::Restart() {
    if (!tween_.IsActive()) Create();
    else tween_.Restart();
}

void TweenAnimation::Rewind() { tween_.Rewind(); }

void TweenAnimation::Kill() { tween_.Kill(); }

void TweenAnimation::OnEnable() {
    if (settings.autoPlay) Restart();
}

// The link follows the game object, so if this component alone is removed, the tween has to be
// ended here.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

}  // namespace engine::tween
