#include "modes/WorldConfiguration.h"

#include <optional>
#include <utility>

#include "core/utils/DataFile.h"
#include "course/Scenery.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/World.h"

WorldConfiguration WorldConfiguration::Load() {
    WorldConfiguration configuration = FromData(Trevant::Common::Utils::LoadDataFile<WorldsData>("Worlds", File));
    configuration.scenery = std::make_shared<const Scenery::Data>(Scenery::Load());
    return configuration;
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
    // The spectators' animator is read once for every scene.
    const auto audience = scenery ? Scenery::LoadAudienceAnimator(*scenery) : nullptr;
    auto registerScene = [&](const std::string& name, bool isStart) {
        if (name.empty() || world->IsSceneRegistered(name)) return;
        std::optional<Scenery::Piece> piece;
        if (scenery) {
            if (const Scenery::Piece* found = scenery->Find(name)) piece = *found;
            else engine::Log::Warning("Worlds: no scenery for the scene \"" + name + "\"; its piece is bare.");
        }
        world->RegisterScene(name, [piece = std::move(piece), isStart, audience](engine::Scene) {
            Scenery::Build(piece ? &*piece : nullptr, isStart ? "Start scenery" : "Finish scenery", isStart, audience);
        });
    };
    for (const ::WorldSettings& settings : _worldSettings) {
        registerScene(settings.StartScene(), true);
        registerScene(settings.FinishScene(), false);
    }
}
