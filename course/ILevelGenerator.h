#pragma once

#include <list>
#include <vector>

#include "platform/runtime/Ref.h"

class TubeSceneController;
namespace engine {
class Transform;
}  // namespace engine

// A course generator: builds the course as a chain of tube pieces and clears it.
class ILevelGenerator {
public:
    virtual ~ILevelGenerator() = default;

    // The course's tube pieces in course order: the first is the start, the last the finish.
    virtual const std::list<engine::Ref<TubeSceneController>>& Tubes() const = 0;
    // Tube-piece indices of the course, one per piece after the first.
    virtual const std::vector<int>& CurrentScene() const = 0;
    // Total length placed.
    virtual float SpawnedSceneLength() const = 0;
    virtual void OnRaceStart(int raceNum) = 0;
    // Builds the course; once its finish piece is placed the generator calls
    // GameManager::AllTubesAreLoaded().
    virtual void Generate() = 0;
    // Destroys the course's pieces and everything placed on them.
    virtual void Clear() = 0;
    // Parent of the course's objects.
    virtual engine::Transform* Transform() const = 0;
    virtual TubeSceneController* StartingTube() const = 0;
    virtual TubeSceneController* FinishTube() const = 0;
};
