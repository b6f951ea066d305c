#pragma once

#include <memory>

#include "core/SingletonMB.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Ref.h"

// The looping sound of the world loading bar.
class LoadingSound : public SingletonMB<LoadingSound> {
public:
    std::shared_ptr<const engine::audio::AudioClip> _environmentBarLoading;

    // Nothing while the stored "SFXMuted" is 1; else starts or stops the loop.
    void Play_EnvironmentBarLoading(bool isPlay);

private:
    engine::Ref<engine::audio::AudioSource> _audioSourceLoop;
};
