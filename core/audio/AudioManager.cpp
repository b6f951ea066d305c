/*
 * Plays clips through one music source and one effects source, and keeps a stored mute flag for
 * each. Every play request ends in the four-argument PlayOneShot, which applies two throttles: a
 * minimum gap between any two sounds, and a hold that keeps the same clip from repeating too soon.
 * The effects helpers first ask the general config whether effects are on. Audio packs run as an
 * endless routine that feeds the same path, so they share its throttles.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "core/startup/ABTestLoader.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"

using engine::storage::KeyValueStore;

void AudioManager::Awake() {
    SingletonMB<AudioManager>::Awake();
    // Restore the stored flags; each is written back.
    SetMuted(AudioType::Music, KeyValueStore::GetInt(MusicMutedKey) == 1);
    SetMuted(AudioType::SFX, KeyValueStore::GetInt(SFXMutedKey) == 1);
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume = volume;
    ApplyVolumes();
}

void AudioManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    // Stored as 1 or 0 to match the == 1 test in Awake. The source itself is not touched here;
    // SetMuted does that after the flag is saved.
    KeyValueStore::SetInt(MusicMutedKey, muted ? 1 : 0);
}

void AudioManager::SetSFXMuted(bool muted) {
    sfxMuted = muted;
    KeyValueStore::SetInt(SFXMutedKey, muted ? 1 : 0);
}

engine::audio::AudioSource* AudioManager::SourceOf(AudioType audioType) const {
    switch (audioType) {
        case AudioType::Music: return musicAudioSource.get();
        case AudioType::SFX: return sfxAudioSource.get();
    }
    return nullptr;
}

void AudioManager::SetMuted(AudioType audioType, bool muted) {
    switch (audioType) {
        case AudioType::Music: SetMusicMuted(muted); break;
        case AudioType::SFX: SetSFXMuted(muted); break;
        // A kind outside the two leaves before any flag, stored value or source is touched.
        default: return;
    }
    if (engine::audio::AudioSource* source = SourceOf(audioType)) source->SetMute(muted);
}

void AudioManager::Mute(AudioType audioType) { SetMuted(audioType, true); }

void AudioManager::UnMute(AudioType audioType) { SetMuted(audioType, false); }

void AudioManager::ToggleMute(AudioType audioType) {
    // An unknown kind counts as muted and so goes to UnMute, which SetMuted then ignores.
    const bool muted = audioType == AudioType::Music ? musicMuted : audioType == AudioType::SFX ? sfxMuted : true;
    if (muted) {
        UnMute(audioType);
    } else {
        Mute(audioType);
    }
}

// A source's volume is its channel volume times the master: 0.5 with a master of 0.8 sets 0.4.
// Call this after changing any of the three factors, or the sources keep the old product.
void AudioManager::ApplyVolumes() {
    if (musicAudioSource) musicAudioSource->SetVolume(musicVolume * masterVolume);
    if (sfxAudioSource) sfxAudioSource->SetVolume(sfxVolume * masterVolume);
}

void AudioManager::PlayOneShot(const Clip& audioClip, AudioType audioType, float volumeScale, bool randomPitch) {
    const float now = engine::Time::realtimeSinceStartup();
    // The gap is shared by music and effects. A dropped call returns before lastPlaybackTime is
    // updated, so a burst of requests does not prolong the wait.
    if (now - lastPlaybackTime < allAudioMinTimeBetweenPlayback) return;
    if (std::find(recentlyPlayedAudioClips.begin(), recentlyPlayedAudioClips.end(), audioClip) !=
        recentlyPlayedAudioClips.end()) {
        return;
    }
    lastPlaybackTime = now;
    const float pitch = randomPitch ? engine::Random::Range(0.9f, 1.1f) : 1.0f;
    if (audioType == AudioType::SFX) {
        if (sfxAudioSource) sfxAudioSource->SetPitch(pitch);
        // The scale becomes the channel's volume and stays after this clip, so a later
        // SetMasterVolume multiplies the new master by it.
        sfxVolume = volumeScale;
        ApplyVolumes();
        if (sfxAudioSource) sfxAudioSource->PlayOneShot(audioClip);
    } else if (audioType == AudioType::Music) {
        if (musicAudioSource) musicAudioSource->SetClip(audioClip);
        musicVolume = volumeScale;
        ApplyVolumes();
        if (musicAudioSource) {
            musicAudioSource->SetPitch(pitch);
            musicAudioSource->Play();
        }
    }
    // Reached even when the source is missing, so a request that passed the throttles still puts
    // its clip on hold.
    StartRoutine(HoldRecentlyPlayed(audioClip));
}

void AudioManager::PlayOneShot(const Clip& audioClip, AudioType audioType, bool randomPitch) {
    const engine::audio::AudioSource* source = SourceOf(audioType);
    if (audioType != AudioType::Music && audioType != AudioType::SFX) return;
    const float volume = source ? source->volume() : 1.0f;
    PlayOneShot(audioClip, audioType, volume, randomPitch);
}

bool AudioManager::UseSoundFX() {
    return ABTestLoader::GeneralConfigRecord().UseSoundFX;
}

void AudioManager::PlayOneShotSFX(const Clip& audioClip) {
    // The config switch is checked in the two effects helpers; PlayOneShot itself does not consult
    // it.
    if (UseSoundFX()) PlayOneShot(audioClip, AudioType::SFX, false);
}

void AudioManager::PlayOneShotSFXWithRandomPitch(const Clip& audioClip) {
    if (UseSoundFX()) PlayOneShot(audioClip, AudioType::SFX, true);
}

engine::Routine AudioManager::HoldRecentlyPlayed(Clip clip) {
    recentlyPlayedAudioClips.push_back(clip);
    co_await engine::WaitForSecondsRealtime(oneAudioMinTimeBetweenPlayback);
    // Searched again because other routines may have added or removed entries during the wait,
    // which would make an earlier iterator invalid. One entry is erased per hold.
    const auto it = std::find(recentlyPlayedAudioClips.begin(), recentlyPlayedAudioClips.end(), clip);
    if (it != recentlyPlayedAudioClips.end()) recentlyPlayedAudioClips.erase(it);
}

engine::RoutineHandle AudioManager::PlayAudioPack(std::shared_ptr<AudioPack> audioPack, AudioType audioType) {
    // Without a pack no routine starts and the caller gets an empty handle.
    if (!audioPack) return {};
    return StartRoutine(PlaylistRoutine(std::move(audioPack), audioType));
}

engine::Routine AudioManager::PlaylistRoutine(std::shared_ptr<AudioPack> audioPack, AudioType audioType) {
    // Has no exit of its own: it runs until the routine is stopped. The pack is taken by value, so
    // the routine's share keeps it alive across the waits.
    while (true) {
        const Clip clip = audioPack->Next(true);
        PlayOneShot(clip, audioType, false);
        const Clip selected = audioPack->SelectedAudioClip();
        // Waits the selected clip's length plus one second: a 30 second clip leads to the next
        // after 31. With no clip the wait is still one second, which keeps the loop from spinning
        // without a pause.
        co_await engine::WaitForSecondsRealtime((selected ? selected->length : 0.0f) + 1.0f);
    }
}
