/*
 * Turns the held pointer and the movement keys into one direction per call. The press stores the
 * drag origin in startInput, and later calls measure from it, so the method has to be polled on
 * the frame of the press. Keys are added to the drag before the length is capped.
 */
#include "racers/input/PlayerInput.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"

using engine::Vector2;
using engine::Vector3;
using engine::input::Input;
using engine::input::KeyCode;

Vector3 PlayerInput::GetCurrentInput() {
    if (!isInputEnabled) return Vector3(0.0f);
    static const PlayerInputSettings defaults;
    const PlayerInputSettings& settings = inputSettings ? *inputSettings : defaults;
    Vector3 result(0.0f);
    const Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        startInput = Vector3(pointer, 0.0f);
        positions.clear();
    }
    if (Input::GetMouseButton(0)) {
        const Vector2 delta = pointer - Vector2(startInput);
        const float dpi = engine::input::Screen::dpi();
        // An unknown dpi (0) yields no drag; the keys still work.
        const Vector2 inches = dpi > 0.0f ? delta / dpi : Vector2(0.0f);
        const float r = engine::Vec::Magnitude(inches);
        if (r > 0.0f) {
            const float span = settings.maxRadius - settings.minRadius;
            // Ramp between the radii: with 0.1 and 0.5, a 0.3 inch drag gives t = 0.5. Equal radii
            // make it a step instead of dividing by zero.
            const float t = span > 0.0f ? engine::Mathf::Clamp01((r - settings.minRadius) / span)
                                        : (r >= settings.maxRadius ? 1.0f : 0.0f);
            result = Vector3(t * inches.x / r, 0.0f, t * inches.y / r);
            if (r > settings.followRadius) {
                // Puts the origin followRadius inches behind the pointer, so a reversal answers
                // without retracing the whole drag.
                const Vector2 origin = pointer - settings.followRadius * dpi * delta / engine::Vec::Magnitude(delta);
                startInput = Vector3(origin, 0.0f);
            }
        }
    }
    if (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)) result += Vector3(-1.0f, 0.0f, 0.0f);
    if (Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) result += Vector3(1.0f, 0.0f, 0.0f);
    if (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) result += Vector3(0.0f, 0.0f, 1.0f);
    if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) result += Vector3(0.0f, 0.0f, -1.0f);
    const float length = engine::Vec::Magnitude(result);
    // Two keys on a diagonal sum to 1.41 and are cut to 1; shorter drags keep their length.
    if (length > 1.0f) result /= length;
    return result;
}
