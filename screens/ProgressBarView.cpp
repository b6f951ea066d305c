/*
 * Drives one fill bar and up to two markers along it. SetProgress is the centre: it initialises on
 * first use, animates or sets the fill, then hands each marker the bar width and its share of the
 * way. The leading bot comes from the race list through GetFirstBotInRace, which also refreshes
 * that marker's profile. Kill and Reset act on the fill only and leave the markers alone.
 */
#include "screens/ProgressBarView.h"

#include <string>

#include "core/data/DataManager.h"
#include "course/LevelManager.h"
#include "modes/EliminationRaceManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "race/GameManager.h"
#include "race/PlayerProfileView.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "racers/PlayerController.h"
#include "screens/Indicator.h"
#include "screens/TranslatedText.h"

namespace {

// Gives -1 without a player, which cannot be mistaken for the position 0 that SetProgress tests
// for.
int PlayerPosition() {
    const auto* player = PlayerController::Instance();
    return player ? player->CurrentRacePosition : -1;
}

// Turns percent into the 0..1 scale of the fill: 45 becomes 0.45. Without a GameManager the result
// is 0.
float ProgressOf(const Controller::CharController& racer) {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetPlayerProgressPercent(racer) / 100.0f : 0.0f;
}

}  // namespace

void ProgressBarView::Initialize() {
    // SetProgress calls this every time; the flag limits the setup to the first call.
    if (_Initialised) return;
    _Initialised = true;
    if (Indicator* player = playerIndicator.get())
        if (auto* profile = player->GetComponent<PlayerProfileView>()) profile->Initialize();
    if (!showFirstBot)
        if (Indicator* bot = aiIndicator.get()) bot->Close(true, nullptr);
}

void ProgressBarView::SetProgress(std::function<void()> callBack, float startValue, float endValue, float duration,
                                  bool kill) {
    Initialize();
    engine::ui::Image* fill = fillBar.get();
    if (fill) {
        fill->gameObject().SetActive(true);
        // An older tween has to stop before the start value is written, or it could go on
        // overwriting the fill.
        if (duration > 0.0f && kill) engine::tween::Kill(*fill);
        fill->SetFillAmount(startValue);
        if (duration > 0.0f) {
            auto tween = engine::ui::TweenFillAmount(*fill, endValue, duration).SetEase(engine::tween::Ease::Linear);
            // The callback hangs on the tween, so it needs a fillBar as well as a positive
            // duration to run.
            if (callBack) tween.OnComplete(std::move(callBack));
        } else {
            fill->SetFillAmount(endValue);
        }
    }
    const engine::ui::RectTransform* group = progressBarGroup.get();
    const float width = group ? group->rect().width : 0.0f;
    if (Indicator* player = playerIndicator.get()) player->SetProgress(width, endValue, PlayerPosition());
    if (Indicator* bot = aiIndicator.get()) {
        Controller::CharController* first = GetFirstBotInRace();
        // The bot marker shows only while a bot heads the list and the player is not at position
        // 0.
        if (!showFirstBot || PlayerPosition() == 0 || !first)
            bot->Close(true, nullptr);
        else
            bot->SetProgress(width, ProgressOf(*first), first->CurrentRacePos);
    }
}

Controller::CharController* ProgressBarView::GetFirstBotInRace() {
    const auto* race = RaceManager::Instance();
    if (!showFirstBot || !race || race->RacingCharacters().empty()) return nullptr;
    Controller::CharController* first = race->RacingCharacters().front().get();
    // Only the front entry counts; if it is not a bot, the list is not searched for the next one.
    if (!first || first->charType() != Controller::CharController::CharType::Bot) return nullptr;
    if (Indicator* bot = aiIndicator.get()) bot->SetProfile(first->GetProfile().get());
    return first;
}

void ProgressBarView::UpdateLevelText() {
    engine::ui::TextLabel* label = levelText.get();
    if (!label) return;
    const LevelManager* level = LevelManager::Instance();
    const LevelMode mode = level ? level->Mode : LevelMode::Normal;
    const auto* rounds = Trevant::Features::EliminationRace::EliminationRaceManager::Instance();
    // The round number is shown as LevelRace gives it, while the level number is RaceNum plus one:
    // RaceNum 4 reads as 5.
    if (mode == LevelMode::Normal && rounds && rounds->ChangeLevelToRound())
        label->SetText(TranslatedText("ROUND", "Round") + " " + std::to_string(rounds->LevelRace()));
    else if (mode == LevelMode::Jurassic)
        label->SetText("Jurassic");
    else
        label->SetText(TranslatedText("LEVEL", "LEVEL") + " " + std::to_string(DataManager::GetRaceSettings().RaceNum + 1));
}

void ProgressBarView::Kill() {
    if (engine::ui::Image* fill = fillBar.get()) engine::tween::Kill(*fill);
}

void ProgressBarView::Reset() {
    Kill();
    if (engine::ui::Image* fill = fillBar.get()) fill->SetFillAmount(0.0f);
}
