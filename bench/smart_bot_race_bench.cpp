// A headless race of 20 racers on the race fixture: 19 smart bots of the game's bot template, each
// with its sensors, its decision tree and its temperament from data/bots/, held near the player by
// the smart rubber banding, and the player, whose touches follow a fixed script (a drag one way,
// then the other, every few seconds). The course is a line of straight pieces, 2000 long. Frames of 1/60 s.
//
// Runs the smart bots without and with the fourth generation. Prints, per seed, the frames until
// the first finish, the cost per frame (thread CPU time), how many times faster than real time
// that is, how many bots are still on the tube, and a fingerprint of where every racer's parts ended
// and of the random stream, bit for bit: a change meant only to make the race cheaper must leave
// it as it was. Arguments, the number of races to run (1 to 6)
// and the first of them (1 to 6, the fourth generation's from 4), keep a profiler's run short.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/ThreadClock.h"
#include "platform/runtime/Random.h"
#include "platform/storage/SaveFolders.h"
#include "race/RubberBandingSettings.h"
#include "race/SmartBotTemplate.h"
#include "race/SmartBotRubberBanding.h"
#include "race/SmartBotSensorLayout.h"
#include "race/records/SmartBotsV4RemoteConfig.h"
#include "tests/race/RaceFixture.h"

namespace {

constexpr int kBots = 19;
constexpr int kBenchPieces = 100;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 60 * 5;

class SmartBotRaceBench : public race_testing::RaceFixture {
public:
    void TestBody() override {}

    // `v4`: the fourth generation, which keeps its bots inside the tube and respawns those that
    // stay in the air too long.
    void Begin(int seed, bool v4) {
        SetUp();
        engine::Random::InitState(seed);
        configuration->SmartBotsV4.Config().IsEnabled = v4;
        *SmartBotsV4RemoteConfig::CareerRaceNumber = [] { return 10; };
        SetFrameTime(kFrame);
        // The fixture's course, made longer.
        for (int i = RaceFixture::kPieces; i < kBenchPieces; ++i) {
            AddStraight(engine::Vector3(0.0f, 0.0f, kPieceLength * static_cast<float>(i)), engine::Vec::forward);
            course.scene.push_back(i % 3);
        }
        race->defaultSceneLength = CourseLength();
        // The game's sensor layout; the fixture lays its tubes on a layer of their own, where the
        // game's land sensors look for the default layer.
        SmartBotSensorLayout layout = SmartBotSensorLayout::Load();
        layout.layers.push_back({kTubeLayer, "FixtureTube"});
        for (SmartBotSensorLayout::Set& set : layout.sensorSets)
            for (SmartBotSensorLayout::Sensor& sensor : set.sensors)
                for (std::string& layer : sensor.layers)
                    if (layer == "Default") layer = "FixtureTube";
        // The game's bot template, on the fixture's tube layer and at the fixture's speed.
        SmartBotTemplate::Settings settings;
        settings.followSpeed = kPlayerSpeed;
        settings.tubeLayerMask = 1 << kTubeLayer;
        smart.emplace(settings, std::move(layout));
        const engine::Template bot = RegisterTemplate("SmartBotBench", [this](engine::GameObject& root) { smart->Build(root); });
        std::vector<BotsConfiguration::ProfilePtr> profiles;
        for (const char* name : {"Passive", "Neutral", "Competitive", "Aggressive"})
            profiles.push_back(BotsConfiguration::LoadProfile(name));
        for (BotsConfiguration* c : {&bots->smartBotsConfiguration, &bots->smartBotsV4Configuration}) {
            c->_botPrefabConfig._entries = {{0, bot}, {1, bot}};
            c->_botPrefabConfig._defaultObject = bot;
            c->Profiles = profiles;
        }
        bots->OverrideBotsCount(kBots);
        CreateObject("SmartBotRubberBanding").AddComponent<SmartBotRubberBanding>().Apply(RubberBandingSettings::Load());
    }
    void End() { TearDown(); }

    struct Run {
        int frames = 0;
        double microsPerFrame = 0.0;
        int racers = 0;
        int botsOnTube = 0;
        std::uint64_t digest = 0;
    };

    Run Race() {
        StartRace();
        Run run;
        run.racers = static_cast<int>(race->RacingCharacters().size());
        const double start = bench::ThreadMicros();
        while (run.frames < kMaxFrames && race->FinishedCharacters().empty()) {
            // The player's script: a short drag every 3 s, alternating sides.
            if (run.frames % 180 == 0)
                player->ControlPlayer(engine::Vector2((run.frames / 180) % 2 == 0 ? 40.0f : -40.0f, 0.0f));
            StepFrames(1);
            ++run.frames;
        }
        run.microsPerFrame = (bench::ThreadMicros() - start) / run.frames;
        for (BotController* bot : Bots())
            if (bot->characterController->CharacterStatus() == Controller::CharacterStatus::OnTube) ++run.botsOnTube;
        run.digest = Digest();
        return run;
    }

    std::optional<SmartBotTemplate> smart;

private:
    std::uint64_t Digest() const {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
        };
        for (const RaceManager::Racer& racer : race->RacingCharacters()) {
            const Controller::CharController* c = racer.get();
            for (const engine::Ref<engine::Transform>& part : {c->charControlGo, c->charRigidContainer, c->CharVisualContainer}) {
                const engine::Transform* t = part.get();
                if (!t) continue;
                const engine::Vector3 p = t->position();
                const engine::Quaternion q = t->rotation();
                const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
                mix(values, sizeof values);
            }
        }
        const engine::Random::State random = engine::Random::state();
        mix(&random.generator, sizeof random.generator);
        mix(&random.seedSequence, sizeof random.seedSequence);
        return h;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The bots' sensor layout, profiles and rubber banding come from the game's data files, wherever
    // the bench runs from.
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    const int races = argc > 1 ? std::atoi(argv[1]) : 6;
    const int first = argc > 2 ? std::atoi(argv[2]) : 1;
    if (races < 1 || races > 6 || first < 1 || first > 6) {
        std::fprintf(stderr, "usage: %s [races, 1 to 6] [first race, 1 to 6]\n", argv[0]);
        return 2;
    }
    std::printf("%d smart bots and the player, %d pieces, frames of 1/60 s until the first finish\n", kBots, kBenchPieces);
    int index = 0;
    int played = 0;
    for (const bool v4 : {false, true})
        for (const int seed : {1, 2, 3}) {
            if (++index < first) continue;
            if (played++ == races) return 0;
            SmartBotRaceBench bench;
            bench.Begin(seed, v4);
            const SmartBotRaceBench::Run run = bench.Race();
            bench.End();
            std::printf("%s seed %d  %d racers  %6d frames  %7.1f us/frame  %6.0fx real time  %2d bots on the tube at the end  digest %016llx\n",
                        v4 ? "fourth generation" : "smart bots       ", seed, run.racers, run.frames, run.microsPerFrame,
                        1e6 * kFrame / run.microsPerFrame, run.botsOnTube, static_cast<unsigned long long>(run.digest));
        }
    return 0;
}
