#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "core/audio/SFXAudioClip.h"
#include "core/audio/SFXAudioType.h"
#include "platform/audio/AudioClip.h"

// The clips of the named effect kinds, played through the effects channel of AudioManager.
class AudioLibrary : public SingletonMB<AudioLibrary> {
public:
    std::vector<SFXAudioClip> sfxAudioClips;

    // The first clip registered for the kind, or none.
    std::shared_ptr<const engine::audio::AudioClip> GetSFXAudioClip(SFXAudioType sfxAudioType) const;
    // AudioManager::PlayOneShotSFX of that clip (a kind without a clip still counts for the throttle).
    void PlaySFX(SFXAudioType sfxAudioType) const;
};
