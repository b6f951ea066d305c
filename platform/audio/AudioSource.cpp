/*
 * Keeps the playback state of one sound source as plain timers, without producing sound. Play and
 * PlayOneShot start a timer and record the play with the current AudioSystem, whose pass then
 * calls Advance to move the timers on. The constructors and destructor keep the source in that
 * system's list.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"

namespace engine::audio {

AudioSource::AudioSource() { AudioSystem::Current().Register(this); }

// Copies the settings only: position, playing and paused flags and one-shots start at their
// defaults, so a copy of a playing source is silent.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {
    AudioSystem::Current().Register(this);
}

AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Find()) system->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // A new clip rewinds but leaves the playing flag alone, so a playing source carries on with
    // the new clip from 0.
    if (clip != clip_) {
        clip_ = std::move(clip);
        time_ = 0.0f;
    }
}

void AudioSource::SetClip(std::string_view name) { SetClip(AudioSystem::Current().GetClip(name)); }

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Playing again starts over; a position set while stopped is kept.
    if (playing_ || time_ >= clip_->length) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    AudioSystem::Current().Record(*this, *clip_, volume_, false);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    oneShots_.push_back(clip->length);
    AudioSystem::Current().Record(*this, *clip, volume_ * volumeScale, true);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    PlayOneShot(AudioSystem::Current().GetClip(clipName), volumeScale);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    const float length = clipLength();
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float seconds) {
    const float step = seconds * std::fabs(pitch_);
    // One-shots run down before the early return below, so they finish even while the main clip is
    // paused or stopped.
    for (float& left : oneShots_) left -= step;
    std::erase_if(oneShots_, [](float left) { return left <= 0.0f; });
    if (!playing_ || paused_ || !clip_) return;
    time_ += step;
    const float length = clip_->length;
    if (time_ < length) return;
    if (loop_ && length > 0.0f) {
        // Keeps the overshoot: with length 2, a time of 2.2 wraps to 0.2. A zero length takes the
        // other branch, since fmod by 0 gives NaN.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

}  // namespace engine::audio
