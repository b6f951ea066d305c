#pragma once

#include "platform/kit/GameFinishedParameters.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace engine::kit {

// The kit's rating prompt, a component placed in a loaded scene. After a finished game, once at
// least the minimum number of games has been played since install, it asks for a rating (once
// per run). Headless: the request is only counted. The minimum is registered with the type
// registry as the field "_minimumGamesPlayed", so it can also be set by name.
class RatingPrompt : public Component {
public:
    static constexpr bool Duplicable = false;

    int MinimumGamesPlayed() const { return _minimumGamesPlayed; }
    void SetMinimumGamesPlayed(int games) { _minimumGamesPlayed = games; }
    bool HasPrompted() const { return prompts_ > 0; }
    int PromptCount() const { return prompts_; }

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameFinished(const GameFinishedParameters& parameters);

    int _minimumGamesPlayed = 3;
    int prompts_ = 0;
    Subscription subscription_;
};

}  // namespace engine::kit
