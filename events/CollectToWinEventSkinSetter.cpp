/*
 * Applies one seasonal skin to the button, the event screen and the reward screen in a single
 * pass. Graphics that are not assigned are skipped, so a partly wired setter still dresses the
 * rest.
 */
#include "events/CollectToWinEventSkinSetter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "events/CollectToWinEventConfiguration.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::CollectToWinEvent {

namespace {

void Dress(engine::ui::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(Trevant::UISystem::Building::NamedSprite(sprite));
}

void Title(engine::ui::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void CollectToWinEventSkinSetter::SetSkin(const CollectToWinSkin& collectToWinSkin, bool forceChange) {
    // Compares addresses, not contents: a skin object whose pick-up has changed since the last
    // call is applied again only with forceChange.
    if (currentCollectToWinSkin == &collectToWinSkin && !forceChange) return;
    // Only the address is kept, so the skin must not be a temporary.
    currentCollectToWinSkin = &collectToWinSkin;
    const std::string icon = collectToWinSkin.GetCollectible().CollectibleSprite;
    std::string title = collectToWinSkin.SkinID();
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char may hold.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The same pick-up icon also goes on the requirement and description images below.
    Dress(_buttonIcon.get(), icon);
    Title(_screenTitle.get(), title);
    Dress(_screenTitleBackground.get(), collectToWinSkin.ScreenTitleBackground());
    Dress(_screenBackgroung.get(), collectToWinSkin.ScreenBackground());
    Dress(_screenTopDecoration.get(), collectToWinSkin.ScreenTopDecoration());
    Dress(_screenBottomDecoration.get(), collectToWinSkin.ScreenBottomDecoration());
    Dress(_screenPoolBackground.get(), collectToWinSkin.ScreenPoolBackground());
    Dress(_screenRequirementIcon.get(), icon);
    Dress(_screenDescriptionIcon.get(), icon);
    Title(_rewardScreenTitle.get(), title);
}

}  // namespace Trevant::Features::CollectToWinEvent
