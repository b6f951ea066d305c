/*
 * Starts or stops one looping clip on an audio source that is found or added on the first unmuted
 * call and kept for later ones.
 */
#include "core/audio/LoadingSound.h"

#include "platform/runtime/GameObject.h"
#include "platform/storage/KeyValueStore.h"

void LoadingSound::Play_EnvironmentBarLoading(bool isPlay) {
    if (engine::storage::KeyValueStore::GetInt("SFXMuted") == 1) return;
    if (!_audioSourceLoop) {
        engine::audio::AudioSource* source = GetComponent<engine::audio::AudioSource>();
        if (!source) source = &gameObject().AddComponent<engine::audio::AudioSource>();
        source->SetLoop(true);
        source->SetPlayOnAwake(false);
        _audioSourceLoop = source;
    }
    if (!isPlay) {
        _audioSourceLoop->Stop();
        return;
    }
    // The clip is assigned at each start, so a changed field takes effect the next time.
    _audioSourceLoop->SetClip(_environmentBarLoading);
    _audioSourceLoop->Play();
}
