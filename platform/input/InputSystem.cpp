/*
 * Turns a queue of scripted events into per-frame input state. Calls such as BeginTouch, Schedule
 * and LoadScript append to pending_; Sample, run by the world's input phase, first clears what
 * lasted one frame, then passes the due events to Apply, which updates touches, buttons, keys,
 * text and screen values. Readers see that result until the next Sample. Down and up flags are
 * edges derived from the held state, and the primary touch uses the same button code as the mouse,
 * so code that reads button 0 works with touches too.
 */
#include "platform/input/InputSystem.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

#include "platform/json/Json.h"

#include <algorithm>
#include <limits>

namespace engine::input {

namespace {

// A second tap of the same finger within this many seconds counts as a multi-tap.
constexpr double kMultiTapSeconds = 0.5;

// GetTouch returns a reference, so its answer for a bad index must be an object that outlives the
// call.
const Touch kNoTouch{};

bool ValidButton(int button) { return button >= 0 && button < InputSystem::kMouseButtons; }
// None and Count are both excluded: a key that passes can index the key arrays, and None can never
// become held.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

// The callback captures this, so the object must stay at one address and the destructor must
// remove the callback before the memory goes away. Copying is deleted in the class for the same
// reason.
InputSystem::InputSystem(World& world) : world_(&world) {
    phaseHandle_ = world.AddPhaseCallback(FramePhase::Input, [this] { Sample(); });
}

InputSystem::~InputSystem() { world_->RemovePhaseCallback(phaseHandle_); }

// Frame -1 passes the due test in Sample for any frame counter of zero or more, so the event
// applies at the next sample.
void InputSystem::Queue(InputEvent event) { pending_.push_back({-1, std::move(event)}); }

void InputSystem::Schedule(int frame, InputEvent event) { pending_.push_back({frame, std::move(event)}); }

namespace {

// A pointer event; without a position the pointer stays where it was.
InputEvent PointerEvent(InputEvent::Kind kind, int finger, int button, const glm::vec2* position) {
    // A null position leaves hasPosition false. Apply checks that flag for touch ends and mouse
    // buttons, so the default (0, 0) in the event does not move the pointer there.
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.button = button;
    e.hasPosition = position != nullptr;
    if (position) e.position = *position;
    return e;
}

InputEvent KeyEvent(InputEvent::Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

}  // namespace

using Kind = InputEvent::Kind;

void InputSystem::BeginTouch(int finger, glm::vec2 position) { Queue(PointerEvent(Kind::TouchBegin, finger, 0, &position)); }
void InputSystem::MoveTouch(int finger, glm::vec2 position) { Queue(PointerEvent(Kind::TouchMove, finger, 0, &position)); }
void InputSystem::EndTouch(int finger) { Queue(PointerEvent(Kind::TouchEnd, finger, 0, nullptr)); }
void InputSystem::EndTouch(int finger, glm::vec2 position) { Queue(PointerEvent(Kind::TouchEnd, finger, 0, &position)); }
void InputSystem::CancelTouch(int finger) { Queue(PointerEvent(Kind::TouchCancel, finger, 0, nullptr)); }
void InputSystem::PressMouse(int button, glm::vec2 position) { Queue(PointerEvent(Kind::MouseDown, 0, button, &position)); }
void InputSystem::ReleaseMouse(int button) { Queue(PointerEvent(Kind::MouseUp, 0, button, nullptr)); }
void InputSystem::ReleaseMouse(int button, glm::vec2 position) { Queue(PointerEvent(Kind::MouseUp, 0, button, &position)); }
void InputSystem::MoveMouse(glm::vec2 position) { Queue(PointerEvent(Kind::MouseMove, 0, 0, &position)); }
// The scroll delta travels in the position field.
void InputSystem::ScrollMouse(glm::vec2 delta) { Queue(PointerEvent(Kind::MouseScroll, 0, 0, &delta)); }
void InputSystem::PressKey(KeyCode key) { Queue(KeyEvent(Kind::KeyDown, key)); }
void InputSystem::ReleaseKey(KeyCode key) { Queue(KeyEvent(Kind::KeyUp, key)); }

void InputSystem::TypeText(std::string_view text) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::string(text);
    Queue(std::move(e));
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size must be positive, got " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    // A safe area that covered the whole screen keeps covering it.
    const bool fullSafeArea = safeArea_ == ScreenRect{0.0f, 0.0f, static_cast<float>(screenWidth_),
                                                      static_cast<float>(screenHeight_)};
    // The comparison above needs the old size, so the fields change only after it. With a
    // 1080x1920 screen and a safe area of {0, 0, 1080, 1920}, switching to 1920x1080 gives {0, 0,
    // 1920, 1080}; an area of {0, 100, 1080, 1820} would stay as it is.
    screenWidth_ = width;
    screenHeight_ = height;
    if (fullSafeArea) safeArea_ = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void InputSystem::SetDpi(float dpi) {
    // Written as a negated test so that NaN is rejected along with zero and negative values.
    if (!(dpi > 0.0f)) {
        Log::Error("Screen dpi must be positive");
        return;
    }
    dpi_ = dpi;
}

void InputSystem::SetSafeArea(const ScreenRect& area) { safeArea_ = area; }

void InputSystem::SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

// Ended and canceled touches stay in the list until the next sample but are skipped here, so a
// finger that lifts and lands again within one frame gets a second entry. The pointer goes stale
// once touches_ grows or is pruned.
Touch* InputSystem::FindTouch(int finger) {
    for (Touch& t : touches_)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

// Records an edge only when the held state changes, so a repeated press does not report a second
// down. A press and release within one sample leave both pressed_ and released_ true with held_
// false, so a quick click is still seen.
void InputSystem::SetButton(int button, bool down) {
    if (!ValidButton(button)) return;
    const auto b = static_cast<std::size_t>(button);
    if (down && !held_[b]) {
        held_[b] = true;
        pressed_[b] = true;
    } else if (!down && held_[b]) {
        held_[b] = false;
        released_[b] = true;
    }
}

// Same edge rule as SetButton, kept in the key arrays.
void InputSystem::SetKey(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    const auto k = static_cast<std::size_t>(key);
    if (down && !keyHeld_[k]) {
        keyHeld_[k] = true;
        keyPressed_[k] = true;
    } else if (!down && keyHeld_[k]) {
        keyHeld_[k] = false;
        keyReleased_[k] = true;
    }
}

void InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::TouchBegin: {
            if (Touch* existing = FindTouch(e.finger)) {
                // The finger never lifted: read it as a move.
                existing->deltaPosition += e.position - existing->position;
                existing->position = e.position;
                // A touch that began this frame keeps Began even when it also moved, otherwise
                // readers would miss its start.
                if (existing->phase != TouchPhase::Began) existing->phase = TouchPhase::Moved;
                break;
            }
            Touch t;
            t.fingerId = e.finger;
            t.position = e.position;
            t.phase = TouchPhase::Began;
            t.tapCount = 1;
            const double now = Time::unscaledTimeAsDouble();
            // Continues the tap count if this finger last ended at most kMultiTapSeconds ago; the
            // distance between taps is not considered. After a single tap that ended at 10.0, a
            // touch at 10.3 gets tapCount 2, while one at 10.6 starts again at 1. Times are those
            // at which events are applied, not queued.
            for (TapMemory& m : taps_) {
                if (m.finger == e.finger && m.endTime >= 0.0 && now - m.endTime <= kMultiTapSeconds)
                    t.tapCount = m.count + 1;
            }
            touches_.push_back(t);
            // A finger becomes primary only while there is no primary one. If the primary lifts
            // while a second finger is down, that second finger does not take over; the next new
            // touch does.
            if (primaryFinger_ < 0) {
                primaryFinger_ = e.finger;
                pointerFromTouch_ = true;
                mousePosition_ = e.position;
                SetButton(0, true);
            }
            break;
        }
        case K::TouchMove: {
            Touch* t = FindTouch(e.finger);
            if (!t) break;
            // Moves add up within a frame, so the delta spans from the frame's first position to
            // its last: x going 10, 15, 12 gives +5 and then -3, in total 2. The old position is
            // needed here, so it is overwritten afterwards.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (e.finger == primaryFinger_) mousePosition_ = e.position;
            break;
        }
        case K::TouchEnd:
        case K::TouchCancel: {
            Touch* t = FindTouch(e.finger);
            if (!t) break;
            if (e.hasPosition) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            // The entry is only marked here. It stays readable for the rest of the frame with its
            // final phase, and the next Sample erases it.
            t->phase = e.kind == K::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            bool remembered = false;
            // There is one memory per finger id, updated in place, so the list grows with the
            // number of distinct fingers and not with the number of taps. Cancels are remembered
            // just like ends.
            for (TapMemory& m : taps_) {
                if (m.finger == e.finger) {
                    m.endTime = Time::unscaledTimeAsDouble();
                    m.count = t->tapCount;
                    remembered = true;
                }
            }
            if (!remembered) taps_.push_back({e.finger, Time::unscaledTimeAsDouble(), t->tapCount});
            // Releasing the primary finger also releases button 0 at the touch's last position.
            // pointerFromTouch_ is left set, so readers in the release frame can still tell that
            // the pointer came from a touch.
            if (e.finger == primaryFinger_) {
                primaryFinger_ = -1;
                mousePosition_ = t->position;
                SetButton(0, false);
            }
            break;
        }
        case K::MouseDown:
            // A mouse event takes the pointer over from touch, even when its button is out of
            // range and SetButton ignores it.
            pointerFromTouch_ = false;
            if (e.hasPosition) mousePosition_ = e.position;
            SetButton(e.button, true);
            break;
        case K::MouseUp:
            pointerFromTouch_ = false;
            if (e.hasPosition) mousePosition_ = e.position;
            SetButton(e.button, false);
            break;
        case K::MouseMove:
            pointerFromTouch_ = false;
            mousePosition_ = e.position;
            break;
        // Several scrolls in one frame add up; Sample resets the sum.
        case K::MouseScroll: scrollDelta_ += e.position; break;
        case K::KeyDown: SetKey(e.key, true); break;
        case K::KeyUp: SetKey(e.key, false); break;
        case K::Text: inputString_ += e.text; break;
        // The cast drops fractions, so a width of 0.5 becomes 0, which SetScreenSize logs and
        // refuses, keeping the old size.
        case K::ScreenSize: SetScreenSize(static_cast<int>(e.size.x), static_cast<int>(e.size.y)); break;
        case K::Dpi: SetDpi(e.value); break;
        case K::SafeArea: SetSafeArea(e.rect); break;
        case K::Orientation: SetOrientation(e.orientation); break;
    }
}

void InputSystem::Sample() {
    // Last frame's ends are gone; the remaining fingers hold still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    // Edges, scroll and text last for one sample and must be cleared before events are applied, or
    // the new ones would be lost. The held arrays are left alone because a button stays down until
    // its release arrives.
    pressed_.fill(false);
    released_.fill(false);
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    scrollDelta_ = glm::vec2(0.0f);
    inputString_.clear();

    const int frame = Time::frameCount();
    // Events keep their queue order; applying one may not queue another for this frame.
    const std::size_t count = pending_.size();
    // Compacts the queue in place: due events are applied, later ones slide forward to slot kept.
    // At frame 5, entries for frames 5, 9, -1 and 12 apply the first and third, move 9 to slot 0
    // and 12 to slot 1, and end with kept at 2. The kept != i test avoids moving an entry onto
    // itself.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (pending_[i].frame <= frame) {
            Apply(pending_[i].event);
        } else {
            if (kept != i) pending_[kept] = std::move(pending_[i]);
            ++kept;
        }
    }
    // Anything queued while applying sits after `count`.
    for (std::size_t i = count; i < pending_.size(); ++i) {
        if (kept != i) pending_[kept] = std::move(pending_[i]);
        ++kept;
    }
    // Cuts off the tail, which holds only applied or moved-from entries by now.
    pending_.resize(kept);
}

