/*
 * Builds the rows of a board, fills them with the player and made-up opponents around his rank,
 * and animates the move to the new rank. The player's row stands still while the other rows scroll
 * past it, and a row that leaves one end is reused as a new opponent at the other. The row list
 * holds the opponents only, ordered from top to bottom by rising rank, and the recycling relies on
 * that order. The rank logic is shared with the layout and must be initialized before Fill; Fill
 * must come before the animation, which starts from the ranks and positions it sets. Clear brings
 * the player's row back among the others afterwards.
 */
#include "modes/LeaderboardLayoutUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/packages/RandomizeFlag.h"
#include "modes/EndlessLeaderboardScreen.h"
#include "modes/EndlessModeManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/DropShadow.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfile.h"
#include "race/PlayerProfileGenerator.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"

namespace Kelmor::Meta {

using engine::Vector2;

namespace {

// Accepts a reference to an object or to a component on it, and skips a missing one, so a row
// template may leave out optional parts.
template <class T>
void Show(const engine::Ref<T>& ref, bool visible) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (engine::GameObject* o = ref.get()) o->SetActive(visible);
    } else if (T* p = ref.get()) {
        p->gameObject().SetActive(visible);
    }
}

void Text(const engine::Ref<engine::ui::TextLabel>& ref, const std::string& text) {
    if (engine::ui::TextLabel* label = ref.get()) label->SetText(text);
}

// Decides the score format of a row. It is asked again at each score update, so the format follows
// the screen that is active at that moment.
bool EndlessBoardActive() {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    const auto* screen = ui ? ui->GetScreen<Trevant::Features::EndlessMode::EndlessLeaderboardScreen>() : nullptr;
    return screen && screen->gameObject().activeInHierarchy();
}

LeaderboardSlotInfo::SpritePtr Medal(const LeaderboardRankLogic& logic, int rank) {
    const std::string name = logic.GetMedalByRank(rank);
    return Trevant::UISystem::Building::NamedSprite(name);
}

}  // namespace

// ---- one row ----

engine::ui::RectTransform* LeaderboardPlayerSlot::Rect() {
    // Looked up on first use, so a row can be placed without any setup call before it.
    if (!_rectTransform) _rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
    return _rectTransform.get();
}

Vector2 LeaderboardPlayerSlot::AnchoredPosition() {
    engine::ui::RectTransform* rect = Rect();
    return rect ? rect->anchoredPosition() : Vector2(0.0f, 0.0f);
}

void LeaderboardPlayerSlot::SetAnchoredPosition(Vector2 position) {
    if (engine::ui::RectTransform* rect = Rect()) rect->SetAnchoredPosition(position);
}

float LeaderboardPlayerSlot::Height() {
    engine::ui::RectTransform* rect = Rect();
    return rect ? rect->rect().height : 0.0f;
}

void LeaderboardPlayerSlot::SetRank(int rank) {
    _rank = rank;
    Text(_rankTxt, "#" + std::to_string(rank));
}

// Connects the name field to the row. The subscription captures this, so OnDestroy has to drop it
// before the row is gone.
void LeaderboardPlayerSlot::Start() {
    if (engine::ui::InputField* field = _playerNameInputField.get())
        _nameEdit.value = field->onEndEdit.Subscribe([this](const std::string& name) { OnPlayerNameChanged(name); });
}

void LeaderboardPlayerSlot::OnDestroy() { _nameEdit.value.Reset(); }

void LeaderboardPlayerSlot::Initialize(const LeaderboardSlotInfo& slotInfo) {
    Refresh(slotInfo);
    // Hides the effects that OnValidation turned on at the end of an earlier climb, since rows are
    // filled again for each show.
    for (const auto& fx : _fxValidation) Show(fx, false);
}

