// A 20-racer race on the course fixture: every racer follows the course, places itself by its
// downward ray each physics step and hands over from piece to piece, as in a race. Frames of 1/60 s.
//
// Prints, per course length and with or without a trigger capsule on each racer's body, the median
// cost per frame over several fresh races, how many times faster than real time that is, and the
// cost per racer and physics step. Costs are the thread's CPU time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/ThreadClock.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/runtime/Time.h"
#include "tests/racers/CourseFixture.h"

namespace {

using engine::Vector3;

constexpr int kRacers = 20;
constexpr int kFrames = 420;  // 7 s of race
constexpr int kRuns = 9;
constexpr float kFrame = 1.0f / 60.0f;

class RaceBench : public racers_testing::CourseFixture {
public:
    void TestBody() override {}
    void Begin() { SetUp(); }
    void End() { TearDown(); }

    // Pieces along a gently winding, falling line, each kPieceLength long, chained end to start.
    void BuildCourse(int pieces) {
        auto at = [](float s) { return Vector3(25.0f * std::sin(s / 70.0f), -0.12f * s, s); };
        for (int i = 0; i < pieces; ++i) {
            std::vector<Vector3> points;
            for (int k = 0; k <= 4; ++k)
                points.push_back(at((static_cast<float>(i) + static_cast<float>(k) / 4.0f) * kPieceLength));
            AddPiece(points);
        }
    }

    void AddRacers(bool triggers) {
        for (int i = 0; i < kRacers; ++i) {
            racers_testing::RacerParts r = AddRacer(10.0f + 0.4f * static_cast<float>(i));
            if (triggers) {
                // What tube enter and exit are told by: a trigger capsule on the body.
                engine::GameObject& go = CreateObject("TubeTrigger", r.container);
                auto& capsule = go.AddComponent<engine::physics::CapsuleCollider>();
                capsule.SetIsTrigger(true);
                capsule.SetRadius(0.4f);
                capsule.SetHeight(1.6f);
                capsule.SetDirection(2);
                capsule.SetCenter(Vector3(0.0f, 0.3f, 0.0f));
            }
            r.racer->SetFollowOffset(2.0f * static_cast<float>(i));
            r.racer->StartCharacter();
            racers.push_back(r);
        }
    }

    std::vector<racers_testing::RacerParts> racers;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Run(int pieces, bool triggers) {
    std::vector<double> frameTimes;
    double stepsPerFrame = 0.0;
    int following = 0;
    for (int run = 0; run < kRuns; ++run) {
        RaceBench race;
        race.Begin();
        race.BuildCourse(pieces);
        race.AddRacers(triggers);
        race.SetFrameTime(kFrame);
        race.StepFrames(30);  // settle
        const double fixedBefore = engine::Time::fixedTime();
        const double start = bench::ThreadMicros();
        race.StepFrames(kFrames);
        const double us = bench::ThreadMicros() - start;
        stepsPerFrame = (engine::Time::fixedTime() - fixedBefore) / engine::Time::fixedDeltaTime() / kFrames;
        frameTimes.push_back(us / kFrames);
        following = static_cast<int>(std::count_if(race.racers.begin(), race.racers.end(),
                                                   [](const auto& r) { return r.follower->IsFollowing(); }));
        race.End();
    }
    const double frame = Median(frameTimes);
    const double perRacerStep = frame / stepsPerFrame / kRacers;
    std::printf(
        "%4d pieces  triggers %-3s  %7.1f us/frame  %6.0fx real time  %5.2f us per racer-step  (%d of %d following)\n",
        pieces, triggers ? "yes" : "no", frame, 1e6 * kFrame / frame, perRacerStep, following, kRacers);
}

}  // namespace

// Arguments, both optional: the number of pieces and 0 or 1 for the trigger capsules, to run one
// configuration alone (for a profiler).
int main(int argc, char** argv) {
    std::printf("%d racers, %d frames of 1/60 s per race, median of %d races\n", kRacers, kFrames, kRuns);
    if (argc > 1) {
        Run(std::atoi(argv[1]), argc > 2 && std::atoi(argv[2]) != 0);
        return 0;
    }
    for (const bool triggers : {false, true})
        for (const int pieces : {10, 40, 160}) Run(pieces, triggers);
    return 0;
}
