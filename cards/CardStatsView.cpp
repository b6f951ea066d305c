/*
 * Shows three numbers and animates their changes. SetStatsCumulative and both SetStats overloads
 * end in one path that stops the running animations and passes each row to SetRow. SetRow writes
 * the number at once or hands it to AnimateRow, then remembers it as the start of the next count.
 * Destruction stops the animations as well.
 */
#include "cards/CardStatsView.h"

#include <cmath>
#include <string>

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::Features::Cards {

namespace {

void Write(const StatView& row, int value) {
    if (engine::ui::TextLabel* label = row.Value.get()) label->SetText(std::to_string(value));
}

void Paint(const StatView& row, const engine::Color& color) {
    if (engine::ui::TextLabel* label = row.Value.get()) label->SetColor(color);
    if (engine::ui::Image* icon = row.Icon.get()) icon->SetColor(color);
}

}  // namespace

void CardStatsView::SetStats(const CardStats& stats, bool animate) {
    SetStats(stats.Speed(), stats.Strength(), stats.Airtime(), animate);
}

void CardStatsView::SetStats(int speed, int strength, int airtime, bool animate) {
    // A sequence outlasts its count, so one from an earlier call could still be writing the same
    // labels and colours.
    KillSequences();
    SetRow(_speed, _speedValue, speed, animate);
    SetRow(_strength, _strengthValue, strength, animate);
    SetRow(_airtime, _airtimeValue, airtime, animate);
}

void CardStatsView::SetStatsCumulative(const CardStats& character, const CardStats& floatie, const CardStats& glider) {
    SetStats(character.Speed() + floatie.Speed() + glider.Speed(),
             character.Strength() + floatie.Strength() + glider.Strength(),
             character.Airtime() + floatie.Airtime() + glider.Airtime(), true);
}

void CardStatsView::SetRow(StatView& row, int& shown, int value, bool animate) {
    // -1 marks a row not filled yet: its first value is written plainly even when animate is set,
    // as there is no earlier number to count from.
    if (shown == -1 || !animate)
        Write(row, value);
    else
        AnimateRow(row, shown, value);
    shown = value;
}

void CardStatsView::AnimateRow(StatView& row, int from, int to) {
    // A sequence stopped midway can leave the row tinted, so each animation starts from the rest
    // colour.
    Paint(row, _defaultColor);
    if (from == to) return;
    const engine::Color color = to > from ? _increaseColor : _decreaseColor;
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    const engine::Ref<engine::ui::TextLabel> label = row.Value;
    const engine::Ref<engine::ui::Image> icon = row.Icon;
    if (engine::ui::TextLabel* l = label.get()) sequence.Join(engine::ui::TweenColor(*l, color, ColorSeconds));
    if (engine::ui::Image* i = icon.get()) sequence.Join(engine::ui::TweenColor(*i, color, ColorSeconds));
    // Joined to the colour tweens, so tint and count share the same 0.5 s; with the 1 s hold and
    // the 0.5 s return a changed row takes 2 s in all.
    sequence.Join(engine::tween::Virtual<float>(static_cast<float>(from), static_cast<float>(to), ColorSeconds,
                                                [label](const float& value) {
                                                    if (engine::ui::TextLabel* l = label.get())
                                                        l->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                                }));
    sequence.AppendInterval(HoldSeconds);
    if (engine::ui::TextLabel* l = label.get()) sequence.Append(engine::ui::TweenColor(*l, _defaultColor, ColorSeconds));
    if (engine::ui::Image* i = icon.get()) sequence.Join(engine::ui::TweenColor(*i, _defaultColor, ColorSeconds));
    sequence.SetEase(engine::tween::Ease::OutSine).SetLink(*this);
    _sequences.push_back(sequence);
}

void CardStatsView::KillSequences() {
    for (const engine::tween::Sequence& sequence : _sequences) sequence.Kill();
    _sequences.clear();
}

void CardStatsView::OnDestroy() { KillSequences(); }

}  // namespace Trevant::Features::Cards
