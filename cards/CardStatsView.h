#pragma once

#include <vector>

#include "cards/CardStats.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Cards {

// One stat row: its number and icon.
struct StatView {
    engine::Ref<engine::ui::TextLabel> Value;
    engine::Ref<engine::ui::Image> Icon;
};

// The three stats of a card. A change is counted up or down in colour, then the row settles back
// to its rest colour.
class CardStatsView : public engine::Component {
public:
    static constexpr float ColorSeconds = 0.5f;
    static constexpr float HoldSeconds = 1.0f;

    StatView _speed;
    StatView _strength;
    StatView _airtime;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _increaseColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color _decreaseColor{1.0f, 0.0f, 0.0f, 1.0f};

    void SetStats(const CardStats& stats, bool animate);
    void SetStats(int speed, int strength, int airtime, bool animate);
    void SetStatsCumulative(const CardStats& character, const CardStats& floatie, const CardStats& glider);

    // What each row shows; -1 until first filled.
    int SpeedValue() const { return _speedValue; }
    int StrengthValue() const { return _strengthValue; }
    int AirtimeValue() const { return _airtimeValue; }

protected:
    void OnDestroy() override;

private:
    void SetRow(StatView& row, int& shown, int value, bool animate);
    void AnimateRow(StatView& row, int from, int to);
    void KillSequences();

    std::vector<engine::tween::Sequence> _sequences;
    int _speedValue = -1;
    int _strengthValue = -1;
    int _airtimeValue = -1;
};

}  // namespace Trevant::Features::Cards
