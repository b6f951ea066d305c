/*
 * Turns the world records into settings and registers the scenes they name. Load reads the
 * records, converts them through FromData and adds the scenery data; RegisterScenes then gives the
 * current world one build callback per scene name. FromData alone leaves the scenery null, which
 * RegisterScenes accepts by building bare pieces.
 */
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
    // Scenes are registered in a world, so without a current one there is nothing to do.
    if (!world) return;
    // The spectators' animator is read once for every scene.
    const auto audience = scenery ? Scenery::LoadAudienceAnimator(*scenery) : nullptr;
    auto registerScene = [&](const std::string& name, bool isStart) {
        // A name shared by several worlds is registered once; the first to name it decides whether
        // it is a start or a finish.
        if (name.empty() || world->IsSceneRegistered(name)) return;
        std::optional<Scenery::PieceFile> file;
        if (scenery) {
            // The record is copied, so the callback does not depend on this configuration staying
            // alive.
            if (const Scenery::PieceFile* found = scenery->Find(name)) file = *found;
            else engine::Log::Warning("Worlds: no scenery for the scene \"" + name + "\"; its piece is bare.");
        }
        // The piece is read when its scene is built, so only the loaded world's are read.
        world->RegisterScene(name, [file = std::move(file), isStart, audience](engine::Scene) {
            const char* objectName = isStart ? "Start scenery" : "Finish scenery";
            // Building with a null piece still gives the scene its marked root object.
            if (!file) {
                Scenery::Build(nullptr, objectName, isStart, audience);
                return;
            }
            const Scenery::Piece piece = Scenery::LoadPiece(*file);
            Scenery::Build(&piece, objectName, isStart, audience);
        });
    };
    for (const ::WorldSettings& settings : _worldSettings) {
        registerScene(settings.StartScene(), true);
        registerScene(settings.FinishScene(), false);
    }
}