void LeaderboardPlayerSlot::Refresh(const LeaderboardSlotInfo& slotInfo) {
    // Stored first, because DecorateRank takes the rank background colour from here and not from
    // the argument.
    _slotInfo = slotInfo;
    SetAnchoredPosition(slotInfo.anchoredPosition);
    SetRank(slotInfo.rank);
    if (engine::ui::Image* flag = _flagIcon.get()) {
        flag->SetSprite(slotInfo.flag);
        // An image without a flag sprite is switched off instead of being left enabled and empty.
        flag->SetEnabled(static_cast<bool>(slotInfo.flag));
    }
    if (engine::ui::Image* picture = _picture.get()) picture->SetSprite(slotInfo.picture);
    SetSlotName(slotInfo.playerName, slotInfo.isPlayer);
    // The player's row keeps the background it has; only the background behind its rank number
    // follows the board's colours.
    if (!slotInfo.isPlayer)
        if (engine::ui::Image* background = _background.get())
            background->SetColor(slotInfo.backgroundColors.backgroundColor);
    UpdateScore(slotInfo.score);
    Show(_score, slotInfo.showScore);
    Show(_outline, slotInfo.isPlayer);
    Show(_youIndicator, slotInfo.isPlayer);
    if (engine::ui::DropShadow* shadow = _backgroundShadow.get()) shadow->SetEnabled(!slotInfo.isPlayer);
    if (slotInfo.isPlayer)
        if (engine::ui::TextLabel* score = _score.get()) score->SetColor(_playerScoreColor);
    DecorateRank(slotInfo.rank, slotInfo.medal);
}

// Changes only what depends on the rank. Position, name, flag and score stay, which lets a row in
// mid-climb take a new rank without becoming another opponent.
void LeaderboardPlayerSlot::Refresh(int rank, const LeaderboardBackgroundColors& colors,
                                    const LeaderboardSlotInfo::SpritePtr& medal) {
    if (!_slotInfo.isPlayer)
        if (engine::ui::Image* background = _background.get()) background->SetColor(colors.backgroundColor);
    // Must come before DecorateRank, which would otherwise paint the colour of the old rank.
    _slotInfo.backgroundColors = colors;
    _slotInfo.medal = medal;
    DecorateRank(rank, medal);
    SetRank(rank);
    _slotInfo.rank = rank;
}

void LeaderboardPlayerSlot::DecorateRank(int rank, const LeaderboardSlotInfo::SpritePtr& medal) {
    if (engine::ui::Image* rankBackground = _rankBackground.get())
        rankBackground->SetColor(_slotInfo.backgroundColors.rankBackgroundColor);
    // A medal takes the place of the number and needs both a rank from 1 to 3 and a sprite. Rank 2
    // without a sprite shows "#2", and so does rank 4 show "#4" even if a medal is configured for
    // it.
    const bool medalShown = rank >= 1 && rank <= 3 && medal;
    if (medalShown)
        if (engine::ui::Image* image = _medal.get()) image->SetSprite(medal);
    Show(_medal, medalShown);
    Show(_rankTxt, !medalShown);
    Show(_rankBackground, !medalShown);
}

// With an input field present, the player gets the editable field and opponents the plain label.
// Without one, all rows use the label.
void LeaderboardPlayerSlot::SetSlotName(const std::string& slotName, bool isPlayer) {
    Text(_playerName, slotName);
    engine::ui::InputField* field = _playerNameInputField.get();
    if (!field) {
        Show(_playerName, true);
        return;
    }
    Show(_playerName, !isPlayer);
    field->gameObject().SetActive(isPlayer);
    // Set without notification, so that filling in the name is not taken for an edit by the
    // player.
    if (isPlayer) field->SetTextWithoutNotify(slotName);
}

// An edit goes from the input field through here to nameChanged, whose subscriber in the row list
// stores the name.
void LeaderboardPlayerSlot::OnPlayerNameChanged(const std::string& newName) {
    _slotInfo.playerName = newName;
    if (engine::ui::InputField* field = _playerNameInputField.get()) field->SetTextWithoutNotify(newName);
    nameChanged.Raise(newName);
}

void LeaderboardPlayerSlot::UpdateScore(int score) {
    // Kept as a number because the rows above the player derive their scores from it.
    _scoreValue = score;
    Text(_score, EndlessBoardActive()
                     ? Trevant::Features::EndlessMode::EndlessModeManager::FormatScore(static_cast<float>(score))
                     : std::to_string(score));
}

// Moves by one row, up for 1 and down for -1. With a height of 90 and a margin of 10, direction -1
// takes y from -200 to -300.
void LeaderboardPlayerSlot::MoveSlot(float margin, int direction) {
    const Vector2 p = AnchoredPosition();
    SetAnchoredPosition(Vector2(p.x, p.y + (Height() + margin) * static_cast<float>(direction)));
}

