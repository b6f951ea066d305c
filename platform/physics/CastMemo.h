#pragma once

#include <cstdint>

#include "platform/runtime/Math.h"

namespace engine::physics {

namespace detail {
class Queries;
}

// What a closest-hit cast that found nothing leaves to answer the very same cast again without
// walking the world: the bits of its inputs and of its line clipped to the world's bounds, and a
// record of the world's resting objects. A caller that repeats a cast (from a body holding still)
// keeps one for it; while no object the cast could hit can have moved, come or gone, the cast
// finds nothing again. Only a world whose moving objects lie off the cast's layers, and whose
// resting ones on them are no body's solids (the step may move those), keeps the answer.
class CastMemo {
private:
    friend class detail::Queries;
    Vector3 origin_{0.0f}, direction_{0.0f};
    float radius_ = 0.0f, maxDistance_ = 0.0f;
    int mask_ = 0;
    bool triggers_ = false, sphere_ = false, kept_ = false;
    double clipped_ = 0.0;
    std::uint64_t world_ = 0, epoch_ = 0, poses_ = 0;
    int leaves_ = 0;
};

}  // namespace engine::physics
