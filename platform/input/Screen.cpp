/*
 * Answers static screen queries from the current world's input system, looked up anew on each
 * call. Without a world it returns the values a new InputSystem starts with, so a change to those
 * defaults has to be made here too.
 */
#include "platform/input/Screen.h"

#include "platform/input/Input.h"

namespace engine::input {

namespace {
const InputSystem* Current() { return Input::System(); }
}  // namespace

int Screen::width() {
    const InputSystem* s = Current();
    return s ? s->screenWidth() : 1080;
}
int Screen::height() {
    const InputSystem* s = Current();
    return s ? s->screenHeight() : 1920;
}
float Screen::dpi() {
    const InputSystem* s = Current();
    return s ? s->dpi() : 420.0f;
}
ScreenRect Screen::safeArea() {
    const InputSystem* s = Current();
    return s ? s->safeArea() : ScreenRect{0.0f, 0.0f, 1080.0f, 1920.0f};
}
ScreenOrientation Screen::orientation() {
    const InputSystem* s = Current();
    return s ? s->orientation() : ScreenOrientation::Portrait;
}

}  // namespace engine::input
