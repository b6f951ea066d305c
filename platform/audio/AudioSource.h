#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Component.h"

namespace engine::audio {

// Plays clips. Playback runs on unscaled time x |pitch|; a play that does not loop ends after its
// clip's length. One-shots play beside the main clip and do not change it. Disabling the source
// stops it; with play-on-awake it plays its clip each time it becomes enabled.
class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // By name through the world's clips (a missing one is logged once and leaves no clip).
    void SetClip(std::string_view name);

    // From the start (or from `time` when set before playing); nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    // Plays a clip once over whatever plays; `volumeScale` multiplies the volume.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    int playingOneShots() const { return static_cast<int>(oneShots_.size()); }

    // 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    float clipLength() const { return clip_ ? clip_->length : 0.0f; }

    // Moves playback on by `seconds` of unscaled time (the audio pass calls it).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    std::vector<float> oneShots_;  // time left of each one-shot
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float time_ = 0.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine::audio
