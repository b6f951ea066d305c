#pragma once

#include "platform/runtime/HeadlessDriver.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/World.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine::testing {

// A fresh world for one test case, torn down with the fixture. Independent of any test framework.
class WorldFixture {
public:
    WorldFixture();
    virtual ~WorldFixture();
    WorldFixture(const WorldFixture&) = delete;
    WorldFixture& operator=(const WorldFixture&) = delete;

    World& world() { return *world_; }
    // Every line logged since the fixture was made.
    LogCapture& log() { return *log_; }

    void StepFrames(int frames = 1);
    // Frames of the current frame time until `seconds` have passed; returns how many ran.
    int StepSeconds(double seconds);
    // Single physics steps alone.
    void StepFixed(int steps = 1);
    // Frames until the condition holds or `maxFrames` ran; true if it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    void SetFrameTime(float seconds) { world_->SetFrameTime(seconds); }
    void SetFixedDeltaTime(float seconds);
    void SetTimeScale(float scale);
    void SetSceneLoadFrames(int frames) { world_->SetSceneLoadFrames(frames); }
    void AdvanceRealtime(double seconds) { world_->AdvanceRealtime(seconds); }

    GameObject& CreateObject(std::string_view name = "New Game Object", Transform* parent = nullptr);
    void RegisterScene(std::string_view name, World::SceneBuilder builder);
    Template RegisterTemplate(std::string_view name, Template::Builder builder);

    // Destroys the world now and makes a fresh one (for runs that must start from scratch).
    void ResetWorld();

private:
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
