#pragma once

#include <memory>

#include "core/audio/SFXAudioType.h"
#include "platform/audio/AudioClip.h"

// One clip of the audio library with its effect kind.
struct SFXAudioClip {
    std::shared_ptr<const engine::audio::AudioClip> AudioClip;
    ::SFXAudioType SFXAudioType = ::SFXAudioType::buttonClick;
};
