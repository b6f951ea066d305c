/*
 * Drives an audio manager with one music and one effects source in a simulated world and reads the
 * results back from the audio system's play log. The fixture wires the sources by hand and picks a
 * frame length between the two playback gaps, so a test chooses which gap applies by how far it
 * steps the clock. Mute flags travel through the key-value store, which is how a rebuilt manager
 * and a separate sound component come to see them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioLibrary.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundEffect.h"
#include "core/startup/ABTestLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using engine::storage::KeyValueStore;
using Clip = std::shared_ptr<const engine::audio::AudioClip>;

class AudioManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        KeyValueStore::UseInMemory();
        // A frame of 0.1 s is longer than the 0.05 s gap between any two plays and shorter than
        // the 1 s gap of a single clip, so one step clears the first and not the second.
        SetFrameTime(0.1f);
        engine::GameObject& object = CreateObject("Audio");
        music = &object.AddComponent<engine::audio::AudioSource>();
        sfx = &object.AddComponent<engine::audio::AudioSource>();
        manager = &object.AddComponent<AudioManager>();
        manager->musicAudioSource = music;
        manager->sfxAudioSource = sfx;
        manager->allAudioMinTimeBetweenPlayback = 0.05f;
        manager->oneAudioMinTimeBetweenPlayback = 1.0f;
        // The global gap counts from the start of the clock.
        AdvanceRealtime(1.0);
    }

    Clip MakeClip(const std::string& name, float length = 0.5f) {
        audio().AddClip(name, length);
        return audio().GetClip(name);
    }
    engine::audio::AudioSystem& audio() { return engine::audio::AudioSystem::Current(); }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& record : audio().playLog()) names.push_back(record.clip);
        return names;
    }

    engine::audio::AudioSource* music = nullptr;
    engine::audio::AudioSource* sfx = nullptr;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, PlaysInsideTheGapsAreDroppedWithoutSideEffects) {
    const Clip jump = MakeClip("jump");
    const Clip land = MakeClip("land");
    manager->PlayOneShot(jump, AudioManager::AudioType::SFX, 0.8f, false);
    const float acceptedAt = manager->lastPlaybackTime;
    // land has not played yet, so its own gap cannot refuse it; only the gap shared by all clips
    // does.
    manager->PlayOneShot(land, AudioManager::AudioType::SFX, 0.3f, false);
    EXPECT_EQ(Played(), std::vector<std::string>{"jump"}) << "two clips in one frame: only the first plays";
    EXPECT_EQ(manager->lastPlaybackTime, acceptedAt);
    EXPECT_FLOAT_EQ(sfx->volume(), 0.8f) << "a dropped play leaves the volumes";

    StepFrames(1);  // past the global gap, inside the clip's own gap
    manager->PlayOneShot(jump, AudioManager::AudioType::SFX, false);
    EXPECT_EQ(Played().size(), 1u);
    // Accepted because the refused attempt one frame ago did not start land's own gap, and the
    // refused jump did not restart the shared one.
    manager->PlayOneShot(land, AudioManager::AudioType::SFX, false);
    EXPECT_EQ(Played().size(), 2u);

    // Together with the earlier frame this puts jump about 1.2 s after its accepted play, past its
    // 1 s gap.
    StepSeconds(1.1);
    manager->PlayOneShot(jump, AudioManager::AudioType::SFX, false);
    EXPECT_EQ(Played().back(), "jump") << "after its own gap the clip plays again";
}

TEST_F(AudioManagerTest, MuteFlagsAreStoredAndRestored) {
    manager->MuteSFX();
    EXPECT_EQ(KeyValueStore::GetInt("SFXMuted"), 1);
    EXPECT_TRUE(sfx->mute());
    manager->ToggleMute(AudioManager::AudioType::Music);
    EXPECT_EQ(KeyValueStore::GetInt("MusicMuted"), 1);
    manager->ToggleMute(AudioManager::AudioType::Music);
    EXPECT_EQ(KeyValueStore::GetInt("MusicMuted"), 0);
    EXPECT_FALSE(music->mute());

    // SetUp does not run again here, so the store still holds SFXMuted = 1 and MusicMuted = 0,
    // while the fixture's pointers belong to the old world and must not be used below.
    ResetWorld();
    // Built inactive, as a scene builds it: the creation hook sees the wired sources.
    engine::GameObject& object = CreateObject("Audio");
    object.SetActive(false);
    auto& effects = object.AddComponent<engine::audio::AudioSource>();
    auto& restored = object.AddComponent<AudioManager>();
    // The music source stays unset, so the creation hook also has to work with just one source
    // wired.
    restored.sfxAudioSource = &effects;
    object.SetActive(true);
    EXPECT_TRUE(restored.SFXMuted());
    EXPECT_TRUE(effects.mute());
    EXPECT_FALSE(restored.MusicMuted());
}

TEST_F(AudioManagerTest, LibraryEffectsNeedTheSoundSwitch) {
    auto& library = CreateObject("Library").AddComponent<AudioLibrary>();
    library.sfxAudioClips.push_back({MakeClip("pop"), SFXAudioType::pop});
    // No loader exists yet, and that counts as the switch being off.
    library.PlaySFX(SFXAudioType::pop);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(manager->lastPlaybackTime, 0.0f) << "a play refused by the switch does not count";

    auto& loader = CreateObject("Loader").AddComponent<ABTestLoader>();
    loader.generalConfig.UseSoundFX = true;
    library.PlaySFX(SFXAudioType::pop);
    EXPECT_EQ(Played(), std::vector<std::string>{"pop"});
}

TEST_F(AudioManagerTest, PlaylistAdvancesBeforeEachPlay) {
    auto pack = std::make_shared<AudioPack>();
    pack->audioClips = {MakeClip("one", 0.5f), MakeClip("two", 0.5f), MakeClip("three", 0.5f)};
    manager->PlayAudioPack(pack, AudioManager::AudioType::Music);
    // Half-second clips played back to back would reach a fourth play after about 1.5 s, so
    // exactly three plays in 3.2 s show that the playlist waits longer than a clip's length.
    StepSeconds(3.2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"two", "three", "one"}));
}

TEST_F(AudioManagerTest, SoundEffectReadsTheStoredMuteAtEveryCall) {
    engine::GameObject& object = CreateObject("Sounds");
    auto& source = object.AddComponent<engine::audio::AudioSource>();
    auto& sounds = object.AddComponent<SoundEffect>();
    sounds._audioSource = &source;
    sounds.victoryBannerFirst = MakeClip("first");
    sounds.victoryBannerLose = MakeClip("lose");
    // Places count from zero: 0 is the win, 5 a loss. Both calls fall in one frame and both play,
    // so the manager's gaps do not apply to these sounds.
    sounds.Play_WinPosition(5);
    sounds.Play_WinPosition(0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"lose", "first"}));
    // This component's source is not the one the manager mutes; the stored flag is the link
    // between them.
    manager->MuteSFX();
    sounds.Play_WinPosition(0);
    EXPECT_EQ(Played().size(), 2u);
}

}  // namespace
