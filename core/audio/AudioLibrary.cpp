/*
 * Resolves an effect kind to its clip and hands it to AudioManager, which decides whether it is
 * heard.
 */
#include "core/audio/AudioLibrary.h"

#include "core/audio/AudioManager.h"
#include "platform/runtime/Log.h"

std::shared_ptr<const engine::audio::AudioClip> AudioLibrary::GetSFXAudioClip(SFXAudioType sfxAudioType) const {
    for (const SFXAudioClip& entry : sfxAudioClips) {
        // A linear search where the first match wins, so a later duplicate of a kind is never
        // reached.
        if (entry.SFXAudioType == sfxAudioType) return entry.AudioClip;
    }
    return nullptr;
}

void AudioLibrary::PlaySFX(SFXAudioType sfxAudioType) const {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        engine::Log::Warning("AudioLibrary: no AudioManager to play " +
                             engine::system::Enum<SFXAudioType>::ToString(sfxAudioType));
        return;
    }
    manager->PlayOneShotSFX(GetSFXAudioClip(sfxAudioType));
}
