#pragma once

#include <memory>

#include "core/SingletonMB.h"
#include "core/pools/FxDatabase.h"
#include "core/pools/FxEnum.h"
#include "core/pools/FxObject.h"
#include "core/pools/FxObjectPool.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace Managers {

// Owner of the four pooled race effects, whose templates come from the effect catalogue.
class FxManager : public SingletonMB<FxManager> {
public:
    std::shared_ptr<Fx::FxDatabase> fxDatabase;
    std::shared_ptr<Game::Utils::FxObjectPool> fxPoolJump;
    std::shared_ptr<Game::Utils::FxObjectPool> fxLose;
    std::shared_ptr<Game::Utils::FxObjectPool> fxCharacterStars;
    std::shared_ptr<Game::Utils::FxObjectPool> fxWinFireworks;
    engine::Ref<Fx::FxObject> activeCharacterStars;

    void ShowFxPoolJump(const engine::Vector3& position);
    void ShowFxLose(const engine::Vector3& position);
    // Remembers the stars until PushFxCharacterStars.
    void ShowFxCharacterStars(const engine::Vector3& position);
    void PushFxCharacterStars();
    // As a child of the finish pool, at `position` relative to it.
    void ShowFxWinFireworks(const engine::Vector3& position);

protected:
    void Awake() override;

private:
    void SetUpPool(std::shared_ptr<Game::Utils::FxObjectPool>& pool, Fx::FxEnum fxEnum, int preAllocateCount);
};

}  // namespace Managers
