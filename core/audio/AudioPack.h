#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

// An ordered list of clips played as a playlist. The selection starts at 0 when the pack is
// loaded or reset, and Next advances first: a playlist of n clips plays 1, 2, ..., n - 1, 0, ...
class AudioPack {
public:
    using Clip = std::shared_ptr<const engine::audio::AudioClip>;

    Clip defaultAudioClip;
    std::vector<Clip> audioClips;

    // With loop the index wraps, without it it stays at the ends. None for an empty pack.
    Clip Next(bool loop);
    Clip Previous(bool loop);
    // A clip at a uniformly drawn index; the selection does not change.
    Clip GetRandom() const;
    void Reset() { selectedAudioClipIndex = 0; }

    Clip SelectedAudioClip() const;
    const Clip& DefaultAudioClip() const { return defaultAudioClip; }
    const std::vector<Clip>& Clips() const { return audioClips; }
    int SelectedIndex() const { return selectedAudioClipIndex; }

private:
    Clip Select(int index, bool loop);

    int selectedAudioClipIndex = 0;
};
