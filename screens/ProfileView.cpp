/*
 * Fills one racer's view from a PlayerProfile and chooses between two badges: the country flag
 * while leagues are locked, the league rank icon once they are unlocked. The two Enable methods
 * switch a badge's object on or off without touching its sprite.
 */
#include "screens/ProfileView.h"

#include "modes/LeaguesHelper.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfileGenerator.h"

using Trevant::Features::Leagues::LeaguesHelper;
using Trevant::Features::Leagues::LeaguesManager;

void ProfileView::SetProfile(const PlayerProfile* profile, bool isPlayer) {
    // Without a profile nothing changes, so the view keeps showing whatever it had before.
    if (!profile) return;
    if (engine::ui::TextLabel* label = nameText.get()) label->SetText(profile->Name);
    if (engine::ui::Image* image = profileImage.get()) image->SetSprite(profile->Picture);
    const bool leagues = LeaguesManager::IsUnlocked();
    if (engine::ui::Image* flag = flagImage.get()) {
        if (leagues) {
            flag->gameObject().SetActive(false);
        } else {
            flag->gameObject().SetActive(true);
            // The profile's own country comes first, then the generator's default flag; with
            // neither, the sprite is set to null.
            std::shared_ptr<engine::render::Sprite> sprite;
            if (profile->Country) {
                sprite = profile->Country->Flag;
            } else if (const PlayerProfileGenerator* generator = PlayerProfileGenerator::Instance()) {
                sprite = generator->_dataStorage.DefaultFlag;
            }
            flag->SetSprite(std::move(sprite));
        }
    }
    // isPlayer alone selects the icon's source. While leagues are locked this image is not
    // touched, so its visibility stays as it was.
    if (engine::ui::Image* league = leagueImage.get(); league && leagues) {
        league->gameObject().SetActive(true);
        league->SetSprite(isPlayer ? LeaguesHelper::GetPlayerRankIcon() : LeaguesHelper::GetOpponentRankIcon());
    }
}

void ProfileView::EnableLeagueImage(bool enable) {
    if (engine::ui::Image* league = leagueImage.get()) league->gameObject().SetActive(enable);
}

void ProfileView::EnableFlagImage(bool enable) {
    if (engine::ui::Image* flag = flagImage.get()) flag->gameObject().SetActive(enable);
}
