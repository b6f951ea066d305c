#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class TextLabel;
}  // namespace engine::ui

// The endless run's texts on the race and revive screens: the running distance, the stored best
// and the new-best badge. A label left unset is skipped.
class EndlessModeHUD : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> _currentScoreText;
    engine::Ref<engine::ui::TextLabel> _bestScoreText;
    engine::Ref<engine::ui::TextLabel> _newHighScoreText;

    // The running distance; the badge and the stored best while a stored best is beaten (never in
    // the very first run, whose best is 0).
    void UpdateCurrentScoreText();
    // The stored best, hidden while the run is past it.
    void UpdateBestScoreText();
};
