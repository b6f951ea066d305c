#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modes/WorldSettings.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Task.h"

class EnvironmentController;

// The loaded world: its settings and the two scenery pieces once their scenes have started.
// Shared so that a load or unload in progress keeps it alive.
class WorldEnvironment : public std::enable_shared_from_this<WorldEnvironment> {
public:
    explicit WorldEnvironment(::WorldSettings settings) : _settings(std::move(settings)) {}

    const ::WorldSettings& WorldSettings() const { return _settings; }
    const std::string& WorldId() const { return _settings.Id(); }
    engine::Ref<EnvironmentController> StartEnvironment;
    engine::Ref<EnvironmentController> FinishEnvironment;

    // Loads the start scene, then the finish scene, additively; a world without one of them logs
    // an error and loads without that piece.
    engine::Task<void> Load();
    // Unloads both scenes, then releases the assets no longer used.
    engine::Task<void> Unload();

    // Attaches a piece as the start or finish piece, places it and raises EnvironmentAdded.
    void Add(EnvironmentController& environmentController);
    // Put the pieces at the current course's first and finish tubes; a missing one is skipped.
    void UpdateStartPosition();
    void UpdateFinishPosition();

private:
    // Loads one scenery scene; an empty name logs `missingError`.
    engine::Task<void> LoadScene(std::string name, std::string missingError);

    ::WorldSettings _settings;
    std::vector<engine::Scene> _scenes;
};