void LeaderboardPlayerSlot::OnValidation() {
    if (engine::ui::ShineEffect* shine = _shine.get()) shine->Play();
    for (const auto& fx : _fxValidation) Show(fx, true);
}

// ---- the row list ----

LeaderboardLayoutUI::LeaderboardLayoutUI(LeaderboardLayout& layout, LeaderboardRankLogic& rankLogic)
    : _layout(layout), _rankLogic(rankLogic), _data(rankLogic.Data().rows), _slotParent(layout.slotParent) {
    // At least one row, since the player's own row counts as one of them.
    _data.slotCount = std::max(1, _data.slotCount);
    if (engine::World* world = engine::World::Current()) _rowTemplate = world->templates().Find(_data.rowTemplate);
    CreateSlots();
    // There is no player row if the template was not found.
    if (LeaderboardPlayerSlot* player = _playerSlot.get())
        _nameChanged = player->nameChanged.Subscribe([this](const std::string& name) { OnPlayerNameChanged(name); });
    _animation = std::make_unique<LeaderboardLayoutAnimation>(*this, layout.animationData, _data.spacing);
    // The callback is looked up when a step is raised, so each launch can bring its own without
    // subscribing again.
    _progressed = _animation->rankProgressionProcessed.Subscribe([this](int step) {
        if (_rankProgressed) _rankProgressed(step);
    });
}

LeaderboardLayoutUI::~LeaderboardLayoutUI() {
    _nameChanged.Reset();
    _progressed.Reset();
    // The player's row is destroyed separately below, as it is not in the list and may sit under
    // the layout's own object at this point.
    for (const auto& slot : _slots)
        if (LeaderboardPlayerSlot* row = slot.get()) engine::Object::Destroy(row->gameObject());
    _slots.clear();
    if (LeaderboardPlayerSlot* player = _playerSlot.get()) engine::Object::Destroy(player->gameObject());
}

LeaderboardPlayerSlot* LeaderboardLayoutUI::MakeSlot() {
    engine::ui::RectTransform* parent = _slotParent.get();
    engine::GameObject* object = engine::Object::Instantiate(_rowTemplate, parent ? &parent->transform() : nullptr);
    if (!object) return nullptr;
    // A template may already carry the slot component; a second one is not added.
    if (auto* slot = object->GetComponent<LeaderboardPlayerSlot>()) return slot;
    return &object->AddComponent<LeaderboardPlayerSlot>();
}

void LeaderboardLayoutUI::CreateSlots() {
    if (!_rowTemplate) engine::Log::Error("Leaderboard: no row template \"" + _data.rowTemplate + "\"; the board has no rows.");
    if (!_rowTemplate) return;
    _playerSlot = MakeSlot();
    // Starts at 1 because the player's row is already made: a slotCount of 9 gives 8 opponents.
    for (int i = 1; i < _data.slotCount; ++i)
        if (LeaderboardPlayerSlot* row = MakeSlot()) _slots.emplace_back(row);
    if (engine::ui::RectTransform* parent = _slotParent.get()) {
        const Vector2 size = parent->sizeDelta();
        // Makes room for all rows on top of the present height. Nine rows of 90 with a spacing of
        // 10 add 900.
        parent->SetSizeDelta(
            Vector2(size.x, size.y + (RowHeight() + _data.spacing) * static_cast<float>(_data.slotCount)));
    }
}

// One row stands for all, as they come from the same template.
float LeaderboardLayoutUI::RowHeight() const {
    LeaderboardPlayerSlot* first = _slots.empty() ? _playerSlot.get() : _slots.front().get();
    return first ? first->Height() : 0.0f;
}

