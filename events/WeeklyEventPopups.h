#pragma once

#include "ui/views/UIPopup.h"

// The weekend event's popups the manager opens from the main menu. Their panels come with the
// event's screens; the manager only needs to find and open them.

// Offers enrolment in this weekend's event.
class WeeklyEventStartPopupController : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventStartPopupController>(); }
};

// The final reward of a finished event for a rank that earns one.
class WeeklyEventClaimRewardPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventClaimRewardPopup>(); }
};

// The points earned since it last showed.
class WeeklyEventCollectScorePopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventCollectScorePopup>(); }
    void SetScore(int score) { _score = score; }
    int Score() const { return _score; }

private:
    int _score = 0;
};

// The rules, shown on the first enrolment ever.
class WeeklyEventInfoScreenController : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventInfoScreenController>(); }
};
