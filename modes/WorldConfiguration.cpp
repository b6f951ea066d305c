#include "modes/WorldConfiguration.h"

#include "core/utils/DataFile.h"
#include "course/EnvironmentController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/World.h"

WorldConfiguration WorldConfiguration::Load() {
    return FromData(Trevant::Common::Utils::LoadDataFile<WorldsData>("Worlds", File));
}

WorldConfiguration WorldConfiguration::FromData(const WorldsData& data) {
    WorldConfiguration configuration;
    for (const WorldData& world : data.worlds) {
        ::WorldSettings settings;
        settings._id = world.id;
        settings._skybox = world.skybox.Create();
        settings._tubeMaterial = world.tubeMaterial.Create();
        settings._startScene = world.startScene;
        settings._finishScene = world.finishScene;
        configuration._worldSettings.push_back(std::move(settings));
    }
    return configuration;
}

void WorldConfiguration::RegisterScenes() const {
    engine::World* world = engine::World::Current();
    if (!world) return;
    auto registerScene = [world](const std::string& name, bool isStart) {
        if (name.empty() || world->IsSceneRegistered(name)) return;
        world->RegisterScene(name, [isStart](engine::Scene) {
            engine::GameObject::Create(isStart ? "Start scenery" : "Finish scenery")
                .AddComponent<EnvironmentController>()
                .isStartEnvironment = isStart;
        });
    };
    for (const ::WorldSettings& settings : _worldSettings) {
        registerScene(settings.StartScene(), true);
        registerScene(settings.FinishScene(), false);
    }
}