// An empty name means that the player's profile supplies name, flag and picture. A given name is
// used together with its own flag and picture, and is also stored.
void LeaderboardLayoutUI::Fill(const LeaderboardPlayerInfo& playerInfo) {
    if (playerInfo.playerName.empty()) {
        const std::shared_ptr<PlayerProfile>& profile = PlayerProfileGenerator::playerProfile.get();
        _playerInfo.playerName = profile ? profile->Name : LeaderboardConst::defaultPlayerName;
        _playerInfo.flag = profile && profile->Country ? profile->Country->Flag : nullptr;
        _playerInfo.picture = profile ? profile->Picture : nullptr;
    } else {
        _playerInfo.playerName = playerInfo.playerName;
        _playerInfo.flag = Trevant::UISystem::Building::NamedSprite(playerInfo.playerFlag);
        _playerInfo.picture = Trevant::UISystem::Building::NamedSprite(playerInfo.playerPicture);
        engine::storage::KeyValueStore::SetString(LeaderboardConst::playerNameLeaderboardKey, playerInfo.playerName);
    }
    // Comes before the focus, which depends on the rank that this gives to the player's row.
    UpdateSlots();
    const LeaderboardPlayerSlot* player = _playerSlot.get();
    FocusOnSlotIndex(player && player->Rank() < _data.playerSlotIndex ? 2 : 1);
}

// Lays the rows out downwards from y = 0. With a player index of 5, rank 50 puts the player on row
// 5 between ranks 45 to 49 and 51 to 53. Rank 3 is below the index, so the player takes the top
// row and ranks 4 to 11 follow.
void LeaderboardLayoutUI::UpdateSlots() {
    if (!_playerSlot) return;
    const int p = _rankLogic.PlayerRank();
    const int s = _data.playerSlotIndex;
    const int offset = p < s ? 0 : s;
    const float step = -(RowHeight() + _data.spacing);
    // Counts opponents separately, because the list skips the player: after his row, row i uses
    // list entry i - 1.
    std::size_t next = 0;
    for (int i = 0; i < _data.slotCount; ++i) {
        const Vector2 position(0.0f, static_cast<float>(i) * step);
        if (i == offset) {
            InitPlayerSlot(position, p);
        } else if (next < _slots.size()) {
            if (LeaderboardPlayerSlot* row = _slots[next].get()) InitNonPlayerSlot(*row, position, p + i - offset);
            ++next;
        }
    }
}

// Draws a new opponent. It also serves recycled rows, so a row that changes ends gets another
// name, flag and picture along with its rank.
void LeaderboardLayoutUI::InitNonPlayerSlot(LeaderboardPlayerSlot& row, Vector2 position, int rank) {
    LeaderboardSlotInfo info;
    PlayerProfileGenerator* generator = PlayerProfileGenerator::Instance();
    info.playerName = generator ? generator->NamesPool().GetRandomString(0, -1) : std::string();
    info.flag = Kelmor::Pattern::Random::RandomizeFlag::GetRandomFlagSprite(&_layout.flagPool);
    if (const auto profile = PlayerProfileGenerator::GetProfile(info.playerName, false, false))
        info.picture = profile->Picture;
    InitSlot(row, std::move(info), position, rank, false);
}

void LeaderboardLayoutUI::InitPlayerSlot(Vector2 position, int rank) {
    if (LeaderboardPlayerSlot* player = _playerSlot.get()) InitSlot(*player, _playerInfo, position, rank, true);
}

void LeaderboardLayoutUI::InitSlot(LeaderboardPlayerSlot& row, LeaderboardSlotInfo info, Vector2 position, int rank,
                                   bool isPlayer) const {
    info.rank = rank;
    // All rows start from the player's new score; SetHigherScoreForHigherRanked raises the ones
    // above him during a climb.
    info.score = _rankLogic.NewScore();
    info.showScore = true;
    info.isPlayer = isPlayer;
    info.backgroundColors = _rankLogic.GetBackgroundColorsByRank(rank, isPlayer);
    info.medal = Medal(_rankLogic, rank);
    info.anchoredPosition = position;
    row.Initialize(info);
}

// Shifts the whole parent by a number of rows and keeps its x. With rows of 90 and a spacing of
// 10, index 2 sets y to -200.
void LeaderboardLayoutUI::FocusOnSlotIndex(int index) {
    engine::ui::RectTransform* parent = _slotParent.get();
    if (!parent) return;
    LeaderboardPlayerSlot* first = _slots.empty() ? nullptr : _slots.front().get();
    const float height = first ? first->Height() : 0.0f;
    const Vector2 p = parent->anchoredPosition();
    parent->SetAnchoredPosition(Vector2(p.x, -(height + _data.spacing) * static_cast<float>(index)));
}

