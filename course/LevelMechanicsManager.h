#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "course/LevelMechanic.h"
#include "course/LevelMechanicsConfiguration.h"
#include "course/LevelMechanicsConfigs.h"

// Decides which level mechanics the current cup and round play, and runs them over every piece the
// course generator places. The level list can be overwritten from the remote record's JSON.
class LevelMechanicsManager : public SingletonMB<LevelMechanicsManager> {
public:
    std::shared_ptr<LevelMechanicsConfiguration> _configuration;
    std::vector<LevelMechanicEntry> _levelMechanics;

    LevelMechanicsConfiguration* Configuration() const { return _configuration.get(); }

    // Builds the level list and the mechanics (as components of this object) from the designer
    // record, templates looked up in the world's registry.
    void Apply(const LevelMechanicsData& data);

    void Initialize();
    void Process(LevelMechanicProcessingType processingType, TubeSceneController* tube,
                 const LevelMechanic::Tubes& tubes);
    void Clear();
    void ForceMechanic(LevelMechanicType levelMechanicType);
    bool IsMechanicForced() const { return _isMechanicForced; }
    LevelMechanicType GetActiveLevelMechanics() const;

    // Logs when no entry has the type.
    LevelMechanic* Get(LevelMechanicType type) const;
    template <class T>
    T* GetMechanic(LevelMechanicType levelMechanicType) const {
        return dynamic_cast<T*>(Find(levelMechanicType));
    }

    // The level-mechanics feature through its gate.
    static bool FeatureOn();

protected:
    void Awake() override;

private:
    LevelMechanic* Find(LevelMechanicType type) const;
    void ApplyJsonOverride();

    LevelMechanicType _forcedMechanicType = LevelMechanicType::None;
    bool _isMechanicForced = false;
};