// The reference points into touches_ and is good until the next sample changes that list; copy the
// touch to keep it longer.
const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return kNoTouch;
    return touches_[static_cast<std::size_t>(index)];
}

bool InputSystem::GetMouseButton(int button) const {
    return ValidButton(button) && held_[static_cast<std::size_t>(button)];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && pressed_[static_cast<std::size_t>(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && released_[static_cast<std::size_t>(button)];
}

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && keyHeld_[static_cast<std::size_t>(key)]; }
bool InputSystem::GetKeyDown(KeyCode key) const {
    return ValidKey(key) && keyPressed_[static_cast<std::size_t>(key)];
}
bool InputSystem::GetKeyUp(KeyCode key) const {
    return ValidKey(key) && keyReleased_[static_cast<std::size_t>(key)];
}
// Mouse buttons count as keys here, and so does a held primary touch, since it holds button 0.
bool InputSystem::anyKey() const {
    return std::any_of(keyHeld_.begin(), keyHeld_.end(), [](bool b) { return b; }) ||
           std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}
bool InputSystem::anyKeyDown() const {
    return std::any_of(keyPressed_.begin(), keyPressed_.end(), [](bool b) { return b; }) ||
           std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; });
}

// Events are validated into a local list first and reach pending_ only after the last one has
// passed, which is what makes a failed load leave the queue untouched.
bool InputSystem::LoadScript(std::string_view json, std::string* error) {
    auto fail = [&](const std::string& message) {
        Log::Error("Input script: " + message);
        if (error) *error = message;
        return false;
    };
    std::string tooDeep;
    if (!engine::json::Json::WithinDepth(json, &tooDeep)) return fail(tooDeep);
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        return fail("expected an object with an \"events\" array");

    static const std::pair<std::string_view, InputEvent::Kind> kinds[] = {
        {"TouchBegin", InputEvent::Kind::TouchBegin}, {"TouchMove", InputEvent::Kind::TouchMove},
        {"TouchEnd", InputEvent::Kind::TouchEnd},     {"TouchCancel", InputEvent::Kind::TouchCancel},
        {"MouseDown", InputEvent::Kind::MouseDown},   {"MouseUp", InputEvent::Kind::MouseUp},
        {"MouseMove", InputEvent::Kind::MouseMove},   {"MouseScroll", InputEvent::Kind::MouseScroll},
        {"KeyDown", InputEvent::Kind::KeyDown},       {"KeyUp", InputEvent::Kind::KeyUp},
        {"Text", InputEvent::Kind::Text},             {"ScreenSize", InputEvent::Kind::ScreenSize},
        {"Dpi", InputEvent::Kind::Dpi},               {"SafeArea", InputEvent::Kind::SafeArea},
        {"Orientation", InputEvent::Kind::Orientation}};
    static const std::pair<std::string_view, ScreenOrientation> orientations[] = {
        {"Portrait", ScreenOrientation::Portrait},
        {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
        {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
        {"LandscapeRight", ScreenOrientation::LandscapeRight}};

    std::vector<Pending> parsed;
    const int now = Time::frameCount();
    int index = 0;
    for (const auto& item : doc["events"]) {
        const std::string where = "event " + std::to_string(index++);
        if (!item.is_object()) return fail(where + " is not an object");
        // A number outside [low, high] cannot be converted; the first such field is named.
        std::string outOfRange;
        // Reads an optional numeric field. A missing one gives the fallback silently; a wrong type
        // clears ok and a value out of range is noted in outOfRange. Both of those also return the
        // fallback, so the casts in integer and real stay within their target type, and the errors
        // are reported once the fields have been read.
        const auto number = [&](const char* key, double fallback, bool& ok, double low, double high) {
            if (!item.contains(key)) return fallback;
            if (!item[key].is_number()) {
                ok = false;
                return fallback;
            }
            const double v = item[key].get<double>();
            if (!(v >= low && v <= high)) {
                if (outOfRange.empty()) outOfRange = key;
                return fallback;
            }
            return v;
        };
        constexpr double kIntMin = std::numeric_limits<int>::min();
        constexpr double kIntMax = std::numeric_limits<int>::max();
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        // The cast truncates toward zero: a frame of 1.9 becomes 1, and 0.5 becomes 0, which the
        // check for frames below 1 then refuses.
        const auto integer = [&](const char* key, double fallback, bool& ok, double high) {
            return static_cast<int>(number(key, fallback, ok, kIntMin, high));
        };
        const auto real = [&](const char* key, bool& ok, double limit) {
            return static_cast<float>(number(key, 0.0, ok, -limit, limit));
        };
        // A screen size is kept as a float and set as an int: the largest float below 2^31 is
        // the most that survives both.
        constexpr double kSizeMax = 2147483520.0;
        bool ok = true;
        if (!item.contains("type") || !item["type"].is_string()) return fail(where + " has no \"type\"");
        const std::string type = item["type"].get<std::string>();
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return k.first == type; });
        if (kind == std::end(kinds)) return fail(where + " has an unknown type \"" + type + "\"");
        InputEvent e;
        e.kind = kind->second;
        // The frame counts from now and must stay an int.
        const int frame = integer("frame", 1.0, ok, kIntMax - static_cast<double>(now));
        e.finger = integer("finger", 0.0, ok, kIntMax);
        e.button = integer("button", 0.0, ok, kIntMax);
        // One coordinate is enough to count as a position; the other reads as 0, so an x of 10
        // alone means (10, 0).
        e.hasPosition = item.contains("x") || item.contains("y");
        e.position = {real("x", ok, kFloatMax), real("y", ok, kFloatMax)};
        e.size = {real("width", ok, kSizeMax), real("height", ok, kSizeMax)};
        // A safe area has no fields of its own: it shares x and y with the position and width and
        // height with the size.
        e.rect = {e.position.x, e.position.y, e.size.x, e.size.y};
        e.value = real("value", ok, kFloatMax);
        if (!ok) return fail(where + " has a field that is not a number");
        if (!outOfRange.empty()) return fail(where + " has a number out of range in \"" + outOfRange + "\"");
        if (frame < 1) return fail(where + " has a frame below 1");
        if (item.contains("key")) {
            if (!item["key"].is_string()) return fail(where + " has a \"key\" that is not a text");
            const auto key = ParseKeyCode(item["key"].get<std::string>());
            if (!key) return fail(where + " has an unknown key \"" + item["key"].get<std::string>() + "\"");
            e.key = *key;
        }
        if (item.contains("text")) {
            if (!item["text"].is_string()) return fail(where + " has a \"text\" that is not a text");
            e.text = item["text"].get<std::string>();
        }
        if (item.contains("orientation")) {
            const std::string o = item["orientation"].is_string() ? item["orientation"].get<std::string>() : "";
            const auto found = std::find_if(std::begin(orientations), std::end(orientations),
                                            [&](const auto& p) { return p.first == o; });
            if (found == std::end(orientations)) return fail(where + " has an unknown orientation");
            e.orientation = found->second;
        }
        // These kinds cannot do without a position, because Apply uses it or the pointer would
        // land at a default place. Releases and touch ends may omit it and then keep the last
        // position.
        if ((e.kind == InputEvent::Kind::MouseMove || e.kind == InputEvent::Kind::TouchBegin ||
             e.kind == InputEvent::Kind::TouchMove || e.kind == InputEvent::Kind::MouseDown) &&
            !e.hasPosition)
            return fail(where + " needs a position (x, y)");
        // The relative frame becomes absolute here: loaded at frame 100, an event with frame 3 is
        // due at 103. The upper limit given when reading the frame keeps this sum within an int.
        parsed.push_back({now + frame, std::move(e)});
    }
    for (Pending& p : parsed) pending_.push_back(std::move(p));
    return true;
}

}  // namespace engine::input
