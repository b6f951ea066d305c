/*
 * Holds a world's audio clips, its list of sources and a log of plays. Clips come in from JSON
 * through LoadClips or LoadClipDirectory, both ending in AddClip, and sources fetch them by name
 * with GetClip. Sources register themselves on construction, report plays through Record, and are
 * moved on by Pass, which the world calls in its pre-render phase.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/json/Json.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace engine::audio {

AudioSystem::AudioSystem() = default;

AudioSystem::AudioSystem(World& world) : world_(&world) {
    phase_ = world.AddPhaseCallback(FramePhase::PreRender, [this] { Pass(Time::unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    // The phase callback captures this, so it must be removed before the object goes; an instance
    // without a world has none.
    if (world_ && phase_.IsValid()) world_->RemovePhaseCallback(phase_);
}

AudioSystem& AudioSystem::Current() {
    if (World* world = World::Current()) return world->Service<AudioSystem>();
    static AudioSystem orphan;
    return orphan;
}

AudioSystem* AudioSystem::Find() {
    World* world = World::Current();
    return world ? world->FindService<AudioSystem>() : nullptr;
}

bool AudioSystem::LoadClips(std::string_view jsonText, std::string_view sourceName) {
    const std::string where(sourceName);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into a logged failure.
    nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("clips") || !j["clips"].is_array()) {
        Log::Error("Audio clips in '" + where + "' could not be read: expected {\"clips\": [...]}");
        return false;
    }
    for (const auto& entry : j["clips"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("length") ||
            !entry["length"].is_number() || entry["length"].get<float>() < 0.0f) {
            Log::Warning("Audio clips in '" + where + "': an entry without a name or a length of 0 or more was skipped");
            continue;
        }
        AddClip(entry["name"].get<std::string>(), entry["length"].get<float>());
    }
    // Success means the document had a clips array; it is still true when entries were skipped or
    // the array was empty.
    return true;
}

int AudioSystem::LoadClipDirectory(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Warning("Audio clip folder '" + folder.string() + "' does not exist");
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified, and a later clip replaces an earlier one of the same name.
    // Sorting fixes the winner: if a.json and b.json both define a clip, the one from b.json
    // stays.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (LoadClips(text.str(), f.filename().string())) ++loaded;
    }
    // Counts the files that were accepted, not the clips in them.
    return loaded;
}

void AudioSystem::AddClip(std::string_view name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->length = std::max(0.0f, length);
    // Replacing the map entry does not touch sources that hold the old clip; they keep it until
    // they set a clip again.
    clips_[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioSystem::GetClip(std::string_view name) {
    auto it = clips_.find(std::string(name));
    if (it != clips_.end()) return it->second;
    // The insert succeeds only the first time a name is missing, which limits the warning to one
    // per name.
    if (reportedMissing_.insert(std::string(name)).second)
        Log::Warning("Audio clip '" + std::string(name) + "' was not found; it plays nothing");
    return nullptr;
}

void AudioSystem::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) {
    PlayRecord r;
    r.source = source.gameObject().name();
    r.sourceRef = Ref<AudioSource>(const_cast<AudioSource*>(&source));
    r.clip = clip.name;
    r.volume = volume;
    r.oneShot = oneShot;
    r.frame = Time::frameCount();
    // The log grows with each play until ClearPlayLog is called.
    log_.push_back(std::move(r));
}

void AudioSystem::Register(AudioSource* source) { sources_.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it != sources_.end()) sources_.erase(it);
}

void AudioSystem::Pass(float unscaledDelta) {
    // Pausing freezes main clips and one-shots alike, but a source can still start a play
    // meanwhile, and it is logged.
    if (paused_) return;
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(unscaledDelta);
}

}  // namespace engine::audio
