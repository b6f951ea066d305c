// A headless race of 20 racers on the race fixture: 19 smart bots, each with its sensors, its
// decision tree and its temperament from data/bots/, held near the player by the smart rubber
// banding, and the player, whose touches follow a fixed script (a drag one way, then the other,
// every few seconds). The course is a line of straight pieces, 2000 long. Frames of 1/60 s.
//
// Runs the smart bots without and with the fourth generation. Prints, per seed, the frames until
// the first finish, the cost per frame (thread CPU time), how many times faster than real time
// that is, and how many bots are still on the tube.
#include <cstdio>
#include <vector>

#include "bench/ThreadClock.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Random.h"
#include "race/BehaviorTreeAIController.h"
#include "race/BotBehaviorTreeConfig.h"
#include "race/RubberBandingSettings.h"
#include "race/SimpleBehaviourTreeAIController.h"
#include "race/SmartBotController.h"
#include "race/SmartBotRubberBanding.h"
#include "race/SmartBotSensors.h"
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
        const engine::Template smart = RegisterTemplate("SmartBotBench", [this](engine::GameObject& root) { BuildSmartBot(root); });
        std::vector<BotsConfiguration::ProfilePtr> profiles;
        for (const char* name : {"Passive", "Neutral", "Competitive", "Aggressive"})
            profiles.push_back(BotsConfiguration::LoadProfile(name));
        for (BotsConfiguration* c : {&bots->smartBotsConfiguration, &bots->smartBotsV4Configuration}) {
            c->_botPrefabConfig._entries = {{0, smart}, {1, smart}};
            c->_botPrefabConfig._defaultObject = smart;
            c->Profiles = profiles;
        }
        bots->OverrideBotsCount(kBots);
        CreateObject("SmartBotRubberBanding").AddComponent<SmartBotRubberBanding>().Apply(RubberBandingSettings::Load());
    }
    void End() { TearDown(); }

    // The bot of the fixture with the sensor sets of the game's layout and both decision makers.
    void BuildSmartBot(engine::GameObject& root) {
        auto& bot = BuildBot<SmartBotController>(root);
        engine::Transform& body = *bot.characterController->charRigidContainer;
        body.gameObject().SetLayer(kRacerLayer);
        auto& sensors = root.AddComponent<SmartBotSensors>();
        sensors._characterController = bot.characterController.get();
        sensors._ignoredObjects.emplace_back(&body.gameObject());
        auto add = [&](SmartBotSensorCategory category, SmartBotSensorType type, float size, engine::Vector3 at,
                       engine::Vector3 euler, int mask) {
            SmartBotSensorSet* set = nullptr;
            for (auto& s : sensors._sensorSets)
                if (s.Category == category) set = &s;
            if (!set) set = &sensors._sensorSets.emplace_back(SmartBotSensorSet{"", category, {}});
            engine::GameObject& origin = CreateObject("Sensor", &body);
            origin.transform().SetLocalPosition(at);
            origin.transform().SetLocalEulerAngles(euler);
            SmartBotSensor& sensor = set->Sensors.emplace_back();
            sensor.Type = type;
            sensor.Size = size;
            sensor.Transform = &origin.transform();
            sensor.LayerMask = mask;
        };
        using C = SmartBotSensorCategory;
        using T = SmartBotSensorType;
        for (float x : {-0.8f, 0.0f, 0.8f}) add(C::Obstacle, T::Line, 18.0f, {x, 0.5f, 0.5f}, {}, 1 << kObstacleLayer);
        add(C::Player, T::Sphere, 2.5f, {0.0f, 0.5f, 0.5f}, {}, 1 << kRacerLayer);
        for (float y : {-70.0f, 70.0f}) add(C::Player, T::Sphere, 2.0f, {0.0f, 0.5f, 0.0f}, {0.0f, y, 0.0f}, 1 << kRacerLayer);
        add(C::Opponent, T::Sphere, 3.0f, {0.0f, 0.5f, 0.0f}, {}, 1 << kRacerLayer);
        for (float y : {-35.0f, 35.0f}) add(C::Jump, T::Line, 25.0f, {0.0f, 0.5f, 0.5f}, {0.0f, y, 0.0f}, 1 << kObstacleLayer);
        for (float y : {-20.0f, 0.0f, 20.0f}) add(C::Land, T::Line, 40.0f, {}, {60.0f, y, 0.0f}, 1 << kTubeLayer);
        bot._sensors = &sensors;
        auto& simple = root.AddComponent<SimpleBehaviourTreeAIController>();
        simple._aiConfig = &root.AddComponent<Trevant::Features::SmartBots::BotBehaviorTreeConfig>();
        auto& packaged = root.AddComponent<BehaviorTreeAIController>();
        packaged._behaviorTree = &root.AddComponent<engine::behaviour::BehaviorTree>();
        bot._simpleAIController = &simple;
        bot._defaultAIController = &packaged;
    }

    struct Run {
        int frames = 0;
        double microsPerFrame = 0.0;
        int racers = 0;
        int botsOnTube = 0;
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
        return run;
    }

    static constexpr int kRacerLayer = 9;
    static constexpr int kObstacleLayer = 10;
};

}  // namespace

int main() {
    std::printf("%d smart bots and the player, %d pieces, frames of 1/60 s until the first finish\n", kBots, kBenchPieces);
    for (const bool v4 : {false, true})
        for (const int seed : {1, 2, 3}) {
            SmartBotRaceBench bench;
            bench.Begin(seed, v4);
            const SmartBotRaceBench::Run run = bench.Race();
            bench.End();
            std::printf("%s seed %d  %d racers  %6d frames  %7.1f us/frame  %6.0fx real time  %2d bots on the tube at the end\n",
                        v4 ? "fourth generation" : "smart bots       ", seed, run.racers, run.frames, run.microsPerFrame,
                        1e6 * kFrame / run.microsPerFrame, run.botsOnTube);
        }
    return 0;
}
