/*
 * Supplies the leaderboard's row template and puts the board widget on a screen. RegisterTemplates
 * stores a builder for the rows under the names found in the boards' data, and BuildBoard adds the
 * layout and the board that uses it. Both read the same boards record, so the template names and
 * the rank data agree.
 */
#include "app/LeaderboardAssembly.h"
#include "app/UiViews.h"

#include "core/utils/DataFile.h"
#include "modes/Leaderboard.h"
#include "modes/LeaderboardLayoutUI.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/DropShadow.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "race/CountryData.h"
#include "ui/UiBuilding.h"

namespace LeaderboardAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::ImageObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::Label;

namespace {

// Builds a row without any player in it: it creates the parts and stores them in the slot's
// fields. The outline, the "You" mark and the validation effect start hidden.
void BuildRow(GameObject& root, const LeaderboardRowLook& look) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(look.rowSize);
    auto& slot = root.AddComponent<Kelmor::Meta::LeaderboardPlayerSlot>();
    GameObject& background = UiObject("Background", &root);
    background.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(look.rowSize);
    slot._background = &background.AddComponent<engine::ui::Image>();
    slot._backgroundShadow = &background.AddComponent<engine::ui::DropShadow>();
    slot._shine = &background.AddComponent<engine::ui::ShineEffect>();
    GameObject& rankBackground = UiObject("RankBackground", &root);
    slot._rankBackground = &rankBackground.AddComponent<engine::ui::Image>();
    slot._rankTxt = &Label("Rank", rankBackground);
    slot._medal = &ImageObject("Medal", root, "", look.medalSize);
    slot._picture = &ImageObject("Picture", root, "", look.pictureSize);
    slot._flagIcon = &ImageObject("Flag", root, "", look.flagSize);
    slot._playerName = &Label("Name", root);
    GameObject& input = UiObject("NameInput", &root);
    // The input field and the label share one object, and the label is added first.
    input.AddComponent<engine::ui::TextLabel>();
    slot._playerNameInputField = &input.AddComponent<engine::ui::InputField>();
    slot._score = &Label("Score", root);
    slot._outline = &AppUi::Hidden("Outline", root);
    slot._youIndicator = &AppUi::Hidden("You", root);
    slot._fxValidation.emplace_back(&AppUi::Hidden("ValidationFx", root));
}

}  // namespace

LeaderboardRowLook LeaderboardRowLook::Load() {
    return Trevant::Common::Utils::LoadDataFile<LeaderboardRowLook>("LeaderboardRow", DataFile);
}

void RegisterTemplates(engine::World& world) {
    const LeaderboardRowLook look = LeaderboardRowLook::Load();
    const Kelmor::Meta::LeaderboardBoards boards = Kelmor::Meta::LeaderboardBoards::Load();
    // Boards may name the same row template, and this may run more than once; the lookup keeps the
    // first registration. The builder holds its own copy of the look, because the local one is
    // gone by the time a row is made.
    for (const Kelmor::Meta::LeaderboardRankData& board : boards.boards)
        if (!world.templates().Find(board.rows.rowTemplate))
            world.templates().Register(board.rows.rowTemplate, [look](GameObject& root) { BuildRow(root, look); });
}

Kelmor::Meta::Leaderboard& BuildBoard(GameObject& screen, std::string_view boardName) {
    const auto boards = Kelmor::Meta::LeaderboardBoards::Load();
    auto& layout = screen.AddComponent<Kelmor::Meta::LeaderboardLayout>();
    layout.SetRankData(boards.Board(boardName));
    layout.animationData = boards.animation;
    // Countries without a flag are left out, so the pool holds no empty entries.
    for (const CountryData& country : CountriesDataStorage::Load().Countries)
        if (country.Flag) layout.flagPool.flags.push_back(country.Flag);
    layout.slotParent = UiObject("Slots", &screen).GetComponent<engine::ui::RectTransform>();
    // Runs after the rank data, animation data, flags and slot parent are set, since the rows are
    // made from what the layout holds by now.
    layout.InitializeRows();
    // The board sits on the same object as its layout and receives it with the rows already
    // initialized.
    auto& board = screen.AddComponent<Kelmor::Meta::Leaderboard>();
    board._config = boards.config;
    board._layout = &layout;
    return board;
}

}  // namespace LeaderboardAssembly
