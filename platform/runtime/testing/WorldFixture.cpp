/*
 * Holds one world and one log capture for a test and forwards the test's calls to the world, the
 * global Time settings or a HeadlessDriver. A driver is built for each frame-stepping call, so
 * progress between calls lives in the world.
 */
#include "platform/runtime/testing/WorldFixture.h"

namespace engine::testing {

WorldFixture::WorldFixture() : log_(std::make_unique<LogCapture>()), world_(std::make_unique<World>()) {}

WorldFixture::~WorldFixture() {
    // The world goes first, so whatever its teardown logs still finds the capture alive.
    world_.reset();
    log_.reset();
}

void WorldFixture::StepFrames(int frames) { HeadlessDriver(*world_).RunFrames(frames); }

int WorldFixture::StepSeconds(double seconds) { return HeadlessDriver(*world_).RunSeconds(seconds); }

void WorldFixture::StepFixed(int steps) {
    for (int i = 0; i < steps; ++i) world_->StepFixed();
}

bool WorldFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    return HeadlessDriver(*world_).RunUntil(condition, maxFrames);
}

void WorldFixture::SetFixedDeltaTime(float seconds) { Time::SetFixedDeltaTime(seconds); }

void WorldFixture::SetTimeScale(float scale) { Time::SetTimeScale(scale); }

GameObject& WorldFixture::CreateObject(std::string_view name, Transform* parent) {
    return world_->CreateGameObject(name, parent);
}

void WorldFixture::RegisterScene(std::string_view name, World::SceneBuilder builder) {
    world_->RegisterScene(name, std::move(builder));
}

Template WorldFixture::RegisterTemplate(std::string_view name, Template::Builder builder) {
    return world_->templates().Register(name, std::move(builder));
}

void WorldFixture::ResetWorld() {
    // Resetting first destroys the old world before the new one is constructed; a plain assignment
    // would overlap them. The log capture is kept.
    world_.reset();
    world_ = std::make_unique<World>();
}

}  // namespace engine::testing
