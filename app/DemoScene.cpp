/*
 * Registers a scene whose callback creates eight objects, each moving at its own constant random
 * velocity while it spins about the y axis.
 */
#include "app/DemoScene.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

#include <string>

namespace {

// Drifts in a random direction, turning a little each physics step.
class Drifter : public engine::Component {
protected:
    void Start() override {
        // The direction has length one, so the Range factor alone sets the speed.
        velocity_ = engine::Random::onUnitSphere() * engine::Random::Range(1.0f, 3.0f);
    }
    void FixedUpdate() override {
        // Scaling by the step keeps speed independent of its length: a 0.02 s step turns 1.8
        // degrees.
        transform().SetPosition(transform().position() + velocity_ * engine::Time::fixedDeltaTime());
        transform().Rotate(engine::Vector3(0.0f, 90.0f * engine::Time::fixedDeltaTime(), 0.0f));
    }

private:
    engine::Vector3 velocity_{0.0f};
};

}  // namespace

namespace DemoScene {

void Register(engine::World& world) {
    world.RegisterScene(kName, [](engine::Scene scene) {
        (void)scene;
        for (int i = 0; i < 8; ++i) {
            auto& object = engine::GameObject::Create("Drifter " + std::to_string(i));
            object.AddComponent<Drifter>();
        }
    });
}

}  // namespace DemoScene