// Undoes MovePlayerSlotInLayoutTransform, so that the next Fill places the player's row in the
// same coordinates as the others.
void LeaderboardLayoutUI::Clear() {
    LeaderboardPlayerSlot* player = _playerSlot.get();
    FocusOnSlotIndex(player && player->Rank() >= _data.playerSlotIndex ? 1 : 0);
    if (player)
        if (engine::ui::RectTransform* parent = _slotParent.get()) {
            player->transform().SetParent(parent->transform());
            player->transform().SetAsLastSibling();
        }
}

void LeaderboardLayoutUI::MovePlayerSlotInLayoutTransform() {
    if (LeaderboardPlayerSlot* player = _playerSlot.get()) {
        player->transform().SetParent(_layout.transform());
        player->transform().SetAsLastSibling();
    }
}

void LeaderboardLayoutUI::Retint(LeaderboardPlayerSlot& row, int rank) const {
    row.Refresh(rank, _rankLogic.GetBackgroundColorsByRank(rank, row.Info().isPlayer), Medal(_rankLogic, rank));
}

void LeaderboardLayoutUI::RefreshPlayerRankWithoutValidation() {
    if (LeaderboardPlayerSlot* player = _playerSlot.get()) Retint(*player, _rankLogic.NewRank());
}

void LeaderboardLayoutUI::RefreshPlayerRank() {
    RefreshPlayerRankWithoutValidation();
    if (LeaderboardPlayerSlot* player = _playerSlot.get()) player->OnValidation();
}

// Opens the player's new place after the scroll. When he climbs from 50 to 42, the opponent then
// ranked 42 lies on his row, so the rows from 42 down move one further and become 43 and on.
void LeaderboardLayoutUI::MoveLastSlots() {
    if (_rankLogic.RankUp())
        MoveLowerRankedPlayerDown();
    else
        MoveHigherRankedPlayerUp();
}

void LeaderboardLayoutUI::SwitchLastSlotIndex() {
    if (_rankLogic.RankUp()) {
        MoveLastSlotAtTheTop();
        SetHigherScoreForHigherRanked();
    } else {
        MoveFirstSlotAtTheBottom();
    }
}

void LeaderboardLayoutUI::MoveLowerRankedPlayerDown() {
    for (const auto& slot : _slots)
        if (LeaderboardPlayerSlot* row = slot.get(); row && row->Rank() >= _rankLogic.NewRank()) {
            row->MoveSlot(_data.spacing, -1);
            // The row still holds its old rank here, since MoveSlot changes only the position.
            Retint(*row, row->Rank() + 1);
        }
}

void LeaderboardLayoutUI::MoveHigherRankedPlayerUp() {
    for (const auto& slot : _slots)
        if (LeaderboardPlayerSlot* row = slot.get(); row && row->Rank() <= _rankLogic.NewRank()) {
            row->MoveSlot(_data.spacing, 1);
            Retint(*row, row->Rank() - 1);
        }
}

// Reuses the bottom row as the next better opponent. If the top row has rank 45 at y = -100, with
// rows of 90 and a spacing of 10, the bottom row becomes rank 44 at y = 0.
void LeaderboardLayoutUI::MoveLastSlotAtTheTop() {
    // With a single opponent, first and last would be the same row.
    if (_slots.size() < 2) return;
    LeaderboardPlayerSlot* first = _slots.front().get();
    LeaderboardPlayerSlot* last = _slots.back().get();
    // Nobody ranks above 1, so the list stops recycling once its top row is there.
    if (!first || !last || first->Rank() <= LeaderboardConst::firstRank) return;
    const Vector2 top = first->AnchoredPosition();
    InitNonPlayerSlot(*last, Vector2(top.x, top.y + last->Height() + _data.spacing), first->Rank() - 1);
    // Rotating the reversed list by one brings the last entry to the front and keeps the rest in
    // order, so the list still runs from top to bottom.
    std::rotate(_slots.rbegin(), _slots.rbegin() + 1, _slots.rend());
}

void LeaderboardLayoutUI::MoveFirstSlotAtTheBottom() {
    if (_slots.size() < 2) return;
    LeaderboardPlayerSlot* first = _slots.front().get();
    LeaderboardPlayerSlot* last = _slots.back().get();
    // The mirror of the climb: recycling stops when the next rank would pass the last one.
    if (!first || !last || last->Rank() + 1 > LeaderboardConst::lastRank) return;
    const Vector2 bottom = last->AnchoredPosition();
    InitNonPlayerSlot(*first, Vector2(bottom.x, bottom.y - (first->Height() + _data.spacing)), last->Rank() + 1);
    std::rotate(_slots.begin(), _slots.begin() + 1, _slots.end());
}

