/*
 * Polls the pointer each frame and turns it into press, release and drag events, raised in that
 * order. Nothing is read until the game is initialised and both switches are on.
 */
#include "racers/TouchManager.h"

#include "platform/input/Input.h"
#include "race/GameManager.h"

namespace Managers {

using engine::input::Input;

void TouchManager::Update() {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->GameInitialized || !TouchActive || !isInputEnabled) return;
    const engine::Vector2 zero(0.0f);
    if (Input::GetMouseButtonDown(0)) {
        startPosition = Input::mousePosition();
        // Starts the drag from the press point, so the movement since an earlier touch does not
        // appear as a jump.
        lastPosition = startPosition;
        deltaPosition = zero;
        OnTouchDown.Raise(zero);
    }
    if (Input::GetMouseButtonUp(0)) {
        deltaPosition = zero;
        OnTouchUp.Raise(zero);
    }
    if (Input::GetMouseButton(0)) {
        currentPosition = Input::mousePosition();
        deltaPosition = currentPosition - lastPosition;
        // Stored before the event is raised, so the next frame measures from here.
        lastPosition = currentPosition;
        OnTouchDrag.Raise(deltaPosition);
    }
}

}  // namespace Managers
