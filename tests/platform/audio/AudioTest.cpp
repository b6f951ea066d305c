/*
 * Plays clips through audio sources in a stepped world and checks position, end of play, the play
 * log and clip loading. Clips here are only a name and a length, so playing means advancing a
 * clock against that length. Every test begins with the three clips loaded in set-up, and a frame
 * lasts 0.25 s, which turns the expected positions into multiples of a quarter. Sources report
 * accepted plays to the audio system, whose log the tests read.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/audio/AudioSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using audio::AudioSource;
using audio::AudioSystem;

class AudioTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        SetFrameTime(0.25f);
        ASSERT_TRUE(system().LoadClips(R"({"clips": [{"name": "countdown", "length": 0.5},
                                                     {"name": "music", "length": 1.0},
                                                     {"name": "chest", "length": 2.0}]})"));
    }
    AudioSystem& system() { return AudioSystem::Current(); }
    AudioSource& MakeSource(std::string_view name = "speaker") {
        return CreateObject(name).AddComponent<AudioSource>();
    }
};

TEST_F(AudioTest, ANonLoopingPlayEndsAfterItsClipOnUnscaledTime) {
    AudioSource& s = MakeSource();
    s.SetClip("countdown");
    EXPECT_FLOAT_EQ(s.clipLength(), 0.5f);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    SetTimeScale(0.0f);  // audio does not stop with the game
    StepFrames(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    // The second quarter second completes the 0.5 s clip, and reaching the length exactly already
    // ends the play.
    StepFrames(1);
    EXPECT_FALSE(s.isPlaying());

    // Speed is the size of the pitch: one frame now covers 0.25 * 2 = 0.5 s, the whole clip.
    s.SetPitch(-2.0f);  // twice as fast, whichever the sign
    s.Play();
    StepFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopsPauseStopAndPosition) {
    AudioSource& s = MakeSource();
    s.SetClip("music");
    s.SetLoop(true);
    s.Play();
    StepFrames(5);
    EXPECT_TRUE(s.isPlaying());
    // Five frames are 1.25 s of a 1 s loop, so the position has wrapped to 0.25.
    EXPECT_NEAR(s.time(), 0.25f, 1e-6f);
    s.Pause();
    StepFrames(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-6f);
    s.UnPause();
    StepFrames(1);
    EXPECT_NEAR(s.time(), 0.5f, 1e-6f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // A position set while stopped is where the next Play begins, not something Play resets.
    s.SetTime(0.75f);
    s.Play();
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
}

TEST_F(AudioTest, ThePlayLogKeepsAcceptedPlays) {
    AudioSource& s = MakeSource("sfx");
    s.SetVolume(0.5f);
    s.SetClip("music");
    StepFrames(1);
    s.Play();
    s.PlayOneShot("chest", 0.4f);
    // Asked for twice on purpose, to see that the warning comes only once.
    s.PlayOneShot("nothing-here");
    s.PlayOneShot("nothing-here");
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playingOneShots(), 1);

    const auto& log = system().playLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].source, "sfx");
    EXPECT_EQ(log[0].clip, "music");
    EXPECT_FLOAT_EQ(log[0].volume, 0.5f);
    EXPECT_FALSE(log[0].oneShot);
    EXPECT_EQ(log[0].frame, 1);
    EXPECT_EQ(log[1].clip, "chest");
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(log[1].volume, 0.2f);
    EXPECT_TRUE(log[1].oneShot);
    // A missing clip is told once and plays nothing.
    EXPECT_EQ(this->log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(this->log().Contains(LogLevel::Warning, "Audio clip 'nothing-here' was not found; it plays nothing"));
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    GameObject& go = CreateObject("ambience");
    // The object is inactive before the source is added, so the clip and loop can be set before
    // play-on-awake takes effect.
    go.SetActive(false);
    AudioSource& s = go.AddComponent<AudioSource>();
    s.SetClip("music");
    s.SetLoop(true);
    EXPECT_TRUE(system().playLog().empty());
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.SetPlayOnAwake(false);
    // With play-on-awake off, enabling starts nothing, and the log keeps the single play from
    // activation.
    s.SetEnabled(true);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(system().playLog().size(), 1u);
}

TEST_F(AudioTest, ClipsLoadFromAFolderAndBadDataIsSkipped) {
    // The process id keeps test runs that overlap from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("audio-clips-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The second entry lacks a length, so it alone is skipped. Each stream is a temporary that
    // closes at the end of its statement, so the files are complete before loading starts.
    std::ofstream(dir / "a.json") << R"({"clips": [{"name": "win", "length": 1.5}, {"name": "broken"}]})";
    std::ofstream(dir / "b.json") << "{ not json";
    std::ofstream(dir / "notes.txt") << "ignored";
    EXPECT_EQ(system().LoadClipDirectory(dir), 1);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(system().HasClip("win"));
    EXPECT_FLOAT_EQ(system().GetClip("win")->length, 1.5f);
    EXPECT_FALSE(system().HasClip("broken"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Audio clips in 'b.json' could not be read: expected {\"clips\": [...]}"));
    // Volumes above 1 are clamped.
    system().SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(system().masterVolume(), 1.0f);
}

}  // namespace
