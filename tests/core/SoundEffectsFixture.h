#pragma once
// Sound effects switched on and one effect kind given a clip, so a test reads what played from
// the audio system's play log.

#include <string_view>

#include "core/audio/AudioLibrary.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SFXAudioType.h"
#include "core/startup/ABTestLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/runtime/testing/WorldFixture.h"

namespace core_testing {

inline engine::audio::AudioSystem& AddSoundEffects(engine::testing::WorldFixture& fixture, std::string_view clip,
                                                   SFXAudioType type) {
    // The loader only carries the general record here: its start-up does not run.
    auto& loader = fixture.CreateObject("Loader").AddComponent<ABTestLoader>();
    loader.SetEnabled(false);
    loader.generalConfig.UseSoundFX = true;
    engine::GameObject& audioObject = fixture.CreateObject("Audio");
    auto& music = audioObject.AddComponent<engine::audio::AudioSource>();
    auto& sfx = audioObject.AddComponent<engine::audio::AudioSource>();
    auto& audio = audioObject.AddComponent<AudioManager>();
    audio.musicAudioSource = &music;
    audio.sfxAudioSource = &sfx;
    auto& system = engine::audio::AudioSystem::Current();
    system.AddClip(clip, 0.1f);
    audioObject.AddComponent<AudioLibrary>().sfxAudioClips = {{system.GetClip(clip), type}};
    return system;
}

}  // namespace core_testing
