#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "course/CourseData.h"
#include "course/Scenery.h"
#include "modes/WorldSettings.h"
#include "platform/json/Json.h"

// Designer record of one world, read from data/modes/Worlds.json: materials by name, shader and
// colour, scenery scenes by name.
struct WorldData {
    std::string id;
    CourseData::MaterialData skybox;
    CourseData::MaterialData tubeMaterial;
    std::string startScene;
    std::string finishScene;

    SD_JSON_RECORD(WorldData, id, skybox, tubeMaterial, startScene, finishScene)
};

struct WorldsData {
    std::vector<WorldData> worlds;

    SD_JSON_RECORD(WorldsData, worlds)
};

// The list of all worlds.
class WorldConfiguration {
public:
    static constexpr std::string_view File = "modes/Worlds.json";

    std::vector<::WorldSettings> _worldSettings;
    // The scenery pieces of the scenes, by scene name; none for a configuration made in code.
    std::shared_ptr<const Scenery::Data> scenery;

    const std::vector<::WorldSettings>& WorldSettings() const { return _worldSettings; }

    // From the designer files (the worlds and their scenery); a missing or broken file is logged
    // and gives no worlds, or bare scenery pieces.
    static WorldConfiguration Load();
    static WorldConfiguration FromData(const WorldsData& data);

    // Registers each scenery scene not registered yet in the current world: one scenery piece
    // (an EnvironmentController marked start or finish) at its root, with its props when the
    // scenery names the scene.
    void RegisterScenes() const;
};