// Gives the opponents above the player one point more than he has. It follows each recycling in a
// climb, because a reused row comes back with the player's own score.
void LeaderboardLayoutUI::SetHigherScoreForHigherRanked() {
    const LeaderboardPlayerSlot* player = _playerSlot.get();
    if (!player) return;
    LeaderboardPlayerSlot* previous = nullptr;
    for (const auto& slot : _slots) {
        LeaderboardPlayerSlot* row = slot.get();
        if (!row || row->Rank() > _rankLogic.NewRank()) continue;
        // All but the last of them.
        if (previous) previous->UpdateScore(player->Score() + 1);
        // The write lags one row behind, so the last match is left alone. With a new rank of 42
        // and rows 37 to 44, ranks 37 to 41 are raised and 42, which will drop below the player,
        // is not.
        previous = row;
    }
}

void LeaderboardLayoutUI::OnPlayerNameChanged(const std::string& name) {
    engine::storage::KeyValueStore::SetString(LeaderboardConst::playerNameLeaderboardKey, name);
}

void LeaderboardLayoutUI::LaunchAnimation(std::function<void(int)> rankProgressed, std::function<void()> done) {
    // Must precede the two assignments, because Cancel clears _done.
    Cancel();
    _done = std::move(done);
    _rankProgressed = std::move(rankProgressed);
    // The list is passed as a parameter and not captured: captures live in the temporary lambda,
    // which is gone before the routine resumes, while parameters are kept with the routine.
    _routine = _layout.StartRoutine([](LeaderboardLayoutUI& self) -> engine::Routine {
        co_await self._animation->LaunchAnimationAsync();
        // Moved out before the call, so the callback may launch or cancel without touching the
        // function being run.
        if (auto done = std::move(self._done)) done();
    }(*this));
}

void LeaderboardLayoutUI::Cancel() {
    // A cancelled climb reports no end; the layout finishes the show itself.
    _done = nullptr;
    if (_routine.IsRunning()) _layout.StopRoutine(_routine);
}

// ---- the climb ----

float LeaderboardLayoutAnimation::StepTime(float total, float elapsed, int steps, int i) {
    // Shares the remaining time over the remaining steps, raised to a power. Were the power 1, 4
    // seconds and 8 steps would start at 0.5 seconds each. The last step divides by 1 and gets all
    // the time left, and the divisor cannot reach 0 while i is below steps.
    return (total - elapsed) / std::pow(static_cast<float>(steps - i), _rankStepPower);
}

engine::Routine LeaderboardLayoutAnimation::LaunchAnimationAsync() {
    const LeaderboardPlayerSlot* player = _layoutUI.PlayerSlot();
    const int rank = player ? player->Rank() : 0;
    // The row still shows the rank from before the move. At rank 1, from 10000 on, or without a
    // row, there is only a wait and no scroll.
    if (!player || rank < 2 || rank > LeaderboardConst::lastRank - 1) {
        co_await engine::WaitForSecondsRealtime(static_cast<float>(_firstPlaceDuration) / 1000.0f);
        co_return;
    }
    _layoutUI.MovePlayerSlotInLayoutTransform();
    co_await AnimationAsync();
}

engine::Routine LeaderboardLayoutAnimation::AnimationAsync() {
    const float phaseDelay = static_cast<float>(_delayBetweenAnimPhase) / 1000.0f;
    // The player's row carries its new rank from the start of the scroll; the validation effects
    // wait until the end.
    _layoutUI.RefreshPlayerRankWithoutValidation();
    co_await ScalePlayerSlotAsync(_leaderboardAnimationData.playerUpScaleFactor,
                                  _leaderboardAnimationData.playerUpScaleDuration);
    co_await ProcessSlotsAndScoreIncreaseAsync();
    co_await engine::WaitForSecondsRealtime(phaseDelay);
    _layoutUI.MoveLastSlots();
    co_await engine::NextFrame{};
    // Runs after MoveLastSlots, since the new end row is placed next to the position its neighbour
    // has just taken.
    _layoutUI.SwitchLastSlotIndex();
    co_await ScalePlayerSlotAsync(1.0f, _leaderboardAnimationData.playerDownScaleDuration);
    co_await engine::WaitForSecondsRealtime(phaseDelay);
    rankUpdated.Raise();
    _layoutUI.RefreshPlayerRank();
    // The end callback comes only after this pause, so the rank is stored then unless a hide does
    // it sooner.
    co_await engine::WaitForSecondsRealtime(
        static_cast<float>(_leaderboardAnimationData.WaitingTimeInMilliSeconds()) / 1000.0f);
}

