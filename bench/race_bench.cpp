// A 20-racer race on the course fixture: every racer follows the course, places itself by its
// downward ray each physics step, hands over from piece to piece and hears the tube pieces its
// contact sphere touches, as in a race. Frames of 1/60 s.
//
// Prints, per course length, the median cost per frame over several fresh races, how many times faster than real time that is, and the
// cost per racer and physics step. Costs are the thread's CPU time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/ThreadClock.h"
#include "platform/runtime/Time.h"
#include "platform/storage/SaveFolders.h"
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

    // Each racer carries its body's contact sphere, the trigger that sees the tube pieces it touches.
    void AddRacers() {
        for (int i = 0; i < kRacers; ++i) {
            racers_testing::RacerParts r = AddRacer(10.0f + 0.4f * static_cast<float>(i));
            r.racer->SetFollowOffset(2.0f * static_cast<float>(i));
            r.racer->StartCharacter();
            racers.push_back(r);
        }
    }

    std::vector<racers_testing::RacerParts> racers;
};

// A fingerprint of where every racer's parts ended, bit for bit: a change meant only to make the
// race cheaper must leave it as it was.
std::uint64_t PoseDigest(const std::vector<racers_testing::RacerParts>& racers) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (const auto& r : racers)
        for (const engine::Transform* t : {r.pivot, r.container, r.visual, &r.rigidbody->transform()}) {
            const Vector3 p = t->position();
            const engine::Quaternion q = t->rotation();
            for (const float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(v);
        }
    return h;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Run(int pieces) {
    std::vector<double> frameTimes;
    double stepsPerFrame = 0.0;
    int following = 0;
    std::uint64_t digest = 0;
    for (int run = 0; run < kRuns; ++run) {
        RaceBench race;
        race.Begin();
        race.BuildCourse(pieces);
        race.AddRacers();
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
        digest = PoseDigest(race.racers);
        race.End();
    }
    const double frame = Median(frameTimes);
    const double perRacerStep = frame / stepsPerFrame / kRacers;
    std::printf(
        "%4d pieces  %7.1f us/frame  %6.0fx real time  %5.2f us per racer-step  (%d of %d following, poses %016llx)\n", pieces, frame, 1e6 * kFrame / frame, perRacerStep, following, kRacers,
        static_cast<unsigned long long>(digest));
}

}  // namespace

// Argument, optional: the number of pieces, to run one course length alone (for a profiler).
int main(int argc, char** argv) {
    // The racers' data files, wherever the bench runs from.
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    std::printf("%d racers, %d frames of 1/60 s per race, median of %d races\n", kRacers, kFrames, kRuns);
    if (argc > 1) {
        Run(std::atoi(argv[1]));
        return 0;
    }
    for (const int pieces : {10, 40, 160}) Run(pieces);
    return 0;
}
