#pragma once

#include <string>

namespace engine::audio {

// A sound by name with its length (designer data); headless there are no samples.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};

}  // namespace engine::audio