engine::Routine LeaderboardLayoutAnimation::ProcessSlotsAndScoreIncreaseAsync() {
    const LeaderboardRankLogic& logic = _layoutUI.RankLogic();
    const int steps = logic.RankStep();
    const float total = ScrollDuration(steps, _leaderboardAnimationData.duration);
    // In a climb the opponents move down past the player, in a drop they move up.
    const int direction = logic.RankUp() ? -1 : 1;
    float elapsed = 0.0f;
    float planned = 0.0f;
    std::vector<Vector2> starts;
    for (int i = 0; i < steps; ++i) {
        rankProgressionProcessed.Raise(i);
        const float stepTime = StepTime(total, elapsed, steps, i);
        planned += stepTime;
        const auto& slots = _layoutUI.Slots();
        // Steps can be shorter than a frame. If a step is planned at 4 ms and a frame takes 16,
        // the first step uses the whole frame, and the next ones jump without waiting until the
        // plan catches up. Long climbs thus keep close to their total time.
        if (elapsed > planned) {
            for (const auto& slot : slots)
                if (LeaderboardPlayerSlot* row = slot.get()) row->MoveSlot(_margin, direction);
        } else {
            // Every row one row further, all together, over the step's time.
            starts.clear();
            for (const auto& slot : slots) {
                LeaderboardPlayerSlot* row = slot.get();
                // A missing row still gets an entry, so that the indices match the list.
                starts.push_back(row ? row->AnchoredPosition() : Vector2(0.0f, 0.0f));
            }
            float t = 0.0f;
            while (t < stepTime) {
                co_await engine::NextFrame{};
                t += engine::Time::unscaledDeltaTime();
                const float k = stepTime > 0.0f ? std::clamp(t / stepTime, 0.0f, 1.0f) : 1.0f;
                for (std::size_t r = 0; r < slots.size(); ++r)
                    if (LeaderboardPlayerSlot* row = slots[r].get()) {
                        // Measured from the recorded start and with k capped at 1, so a late frame
                        // does not carry a row too far and errors do not add up over the steps.
                        const float shift = (row->Height() + _margin) * static_cast<float>(direction) * k;
                        row->SetAnchoredPosition(Vector2(starts[r].x, starts[r].y + shift));
                    }
            }
            elapsed += t;
        }
        // Only once the rows have landed, because the recycled row is placed from the position of
        // the end row.
        _layoutUI.SwitchLastSlotIndex();
    }
    if (LeaderboardPlayerSlot* player = _layoutUI.PlayerSlot()) player->UpdateScore(logic.NewScore());
}

engine::Routine LeaderboardLayoutAnimation::ScalePlayerSlotAsync(float target, float duration) {
    LeaderboardPlayerSlot* player = _layoutUI.PlayerSlot();
    if (!player) co_return;
    const engine::Ref<LeaderboardPlayerSlot> ref(player);
    const engine::Vector3 start = player->transform().localScale();
    const engine::Vector3 end(target, target, target);
    float t = 0.0f;
    while (t < duration) {
        co_await engine::NextFrame{};
        // The row may be destroyed while the routine waits, so it is fetched again after each
        // frame.
        LeaderboardPlayerSlot* live = ref.get();
        if (!live) co_return;
        t += engine::Time::unscaledDeltaTime();
        const float k = std::clamp(t / duration, 0.0f, 1.0f);
        live->transform().SetLocalScale(start + (end - start) * k);
    }
    // Sets the exact target, also for a duration of 0, where the loop does not run.
    if (LeaderboardPlayerSlot* live = ref.get()) live->transform().SetLocalScale(end);
}

}  // namespace Kelmor::Meta
