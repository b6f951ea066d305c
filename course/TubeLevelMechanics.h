#pragma once

#include <vector>

#include "course/LevelMechanic.h"
#include "course/LevelMechanicsConfigs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
}  // namespace engine

// Course length placed so far, the piece being processed included.
float PlacedCourseLength(const LevelMechanic::Tubes& tubes);

// Runs of re-typed pieces: a gap, then a run of pieces, then a new gap measured from the first
// piece after the run. Pieces no longer Normal count in a run but are left alone.
class TubeRunLevelMechanic : public LevelMechanic {
public:
    void Initialize() override;
    void Process(TubeSceneController* tube, const Tubes& tubes) override;
    void Dispose() override;

    int CurrentSequenceLength() const { return _currentSequenceLength; }
    int NextSequenceLength() const { return _nextSequenceLength; }
    float NextSpawnDistance() const { return _nextSpawnDistance; }
    const std::vector<engine::Ref<engine::GameObject>>& MadeMeshes() const { return _meshes; }

protected:
    struct RunSettings {
        float startSpawnOffset;
        float spawnDistanceMin;
        float spawnDistanceMax;
        int sequenceLengthMin;
        int sequenceLengthMax;
    };
    virtual RunSettings Settings() const = 0;
    // Remakes the k-th piece (1-based) of a run of `length`; returns the made mesh.
    virtual engine::GameObject* Remake(TubeSceneController& tube, int k, int length) = 0;

    int _currentSequenceLength = 0;
    float _nextSpawnDistance = 0.0f;
    int _nextSequenceLength = 0;
    std::vector<engine::Ref<engine::GameObject>> _meshes;

private:
    int DrawSequenceLength() const;
};

class ClosedTubeLevelMechanic : public TubeRunLevelMechanic {
public:
    engine::Template _closedTubePrefab;
    ClosedTubeLevelMechanicConfiguration _configuration;

    LevelMechanicType Type() const override { return LevelMechanicType::ClosedTube; }

protected:
    RunSettings Settings() const override;
    engine::GameObject* Remake(TubeSceneController& tube, int k, int length) override;
};

class DownwardTubeLevelMechanic : public TubeRunLevelMechanic {
public:
    engine::Template _downwardTubePrefabStart;
    engine::Template _downwardTubePrefabMiddle;
    engine::Template _downwardTubePrefabEnd;
    DownwardTubeLevelMechanicConfiguration _configuration;

    LevelMechanicType Type() const override { return LevelMechanicType::DownwardTube; }

protected:
    RunSettings Settings() const override;
    engine::GameObject* Remake(TubeSceneController& tube, int k, int length) override;
};

// Pairs of an intro piece that ends in the air and an outro piece placed ahead of and below it.
class CutTubeLevelMechanic : public LevelMechanic {
public:
    static constexpr int PairLength = 2;

    engine::Template _introPath;
    engine::Template _outroPath;
    CutTubeLevelMechanicConfiguration _configuration;

    const CutTubeLevelMechanicConfiguration& Configuration() const { return _configuration; }
    LevelMechanicType Type() const override { return LevelMechanicType::CutTube; }
    void Initialize() override;
    void Process(TubeSceneController* tube, const Tubes& tubes) override;
    void Dispose() override;

    // Not added to the mechanic's list (hand-made courses call these).
    engine::GameObject* CreateIntroCut(TubeSceneController& tube);
    engine::GameObject* CreateOutroCut(TubeSceneController& tube);

    int CurrentSequenceLength() const { return _currentSequenceLength; }
    float NextSpawnDistance() const { return _nextSpawnDistance; }
    const std::vector<engine::Ref<engine::GameObject>>& MadeMeshes() const { return _cutTubes; }

private:
    int _currentSequenceLength = 0;
    float _nextSpawnDistance = 0.0f;
    int _nextSequenceLength = PairLength;
    std::vector<engine::Ref<engine::GameObject>> _cutTubes;
};
