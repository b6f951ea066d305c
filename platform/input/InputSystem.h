#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScreenOrientation.h"
#include "platform/input/ScreenRect.h"
#include "platform/input/Touch.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/World.h"

namespace engine::input {

// The per-world input state. Everything it reports comes from its script: events queued by tests
// or by the headless driver, applied when a frame samples its input (the input phase, before UI
// pointer events). Screen properties set directly take effect at once; tests set them between
// frames. The first touch (the primary pointer) also drives mouse button 0 and the mouse position.
class InputSystem {
public:
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // ---- Script -------------------------------------------------------------------------------
    // Applied at the next input sample.
    void Queue(InputEvent event);
    // Applied when the frame counter reaches `frame` (at the next sample if it already has).
    void Schedule(int frame, InputEvent event);
    void BeginTouch(int finger, glm::vec2 position);
    void MoveTouch(int finger, glm::vec2 position);
    void EndTouch(int finger);
    void EndTouch(int finger, glm::vec2 position);
    void CancelTouch(int finger);
    void PressMouse(int button, glm::vec2 position);
    void ReleaseMouse(int button);
    void ReleaseMouse(int button, glm::vec2 position);
    void MoveMouse(glm::vec2 position);
    void ScrollMouse(glm::vec2 delta);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(std::string_view text);
    std::size_t PendingEventCount() const { return pending_.size(); }
    void ClearPending() { pending_.clear(); }

    // A JSON script: {"events":[{"frame":1,"type":"TouchBegin","finger":0,"x":10,"y":20}, ...]}.
    // "frame" counts frames from now (1 = the next frame; default 1). Types are the InputEvent
    // kinds by name; fields: finger, button, key (a KeyCode name), x, y, width, height, value,
    // orientation, text. All or nothing: on an error nothing is queued, the error is logged and
    // false returned (with the message in `error` when given).
    bool LoadScript(std::string_view json, std::string* error = nullptr);

    // Screen, applied at once.
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi);
    void SetSafeArea(const ScreenRect& area);
    void SetOrientation(ScreenOrientation orientation);

    // Runs once per frame in the input phase; tests may call it to sample without a frame.
    void Sample();

    // ---- State --------------------------------------------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch i in the order the fingers went down; a default touch for an index out of range.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseScrollDelta() const { return scrollDelta_; }
    // True while the pointer (mouse button 0 and position) is driven by the primary touch.
    bool pointerFromTouch() const { return pointerFromTouch_; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    // Text typed this frame.
    const std::string& inputString() const { return inputString_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float dpi() const { return dpi_; }
    ScreenRect safeArea() const { return safeArea_; }
    ScreenOrientation orientation() const { return orientation_; }

private:
    struct Pending {
        int frame;  // -1: the next sample
        InputEvent event;
    };
    struct TapMemory {
        int finger = 0;
        double endTime = -1.0;
        int count = 0;
    };

    void Apply(const InputEvent& event);
    Touch* FindTouch(int finger);
    void SetButton(int button, bool down);
    void SetKey(KeyCode key, bool down);

    World* world_;
    PhaseHandle phaseHandle_;
    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    std::vector<TapMemory> taps_;
    int primaryFinger_ = -1;
    bool pointerFromTouch_ = false;

    std::array<bool, kMouseButtons> held_{};
    std::array<bool, kMouseButtons> pressed_{};
    std::array<bool, kMouseButtons> released_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 scrollDelta_{0.0f};

    std::array<bool, static_cast<int>(KeyCode::Count)> keyHeld_{};
    std::array<bool, static_cast<int>(KeyCode::Count)> keyPressed_{};
    std::array<bool, static_cast<int>(KeyCode::Count)> keyReleased_{};
    std::string inputString_;

    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    float dpi_ = 420.0f;
    ScreenRect safeArea_{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace engine::input
