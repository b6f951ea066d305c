#pragma once

#include <list>
#include <vector>

#include "course/ILevelGenerator.h"
#include "course/ILevelSettingProvider.h"
#include "course/IPathFallowListener.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class PathFollower;

namespace Marquel {

// The course generator of the normal and jurassic races, and its boost settings and follower
// registry. The course it holds is the one placed under its object; building from the tube-piece
// templates comes with the course generator.
class SceneManager : public engine::Component, public ILevelGenerator, public ILevelSettingProvider,
                     public IPathFallowListener {
public:
    ::LevelSetting levelSetting;

    const std::list<engine::Ref<TubeSceneController>>& Tubes() const override { return _tubes; }
    const std::vector<int>& CurrentScene() const override { return _currentScene; }
    float SpawnedSceneLength() const override;
    void OnRaceStart(int raceNum) override { (void)raceNum; }
    void Generate() override {}
    void Clear() override;
    engine::Transform* Transform() const override { return &transform(); }
    TubeSceneController* StartingTube() const override;
    TubeSceneController* FinishTube() const override;

    const ::LevelSetting& LevelSetting() const override { return levelSetting; }

    void AddFollower(PathFollower* follower) override;
    void RemoveFollower(PathFollower* follower) override;

protected:
    std::list<engine::Ref<TubeSceneController>> _tubes;
    std::vector<int> _currentScene;
    std::vector<PathFollower*> _followers;
};

}  // namespace Marquel
