/*
 * Fills one result row from the values passed in, then switches its optional parts by three
 * questions: whether leagues are unlocked, whether the row is the player's, and whether the place
 * earns a medal. Unset references are skipped, so differently equipped rows can share this code.
 */
#include "screens/LevelEndPlayerRankWidget.h"

#include "modes/LeaguesHelper.h"
#include "modes/LeaguesManager.h"
#include "platform/ui/DropShadow.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

// Needed beside the template below because a game object is switched itself, not through an owner.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* p = ref.get()) p->gameObject().SetActive(active);
}


}  // namespace

std::string LevelEndPlayerRankWidget::GetPositionText(int position) {
    switch (position) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(position) + "th";
    }
}

void LevelEndPlayerRankWidget::Initialize(int position, const std::string& name, const SpritePtr& avatar,
                                          const SpritePtr& flag, bool isPlayer, const SpritePtr& characterIcon) {
    if (engine::ui::TextLabel* label = playerPosition.get()) label->SetText(GetPositionText(position));
    if (engine::ui::TextLabel* label = playerName.get()) label->SetText(name);
    if (engine::ui::Image* image = playerAvatar.get()) image->SetSprite(avatar);
    if (engine::ui::Image* image = playerFlag.get()) image->SetSprite(flag);

    // Flag and league icon exclude each other. The flag's sprite is set above in either case, but
    // with leagues unlocked its object is hidden.
    if (Trevant::Features::Leagues::LeaguesManager::IsUnlocked()) {
        SetActive(playerFlag, false);
        SetActive(playerLeague, true);
        if (engine::ui::Image* league = playerLeague.get())
            league->SetSprite(isPlayer ? Trevant::Features::Leagues::LeaguesHelper::GetPlayerRankIcon()
                                       : Trevant::Features::Leagues::LeaguesHelper::GetOpponentRankIcon());
    } else {
        SetActive(playerFlag, true);
        SetActive(playerLeague, false);
    }

    _isPlayer = isPlayer;
    SetActive(playerBorderImage, isPlayer);
    SetActive(playerBorderGlowImage, isPlayer);
    SetActive(playerYouObject, isPlayer);
    if (isPlayer)
        if (engine::ui::Image* background = backgroundImage.get())
            if (auto* shadow = background->GetComponent<engine::ui::DropShadow>()) shadow->SetEnabled(false);
    // Without an icon the row keeps the sprite it already has.
    if (characterIcon)
        if (engine::ui::Image* icon = playerCharacterIcon.get()) icon->SetSprite(characterIcon);

    // Medals apply only to rows that have all three. Place 2 lights silver and hides the number;
    // place 4 turns all medals off and leaves the number as it is.
    if (goldMedalObject && silverMedalObject && bronzeMedalObject) {
        SetActive(goldMedalObject, position == 1);
        SetActive(silverMedalObject, position == 2);
        SetActive(bronzeMedalObject, position == 3);
        if (position >= 1 && position <= 3) SetActive(playerPosition, false);
    }
}
