#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace engine::audio {

class AudioSource;

// One accepted play, as the headless log keeps it.
struct PlayRecord {
    std::string source;  // the source's object name
    Ref<AudioSource> sourceRef;
    std::string clip;
    float volume = 1.0f;  // the source's volume (x the volume scale for one-shots)
    bool oneShot = false;
    int frame = 0;
};

// The per-world audio state: clips by name, the master volume, the play log, and the pass
// (FramePhase::PreRender) that moves every playing source on by the unscaled frame time x |pitch|.
class AudioSystem {
public:
    AudioSystem();
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();
    static AudioSystem* Find();

    // Clips from designer data: {"clips": [{"name": "...", "length": seconds}, ...]}. A bad file or
    // entry is logged and skipped; a later clip of the same name replaces the earlier one.
    bool LoadClips(std::string_view jsonText, std::string_view sourceName = "clips");
    // Every *.json file of a folder (data/audio/), in name order.
    int LoadClipDirectory(const std::filesystem::path& folder);
    void AddClip(std::string_view name, float length);
    // The clip, or null: a missing name is logged once as a warning.
    std::shared_ptr<const AudioClip> GetClip(std::string_view name);
    bool HasClip(std::string_view name) const { return clips_.count(std::string(name)) != 0; }

    // AudioListener volume: scales everything heard (recorded; the log keeps source volumes).
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    const std::vector<PlayRecord>& playLog() const { return log_; }
    void ClearPlayLog() { log_.clear(); }
    void Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot);

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // Moves the sources on (the frame runs it; tests may too).
    void Pass(float unscaledDelta);

private:
    World* world_ = nullptr;
    PhaseHandle phase_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::vector<AudioSource*> sources_;
    std::vector<PlayRecord> log_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine::audio
