/*
 * Builds the grid of racer tiles and reveals the profiles one after another within a set time.
 * Show clears the old tiles and starts Fill, which creates the tiles first, sizes the scroll
 * content to them, starts the scrolling and then hands out the profiles. Tiles and profiles are
 * matched by index, so they have to be added in the same order.
 */
#include "modes/PlayerProfilesGridUI.h"

#include <string>

#include "modes/EliminationRaceManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/PlayerProfileGenerator.h"
#include "screens/BotPreRunProfile.h"

void PlayerProfilesGridUI::Show(float duration) {
    totalDuration = duration;
    Clear();
    StartRoutine(Fill());
}

void PlayerProfilesGridUI::Clear() {
    engine::Transform& parent = gridLayoutGroup ? gridLayoutGroup->transform() : transform();
    for (int i = parent.childCount(); i-- > 0;)
        if (engine::Transform* child = parent.GetChild(i)) engine::Object::Destroy(child->gameObject());
    playerProfileObjects.clear();
}

// Only tiles that carry a BotPreRunProfile enter the list, so the template needs one for tile and
// profile indices to match.
void PlayerProfilesGridUI::CreateAndAddProfileObject() {
    engine::GameObject* original = tileTemplate.get();
    if (!original) return;
    engine::Transform& parent = gridLayoutGroup ? gridLayoutGroup->transform() : transform();
    engine::GameObject* tile = engine::Object::Instantiate(*original, &parent);
    if (!tile) return;
    tile->SetActive(true);
    if (auto* profile = tile->GetComponent<BotPreRunProfile>()) playerProfileObjects.emplace_back(profile);
}

void PlayerProfilesGridUI::SetProfile(const std::shared_ptr<PlayerProfile>& playerProfile,
                                      BotPreRunProfile* playerProfileObject, bool isMainPlayer) {
    if (playerProfile && playerProfileObject) playerProfileObject->SetProfile(playerProfile, isMainPlayer);
}

void PlayerProfilesGridUI::SetTotalPlayersCount(int value) {
    if (engine::ui::TextLabel* text = totalPlayersCount.get()) text->SetText(std::to_string(value));
}

// Up to 8 tiles (two rows of 4) stay still; from 9 on the bar runs from 1 to 0 over the whole
// duration.
void PlayerProfilesGridUI::Scroll(int amount) {
    if (amount <= 2 * ImagesPerRow) return;
    const engine::Ref<engine::ui::Scrollbar> bar = scrollbar;
    engine::tween::Virtual<float>(1.0f, 0.0f, totalDuration, [bar](const float& value) {
        if (engine::ui::Scrollbar* b = bar.get()) b->SetValue(value);
    }).SetTarget(*this);
}

void PlayerProfilesGridUI::CalculateContentSize(int numberOfProfiles, int imagesPerRow) {
    engine::ui::RectTransform* content = scrollContent.get();
    const engine::ui::GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!content || !grid || imagesPerRow <= 0) return;
    // Rounds up to whole rows: 9 profiles at 4 per row give (9 + 3) / 4 = 3. The height counts one
    // spacing more than there are rows, so 3 rows bring 4 spacings besides the padding.
    const int rows = (numberOfProfiles + imagesPerRow - 1) / imagesPerRow;
    const float height = static_cast<float>(grid->padding().top + grid->padding().bottom) +
                         static_cast<float>(rows) * grid->cellSize().y +
                         static_cast<float>(rows + 1) * grid->spacing().y;
    content->SetSizeDelta(engine::Vector2(content->sizeDelta().x, height));
}

engine::Routine PlayerProfilesGridUI::Fill() {
    std::vector<std::shared_ptr<PlayerProfile>> profiles;
    const BotManager* bots = BotManager::Instance();
    const auto* rounds = Trevant::Features::EliminationRace::EliminationRaceManager::Instance();
    const int place = rounds ? rounds->GetMainPlayerPosition() : 0;
    const std::shared_ptr<PlayerProfile> player = *PlayerProfileGenerator::playerProfile;
    const std::size_t botCount = bots ? bots->Bots().size() : 0;
    // The player is always in the grid at his start place, after the last bot when it lies past them.
    for (std::size_t i = 0; i < botCount; ++i) {
        // The player goes in before the bot of the same index: with 3 bots and place 1 the order
        // is bot 0, player, bot 1, bot 2.
        if (static_cast<int>(i) == place) {
            profiles.push_back(player);
            CreateAndAddProfileObject();
        }
        const BotController* bot = bots->Bots()[i].get();
        // A missing bot still takes a slot, which keeps the profiles in step with the tiles.
        profiles.push_back(bot ? bot->Profile : nullptr);
        CreateAndAddProfileObject();
    }
    if (place >= static_cast<int>(botCount)) {
        profiles.push_back(player);
        CreateAndAddProfileObject();
    }
    const int amount = static_cast<int>(profiles.size());
    CalculateContentSize(amount, ImagesPerRow);
    // The tiles up to the player's place are filled without waiting, and the later ones share the
    // time less half a second. With 10.5 s, 24 racers and place 4, each later one waits 10 / 20 =
    // 0.5 s. The check keeps the divisor above zero.
    profileDuration = amount > place ? (totalDuration - 0.5f) / static_cast<float>(amount - place) : 0.0f;
    Scroll(amount);
    for (int i = 0; i < amount; ++i) {
        SetTotalPlayersCount(i + 1);
        if (i > place) co_await engine::WaitForSeconds(profileDuration);
        BotPreRunProfile* tile = static_cast<std::size_t>(i) < playerProfileObjects.size()
                                     ? playerProfileObjects[static_cast<std::size_t>(i)].get()
                                     : nullptr;
        SetProfile(profiles[static_cast<std::size_t>(i)], tile, i == place);
    }
}
