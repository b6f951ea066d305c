#include "course/LevelManager.h"

#include "course/ILevelGenerator.h"
#include "course/TubeSceneController.h"

const std::list<engine::Ref<TubeSceneController>>& LevelManager::Tubes() const {
    static const std::list<engine::Ref<TubeSceneController>> none;
    return LevelGenerator ? LevelGenerator->Tubes() : none;
}

float LevelManager::GetTotalTubesLength() const {
    float total = 0.0f;
    for (const auto& tube : Tubes())
        if (tube) total += tube->Length;
    return total;
}
