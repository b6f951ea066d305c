/*
 * Static front for the input state of whichever world is current. Each read asks System for the
 * service and forwards to it, so nothing is cached here and a change of world shows at the next
 * read. Without a world the reads return zero, false or an empty value.
 */
#include "platform/input/Input.h"

#include "platform/runtime/World.h"

namespace engine::input {

InputSystem* Input::System() {
    World* world = World::Current();
    return world ? &world->Service<InputSystem>() : nullptr;
}

int Input::touchCount() {
    const InputSystem* s = System();
    return s ? s->touchCount() : 0;
}
// The input system answers with a reference into its touch list; returning by value hands the
// caller a copy that outlives the next sample.
Touch Input::GetTouch(int index) {
    const InputSystem* s = System();
    return s ? s->GetTouch(index) : Touch{};
}
bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return s && s->GetMouseButtonUp(button);
}
glm::vec2 Input::mousePosition() {
    const InputSystem* s = System();
    return s ? s->mousePosition() : glm::vec2(0.0f);
}
glm::vec2 Input::mouseScrollDelta() {
    const InputSystem* s = System();
    return s ? s->mouseScrollDelta() : glm::vec2(0.0f);
}
bool Input::GetKey(KeyCode key) {
    const InputSystem* s = System();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = System();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = System();
    return s && s->GetKeyUp(key);
}
bool Input::anyKey() {
    const InputSystem* s = System();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    const InputSystem* s = System();
    return s && s->anyKeyDown();
}
std::string Input::inputString() {
    const InputSystem* s = System();
    return s ? s->inputString() : std::string();
}

}  // namespace engine::input
