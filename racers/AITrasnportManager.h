#pragma once

#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

class BotController;

namespace Controller {

// Dresses the bots at every count-down: makes sure no bot wears a card the player has selected,
// then gives each bot's model its floatie and glider.
class AITrasnportManager : public SingletonMB<AITrasnportManager> {
public:
    using Card = std::shared_ptr<Trevant::Features::Cards::CardData>;

    void Init();
    static void ValidateBotProfile(BotController& bot, const std::vector<Card>& notAllowedCards);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::PerInstance<engine::Subscription> countDownStart_;
};

}  // namespace Controller
