/*
 * Listens for finished games between OnEnable and OnDisable and prompts once the total is high
 * enough. The total comes from the kit's counters, so games finished while this component was
 * disabled can count too.
 */
#include "platform/kit/RatingPrompt.h"

#include "platform/kit/PublisherKit.h"
#include "platform/system/TypeRegistry.h"

namespace engine::kit {

void RatingPrompt::RegisterType() {
    // Each new PublisherKit calls this, so a type that is already registered is left alone.
    if (system::TypeRegistry::Find<RatingPrompt>()) return;
    system::TypeRegistry::Register<RatingPrompt>("RatingPrompt", "engine.kit.RatingPrompt")
        .Base("Component")
        .Field("_minimumGamesPlayed", &RatingPrompt::_minimumGamesPlayed);
}

void RatingPrompt::OnEnable() {
    World* world = World::Current();
    if (!world) return;
    subscription_ = world->Service<PublisherKit>().Hub().OnGameFinishedEvent.Subscribe(
        [this](const GameFinishedParameters& parameters) { OnGameFinished(parameters); });
}

void RatingPrompt::OnDisable() { subscription_.Reset(); }

void RatingPrompt::OnGameFinished(const GameFinishedParameters&) {
    World* world = World::Current();
    if (!world || prompts_ > 0) return;
    // With a minimum of 3, totals of 1 and 2 do nothing and 3 prompts.
    if (world->Service<PublisherKit>().Counters().GetGameCount() >= _minimumGamesPlayed) ++prompts_;
}

}  // namespace engine::kit
