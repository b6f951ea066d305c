#pragma once

namespace Controller {

// Movement state of a racer: every value but OnTube means the racer is in the air.
enum class CharacterStatus : int {
    OnTube = 0,
    TrampolineJump = 1,
    BumpedJump = 2,
    ControlJumped = 3,
    CutTubeJumped = 4,
};

}  // namespace Controller
