#pragma once

#include <string_view>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/WorldLocal.h"

class FloatingRewardBubble;

// Decides when the main menu's gem bubble shows (from the record's first race on, then when more
// than the record's interval of races have passed since the last pop, with a video ready) and
// grants its gems when it pops.
class RewardBubbleController : public engine::Component {
public:
    static constexpr std::string_view IsActiveKey = "RewardBubbleIsActive";
    static constexpr std::string_view LastAppearLevelKey = "RewardBubbleLastAppearLevel";

    engine::Ref<FloatingRewardBubble> floatingRewardBubble;
    engine::Ref<engine::render::ParticleSystem> confettiParticle;
    int FirstTimeAppearLevel = 0;
    int AppearLevelInterval = 0;

    static RewardBubbleController* Instance() { return _instance->get(); }
    static bool IsActive();
    static int LastAppearLevel();

    // The main menu's entry on each opening.
    void TryShow();
    void TryShow(int level);
    void Hide();
    bool CanShow(int level);
    static int GetValue();
    void Initialize(int firstTimeAppearLevel, int appearLevelInterval);
    static void Save();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPopped();

    static inline engine::WorldLocal<engine::Ref<RewardBubbleController>> _instance;
    engine::PerInstance<engine::Subscription> _popped;
};
