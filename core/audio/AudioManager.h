#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "core/audio/AudioPack.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/system/EnumTable.h"

// The game's two audio channels, music and effects, with their stored mute flags ("MusicMuted",
// "SFXMuted": 1 or 0, written without a flush) and two play throttles on the real clock: no play
// within allAudioMinTimeBetweenPlayback of the last accepted one, and no clip again within
// oneAudioMinTimeBetweenPlayback of its own last play. A dropped play changes nothing.
class AudioManager : public SingletonMB<AudioManager> {
public:
    enum class AudioType : int { Music = 0, SFX = 1 };
    SD_ENUM_MEMBER(AudioType, Music, SFX)

    using Clip = std::shared_ptr<const engine::audio::AudioClip>;

    static constexpr const char* MusicMutedKey = "MusicMuted";
    static constexpr const char* SFXMutedKey = "SFXMuted";

    engine::Ref<engine::audio::AudioSource> musicAudioSource;
    engine::Ref<engine::audio::AudioSource> sfxAudioSource;
    float masterVolume = 1.0f;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
    bool musicMuted = false;
    bool sfxMuted = false;
    float allAudioMinTimeBetweenPlayback = 0.0f;
    float oneAudioMinTimeBetweenPlayback = 0.0f;
    std::vector<Clip> recentlyPlayedAudioClips;
    float lastPlaybackTime = 0.0f;

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);
    engine::audio::AudioSource* MusicAudioSource() const { return musicAudioSource.get(); }
    engine::audio::AudioSource* SFXAudioSource() const { return sfxAudioSource.get(); }

    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool muted);
    bool SFXMuted() const { return sfxMuted; }
    void SetSFXMuted(bool muted);

    void Mute(AudioType audioType);
    void UnMute(AudioType audioType);
    void ToggleMute(AudioType audioType);
    void MuteMusic() { Mute(AudioType::Music); }
    void UnMuteMusic() { UnMute(AudioType::Music); }
    void MuteSFX() { Mute(AudioType::SFX); }
    void UnMuteSFX() { UnMute(AudioType::SFX); }

    // The throttled play: effects play once over what plays, music replaces the music.
    void PlayOneShot(const Clip& audioClip, AudioType audioType, float volumeScale, bool randomPitch);
    // With the channel source's current volume as the scale.
    void PlayOneShot(const Clip& audioClip, AudioType audioType, bool randomPitch);
    void PlayOneShotMusic(const Clip& audioClip) { PlayOneShot(audioClip, AudioType::Music, false); }
    // Only while the general record's UseSoundFX switch is on.
    void PlayOneShotSFX(const Clip& audioClip);
    void PlayOneShotSFXWithRandomPitch(const Clip& audioClip);
    // Plays the pack's clips one after another (each after the last one's length + 1 s of real
    // time) for as long as the manager lives.
    engine::RoutineHandle PlayAudioPack(std::shared_ptr<AudioPack> audioPack, AudioType audioType);

protected:
    void Awake() override;

private:
    static bool UseSoundFX();
    engine::audio::AudioSource* SourceOf(AudioType audioType) const;
    void ApplyVolumes();
    void SetMuted(AudioType audioType, bool muted);
    engine::Routine HoldRecentlyPlayed(Clip clip);
    engine::Routine PlaylistRoutine(std::shared_ptr<AudioPack> audioPack, AudioType audioType);
};
