#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"

class RuntimeStaticBatcher;

// Combines the static meshes of the built course and of the scenery pieces at run time, when the
// performance record or the debug switch asks for it.
class Environment3DOptimizer : public SingletonMB<Environment3DOptimizer> {
public:
    engine::Ref<RuntimeStaticBatcher> _batcher;
    bool _isCheatEnabled = false;
    bool _cheatsEnabledState = false;

    bool IsEnabled() const { return _isCheatEnabled ? _cheatsEnabledState : IsRemoteConfigEnabled(); }
    static bool IsRemoteConfigEnabled();

    void BatchSlides();
    void BatchEnv(bool isStart);
    void BatchAll();
    // The debug switch: from now on it decides, whatever the remote record says.
    void ForceEnable(bool isEnabled);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCountDownFinish();
    void OnEnvironmentAdded(bool isStart);
    RuntimeStaticBatcher& Batcher();

    bool subscribed = false;
};
