/*
 * Next and Previous hand a neighbouring index to Select, which brings it into range and stores it;
 * the other two lookups leave the selection alone.
 */
#include "core/audio/AudioPack.h"

#include <algorithm>

#include "platform/runtime/Random.h"

AudioPack::Clip AudioPack::Next(bool loop) { return Select(selectedAudioClipIndex + 1, loop); }

AudioPack::Clip AudioPack::Previous(bool loop) { return Select(selectedAudioClipIndex - 1, loop); }

AudioPack::Clip AudioPack::Select(int index, bool loop) {
    const int count = static_cast<int>(audioClips.size());
    if (count == 0) return nullptr;
    if (loop) {
        // Adding count before the second remainder handles negative indexes: with 3 clips,
        // stepping back from 0 gives -1, then -1 + 3 = 2, the last clip.
        index = ((index % count) + count) % count;
    } else {
        index = std::clamp(index, 0, count - 1);
    }
    selectedAudioClipIndex = index;
    return audioClips[static_cast<std::size_t>(index)];
}

AudioPack::Clip AudioPack::GetRandom() const {
    if (audioClips.empty()) return nullptr;
    return audioClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audioClips.size())))];
}

AudioPack::Clip AudioPack::SelectedAudioClip() const {
    // The public list may have changed since the index was stored.
    if (selectedAudioClipIndex < 0 || selectedAudioClipIndex >= static_cast<int>(audioClips.size())) return nullptr;
    return audioClips[static_cast<std::size_t>(selectedAudioClipIndex)];
}
